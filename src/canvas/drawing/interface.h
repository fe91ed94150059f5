#pragma once

#include "calendar/timevalue.h"
#include "canvas/drawing/rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace chronark {

class Appearance;
class DrawingSurface;
class Event;
class MemoryDB;
class TimePeriod;
class ViewProperties;

// A drawing algorithm: paints a document onto a drawing surface and answers questions
// about what it painted last. The canvas controller owns one. The base paints nothing and
// answers as if nothing had been painted; the default drawing algorithm provides the real
// answers and the wider set the canvas controller relies on.
class Drawer {
  public:
    virtual ~Drawer() = default;

    // The surface is used only for the duration of the call.
    virtual void draw(DrawingSurface& surface, MemoryDB& document, ViewProperties& view_properties,
                      const Appearance& appearance, bool fast_draw = false);
    // Whether an event with the period is drawn below the divider as a period box.
    virtual bool event_is_period(const TimePeriod& period) const;
    // The time moved onto a border of the minor strip within snap_region pixels.
    virtual Time snap(const Time& time, int snap_region = 10) const;
    virtual std::pair<Time, Time> snap_selection(const std::pair<Time, Time>& selection) const;
    // The event drawn at the pixel, or null.
    virtual std::shared_ptr<Event> event_at(std::int64_t x, std::int64_t y) const;
    virtual std::optional<std::pair<std::shared_ptr<Event>, Rect>> event_with_rect_at(
        std::int64_t x, std::int64_t y) const;
    // The neighbour (or null) among the boxes that overlap the event's box, and the
    // direction to move it; the base has no layout and refuses with std::logic_error.
    virtual std::pair<std::shared_ptr<Event>, int> get_closest_overlapping_event(
        const Event& event_to_move, bool up = true);
};

}  // namespace chronark
