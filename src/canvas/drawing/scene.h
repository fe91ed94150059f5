#pragma once

#include "calendar/strip.h"
#include "calendar/timevalue.h"
#include "canvas/data/eventsanswer.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/eventrects.h"
#include "canvas/drawing/metrics.h"
#include "canvas/drawing/surface.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace chronark {

class Appearance;
class Container;
class Event;
class MemoryDB;
class ViewProperties;

inline constexpr int FORWARD = 1;
inline constexpr int BACKWARD = -1;

// The size of a text in the event font.
using TextSize = std::function<Size(const std::string& text)>;
// The sizes of many texts in the event font, in their order: the layout measures the texts
// it needs together through it when it is given.
using TextSizes = std::function<std::vector<Size>(const std::vector<std::string_view>& texts)>;

// The layout of one paint: which visible event is drawn as a period box below the divider,
// a point box above it, a milestone on it or a small symbol below it; where each box and its
// text go, pushed into rows so that boxes do not collide; and the divisions of the two
// time-scale strips. It draws nothing. Built anew for every paint, laid out once by
// `create`, then read by the painters and hit tests until the next paint. The document,
// view state and appearance must outlive it; the events it lays out are its own objects.
class ChronarkScene {
  public:
    static constexpr std::int64_t MIN_W_PERIOD_EVENT = 2;
    static constexpr std::int64_t ICON_PADDING = 5;

    ChronarkScene(Size size, MemoryDB& db, ViewProperties& view_properties, TextSize text_size,
                  const Appearance& appearance);

    void set_outer_padding(std::int64_t padding) { outer_padding_ = padding; }
    void set_inner_padding(std::int64_t padding) { inner_padding_ = padding; }
    void set_baseline_padding(std::int64_t padding) { baseline_padding_ = padding; }
    std::int64_t get_baseline_padding() const { return baseline_padding_; }
    void set_period_threshold(std::int64_t threshold) { period_threshold_ = threshold; }
    void set_data_indicator_size(std::int64_t size) { data_indicator_size_ = size; }
    void set_text_sizes(TextSizes text_sizes) { text_sizes_ = std::move(text_sizes); }

    // Lays out the events of the displayed period, then fills the strip lists.
    void create() { create(query_events()); }
    // The same with the events of the displayed period read before.
    void create(std::shared_ptr<const EventsAnswer> events);
    // The document's events of the displayed period.
    std::shared_ptr<const EventsAnswer> query_events() const;

    std::int64_t x_pos_for_time(const Time& time) const { return metrics_.calc_x(time); }
    Time get_time(std::int64_t x) const { return metrics_.get_time(x); }
    std::int64_t width_of_period(const TimePeriod& period) const {
        return metrics_.calc_width(period);
    }
    double distance_between_times(const Time& a, const Time& b) const;
    const Metrics& metrics() const { return metrics_; }

    std::string get_event_text(const Event& event) const;
    bool center_text() const;
    bool draw_short_period_event_as_symbol_below_divider_line() const;
    bool draw_short_period_event_as_period_event() const;

    // The neighbour among the boxes that overlap the event's box and the direction to move.
    std::pair<std::shared_ptr<Event>, int> get_closest_overlapping_event(const Event& event,
                                                                         bool up = true) const;
    // Events of the displayed period without a box at least partly inside the canvas height.
    std::int64_t get_hidden_event_count() const;

    bool minor_strip_is_day() const { return minor_strip && minor_strip->is_day(); }
    bool is_weekend_day(const Time& time) const { return time.is_weekend_day(); }

    ViewProperties& view_properties() const { return *view_properties_; }
    const Appearance& appearance() const { return *appearance_; }
    MemoryDB& db() const { return *db_; }

    std::int64_t _calc_width_for_period_event(const Event& event) const;
    std::int64_t _calc_x_pos_for_period_event(const Event& event) const;
    std::int64_t _calc_width_for_non_period_event(const Event& event) const;
    std::int64_t _calc_x_pos_for_non_period_event(const Event& event, std::int64_t width) const;

    // The entry of the container object among the placed entries, or null.
    const EventRects* container_entry(const Event& container) const;
    // Finds the entries again after event_data was pruned.
    void reindex();

    std::int64_t width;
    std::int64_t height;
    std::int64_t divider_y;
    std::vector<EventRects> event_data;
    // Shared with the view state, which remembers it as all events; it keeps alive the
    // events that the entries point to.
    std::shared_ptr<const EventsAnswer> events_from_db;
    std::unique_ptr<Strip> major_strip;
    std::unique_ptr<Strip> minor_strip;
    std::vector<TimePeriod> major_strip_data;
    std::vector<TimePeriod> minor_strip_data;

  private:
    // What the layout reads of an event, read from it once: where its ends lie on the canvas
    // and whether it is drawn as a period box, its kind, and what widens a box drawn as a
    // point (asked only of those).
    struct Facts {
        Event* event = nullptr;
        std::int64_t start_x = 0;
        std::int64_t end_x = 0;
        // Where a box drawn as a point goes, read from the period as the boxes are made: the
        // x it is centred on, or starts at when drawn to the right.
        std::int64_t point_x = 0;
        bool is_period = false;
        bool as_period = false;
        bool container = false;
        bool subevent = false;
        bool milestone = false;
        bool has_data = false;
        // Fuzzy or locked: room for an icon.
        bool icon = false;
        // Its text is among those measured together.
        bool measured = false;
    };
    // A measured text made for drawing: the place of its view, and where it lies in the
    // texts made.
    struct MadeText {
        std::size_t place;
        std::size_t begin;
        std::size_t length;
    };

    std::vector<Event*> ordered_events(std::vector<Event*> visible) const;
    // Whether the event ends today, its end then set to now for drawing.
    bool handle_ends_today(Event& event) const;
    Facts facts_of(Event& event) const;
    // Reads is_period and point_x of the period as it is now, whose start lies at start_x.
    void read_point(Facts& facts, const TimePeriod& period, std::int64_t start_x) const;
    // Whether the event's text starts with a check mark: done, and marks shown.
    bool shows_checkmark(const Event& event) const;
    // The text of the event as drawn, appended.
    void append_event_text(const Event& event, std::string& out) const;
    // The text that sizes the event's box, a blank for an empty one, appended.
    void append_measured_text(const Event& event, std::string& out) const;
    // The same when it is the event's own text as its record holds it, else null.
    const std::string* own_measured_text(const Event& event) const;
    Size text_size_of(const Event& event) const;
    // Keeps what the painter of the event's line would read of its time, where the facts
    // hold it as the line is drawn.
    void keep_line_facts(const Facts& facts, EventRects& rects) const;
    // Whether the event's box depends on its text.
    bool sized_by_text(const Facts& facts) const;
    // Where the event's box and text go before collisions; measured is its text's size when
    // it was measured together with the others.
    EventRects ideal_rects(const Facts& facts, const Size* measured) const;
    // A period not shown as one, drawn as a small symbol below the divider.
    bool is_symbol(bool is_period) const;
    EventRects period_rects(const Facts& facts, const Size& text) const;
    EventRects point_rects(const Facts& facts, const Size& text) const;
    std::int64_t point_width(bool has_data, bool icon, const Size& text) const;
    Rect clip(Rect rect) const;
    void place_events(std::vector<EventRects> ideal, const std::vector<Facts>& facts);
    void fill_strips();
    void fill_strip(const Strip& strip, std::vector<TimePeriod>& data) const;

    Metrics metrics_;
    MemoryDB* db_;
    ViewProperties* view_properties_;
    TextSize text_size_;
    TextSizes text_sizes_;
    const Appearance* appearance_;
    std::int64_t outer_padding_ = 5;
    std::int64_t inner_padding_ = 3;
    std::int64_t baseline_padding_ = 15;
    std::int64_t period_threshold_ = 20;
    std::int64_t data_indicator_size_ = 10;
    std::int64_t container_padding_ = 2;
    std::int64_t container_title_height_ = 0;
    bool extended_container_strategy_ = false;
    // The placed containers' entries; only containers are ever looked up.
    std::unordered_map<const Event*, std::size_t> entry_of_event_;
};

}  // namespace chronark
