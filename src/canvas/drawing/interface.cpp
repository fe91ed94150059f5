/*
 * Supplies the neutral answers of the base drawer, so that a subclass overrides just what it
 * supports. Times and selections come back unsnapped and hit tests find nothing.
 */
#include "canvas/drawing/interface.h"

#include "canvas/data/timeperiod.h"

#include <stdexcept>

namespace chronark {

void Drawer::draw(DrawingSurface&, MemoryDB&, ViewProperties&, const Appearance&, bool) {}

bool Drawer::event_is_period(const TimePeriod&) const {
    return false;
}

Time Drawer::snap(const Time& time, int) const {
    return time;
}

std::pair<Time, Time> Drawer::snap_selection(const std::pair<Time, Time>& selection) const {
    return selection;
}

std::shared_ptr<Event> Drawer::event_at(std::int64_t, std::int64_t) const {
    return nullptr;
}

std::optional<std::pair<std::shared_ptr<Event>, Rect>> Drawer::event_with_rect_at(
    std::int64_t, std::int64_t) const {
    return std::nullopt;
}

// Throws instead of returning null, because null already means that the event has no neighbour.
std::pair<std::shared_ptr<Event>, int> Drawer::get_closest_overlapping_event(const Event&, bool) {
    throw std::logic_error("get_closest_overlapping_event is not implemented by this drawer");
}

}  // namespace chronark
