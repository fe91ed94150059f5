#pragma once

#include "canvas/drawing/interface.h"
#include "canvas/drawing/scene.h"
#include "canvas/drawing/surface.h"
#include "general/font.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chronark {

class DefaultBackgroundDrawer;
class DefaultEventBoxDrawer;
class TimeType;

inline constexpr std::int64_t OUTER_PADDING = 5;
inline constexpr std::int64_t INNER_PADDING = 3;
inline constexpr std::int64_t PERIOD_THRESHOLD = 20;
inline constexpr std::int64_t DATA_INDICATOR_SIZE = 10;

// The font of the events' texts until another is chosen.
Font default_event_font();

// The drawing algorithm of the canvas: at every paint it copies drawing flags from the
// appearance into the view state, builds a fresh scene, and paints background, strips,
// scale line, now line, event lines, boxes, legend and balloons. It keeps the scene and the
// balloon rectangles of its last paint and answers the canvas's questions from them. The
// surface is held only while `draw` runs. The events it answers with are the scene's own
// objects: an edit re-fetches the stored item by id first.
class DefaultDrawingAlgorithm : public Drawer {
  public:
    DefaultDrawingAlgorithm();
    ~DefaultDrawingAlgorithm() override;

    void set_event_box_drawer(std::shared_ptr<DefaultEventBoxDrawer> drawer);
    void set_background_drawer(std::shared_ptr<DefaultBackgroundDrawer> drawer);
    // A text that does not read as a font gives the default font (reported once).
    void set_event_font(std::string_view font_text);
    const Font& event_font() const { return event_text_font_; }

    void draw(DrawingSurface& surface, MemoryDB& document, ViewProperties& view_properties,
              const Appearance& appearance, bool fast_draw = false) override;
    // A normal paint, then the room the boxes take above and below the divider.
    std::pair<std::int64_t, std::int64_t> draw_measure(DrawingSurface& surface, MemoryDB& document,
                                                       ViewProperties& view_properties,
                                                       const Appearance& appearance);

    std::string increment_font_size(int step = 2);
    std::string decrement_font_size(int step = 2);

    Time get_time(std::int64_t x) const;
    std::shared_ptr<Event> event_at(std::int64_t x, std::int64_t y) const override;
    std::shared_ptr<Event> event_at(std::int64_t x, std::int64_t y, bool alt_down) const;
    std::optional<std::pair<std::shared_ptr<Event>, Rect>> event_with_rect_at(
        std::int64_t x, std::int64_t y) const override;
    std::optional<std::pair<std::shared_ptr<Event>, Rect>> event_with_rect_at(
        std::int64_t x, std::int64_t y, const ViewProperties& view_properties) const;
    std::vector<std::shared_ptr<Event>> get_events_in_rect(const Rect& rect) const;
    std::optional<Rect> event_rect(const Event& event) const;
    std::shared_ptr<Event> balloon_at(std::int64_t x, std::int64_t y) const;
    bool event_is_period(const TimePeriod& period) const override;
    Time snap(const Time& time, int snap_region = 10) const override;
    std::pair<Time, Time> snap_selection(const std::pair<Time, Time>& selection) const override;
    std::int64_t get_hidden_event_count() const;
    std::pair<std::shared_ptr<Event>, int> get_closest_overlapping_event(const Event& event_to_move,
                                                                         bool up = true) override;

    // For the background painter during a paint.
    std::pair<std::int64_t, std::int64_t> get_period_xpos(const TimePeriod& period) const;
    bool period_is_visible(const TimePeriod& period) const;

    // Read by the painters during a paint; the scene stays after it.
    const ChronarkScene* scene() const { return scene_.get(); }
    // Lets go of the scene of the paint before the last, with the events it kept alive. A
    // paint keeps it until then, so that what its picture waits for does not include taking
    // the old layout apart: the canvas calls this once the new picture is shown. A paint
    // that finds it still kept lets it go before it starts.
    void release_previous_scene() { previous_scene_.reset(); }
    DrawingSurface& dc() const { return *dc_; }
    const Appearance& appearance() const { return *appearance_; }
    const TimeType& time_type() const { return *time_type_; }
    const Pen& now_pen() const { return now_pen_; }
    bool use_major_strip_vertical_label() const { return use_major_strip_vertical_label_; }
    const std::vector<std::pair<std::shared_ptr<Event>, Rect>>& balloon_data() const {
        return balloon_data_;
    }

  private:
    // Releases the surface and the appearance on every way out of a paint.
    class PaintScope;

    void copy_appearance(ViewProperties& view_properties, const Appearance& appearance);
    void build_scene(DrawingSurface& surface, MemoryDB& document, ViewProperties& view);
    void draw_normal(ViewProperties& view);
    void draw_fast(ViewProperties& view);
    void draw_period_selection(const ViewProperties& view);
    void draw_major_strips();
    void draw_major_label(const TimePeriod& strip, const std::string& label);
    void draw_minor_strips();
    void apply_scroll(const ViewProperties& view);
    void draw_events(const ViewProperties& view);
    void draw_lines(const ViewProperties& view);
    void draw_boxes(const ViewProperties& view);
    void draw_legend();
    void draw_balloons(const ViewProperties& view);
    // Whether anything of the entry (its box, text, icons and handles) reaches the surface.
    bool reaches_surface(const EventRects& rects) const;

    Font event_text_font_;
    std::shared_ptr<DefaultEventBoxDrawer> event_box_drawer_;
    std::shared_ptr<DefaultBackgroundDrawer> background_drawer_;
    Pen red_solid_pen_;
    Pen black_solid_pen_;
    Pen major_strip_pen_;
    Pen now_pen_;
    Brush black_solid_brush_;
    Brush red_solid_brush_;
    Brush lightgrey_solid_brush_;

    bool fast_draw_ = false;
    const Appearance* appearance_ = nullptr;
    const TimeType* time_type_ = nullptr;
    std::unique_ptr<ChronarkScene> scene_;
    std::unique_ptr<ChronarkScene> previous_scene_;
    DrawingSurface* dc_ = nullptr;
    std::int64_t outer_padding_ = OUTER_PADDING;
    Color weekend_color_;
    Color bg_color_;
    bool colorize_weekends_ = false;
    bool use_major_strip_vertical_label_ = false;
    std::vector<std::pair<std::shared_ptr<Event>, Rect>> balloon_data_;
};

// A new default drawing algorithm, for a canvas that is given none of its own.
std::unique_ptr<Drawer> get_drawer();

}  // namespace chronark
