#pragma once

#include "calendar/navigationhost.h"
#include "calendar/timevalue.h"
#include "canvas/appearance.h"
#include "canvas/canvasview.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/drawing/rect.h"
#include "canvas/drawing/viewproperties.h"
#include "general/observer.h"
#include "monitoring/monitoring.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chronark {

class DefaultBackgroundDrawer;
class DefaultEventBoxDrawer;
class Event;
class ImageWriter;
class MemoryDB;
class TimeType;

// The two search-filter choices, translated.
std::string choice_whole_period();
std::string choice_visible_period();

// The logic half of the canvas widget: owns the drawing settings, the view state, the
// drawing algorithm and its painters, repaints whenever the document, the drawing settings
// or the view state change, keeps the displayed period within the calendar's limits, and
// runs the real-time redraw. It holds the document it shows but does not own it.
class ChronarkCanvasController {
  public:
    ChronarkCanvasController(CanvasView& view, bool debug = false,
                             std::unique_ptr<DefaultDrawingAlgorithm> drawing_algorithm = {});
    ~ChronarkCanvasController();
    ChronarkCanvasController(const ChronarkCanvasController&) = delete;
    ChronarkCanvasController& operator=(const ChronarkCanvasController&) = delete;

    // The scene of the last paint, or null.
    const ChronarkScene* scene() const;
    Appearance& appearance() { return *appearance_; }
    void set_appearance(std::shared_ptr<Appearance> appearance);
    MemoryDB* chronark() const { return db_; }
    // Shows the document (null: none). A view state that cannot be loaded leaves nothing of
    // the previous document behind and the view disabled.
    void set_chronark(MemoryDB* db);
    const TimeType* time_type() const;
    ViewProperties& view_properties() { return view_properties_; }
    const ViewProperties& view_properties() const { return view_properties_; }
    // ValueError "No chronark set" without a document.
    TimePeriod time_period() const;
    bool use_extended_vertical_scrolling() const;

    void set_event_box_drawer(std::shared_ptr<DefaultEventBoxDrawer> drawer);
    void set_background_drawer(std::shared_ptr<DefaultBackgroundDrawer> drawer);
    void use_fast_draw(bool fast) { fast_draw_ = fast; }
    bool fast_draw_pending() const { return fast_draw_; }

    // Applies the step to the displayed period and repaints. Throws what the step throws,
    // and ValueError with the calendar's text for a period shorter than its minimum zoom,
    // "Can't scroll more to the left" / "... right" beyond its bounds; the period then stays.
    void navigate(const PeriodFunction& function);
    void redraw_chronark();
    // The steps of fitting all visible events and of going to the first or last event;
    // nothing when there is nowhere to go.
    std::optional<PeriodFunction> fit_all_events_step();
    std::optional<PeriodFunction> first_event_step();
    std::optional<PeriodFunction> last_event_step();

    Time get_time(std::int64_t x) const;
    std::optional<std::pair<std::shared_ptr<Event>, Rect>> event_with_rect_at(std::int64_t x,
                                                                              std::int64_t y) const;
    // The first selected event at the point and the handle of its box there, or nothing.
    std::optional<std::pair<std::shared_ptr<Event>, int>> event_with_hit_info_at(
        std::int64_t x, std::int64_t y) const;
    std::shared_ptr<Event> event_at(std::int64_t x, std::int64_t y, bool alt_down = false) const;
    void set_selected(const Event& event, bool selected);
    void clear_selected();
    void select_all_events();
    bool is_selected(const Event& event) const;
    void set_hovered_event(std::shared_ptr<Event> event);
    std::shared_ptr<Event> get_hovered_event() const;
    void set_selection_rect(const Rect& rect);
    void remove_selection_rect();
    int get_hscroll_amount() const;
    void set_hscroll_amount(int amount);
    void set_period_selection(const std::optional<TimePeriod>& period);
    void select_events_in_rect(const Rect& rect);
    bool event_has_sticky_balloon(const Event& event) const;
    void set_event_sticky_balloon(const Event& event, bool sticky);
    void add_highlight(const Event& event, bool clear);
    void tick_highlights();
    bool has_higlights() const;
    std::vector<std::string> get_period_choices() const;
    // std::invalid_argument for a text that is not one of the choices.
    std::vector<std::shared_ptr<Event>> filter_events(std::vector<std::shared_ptr<Event>> events,
                                                      const std::string& choice);
    bool event_is_period(const Event& event) const;
    Time snap(const Time& time) const;
    std::vector<std::shared_ptr<Event>> get_selected_events() const;
    std::vector<std::shared_ptr<Event>> get_events_in_rect(const Rect& rect) const;
    std::int64_t get_hidden_event_count() const;
    std::string increment_font_size();
    std::string decrement_font_size();
    std::pair<std::shared_ptr<Event>, int> get_closest_overlapping_event(const Event& event,
                                                                         bool up);
    std::shared_ptr<Event> balloon_at(std::int64_t x, std::int64_t y) const;

    // Writes the shown view through the writer, `width` pixels wide and `height` high, or,
    // without a height, as high as the boxes of the displayed period need, the divider between
    // them. The divider and the canvas's picture are as before afterwards, also after a
    // failure, which goes on. ValueError "No chronark set" without a document, and the size
    // refusal of check_image_size before any surface is made.
    void save_as_image(ImageWriter& writer, std::int64_t width, std::optional<std::int64_t> height);

    // Restarts the real-time redraw from the main window's settings.
    void redraw_time_interval_has_changed();
    // Takes whether a real-time tick navigates from the main window's settings.
    void redraw_time_interval_navigate();
    const RepeatingTimer* real_time_timer() const { return timer_.get(); }
    bool real_time_redraw_navigates() const { return real_time_redraw_navigate_; }

  private:
    bool load_view_state();
    void forget_document();
    void paint(DrawingSurface& surface);
    void draw_debug_statistics(DrawingSurface& surface);
    void store_event_font(const std::string& font_text);
    void real_time_tick();

    CanvasView& view_;
    bool debug_;
    std::shared_ptr<Appearance> appearance_;
    Subscription appearance_subscription_;
    Monitoring monitoring_;
    std::unique_ptr<DefaultDrawingAlgorithm> drawing_algorithm_;
    MemoryDB* db_ = nullptr;
    Subscription db_subscription_;
    bool fast_draw_ = false;
    ViewProperties view_properties_;
    Subscription view_properties_subscription_;
    std::unique_ptr<RepeatingTimer> timer_;
    bool real_time_redraw_navigate_ = false;
};

}  // namespace chronark
