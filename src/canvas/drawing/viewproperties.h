#pragma once

#include "calendar/timevalue.h"
#include "canvas/data/eventsanswer.h"
#include "canvas/data/immutable.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/rect.h"
#include "general/observer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace chronark {

class Category;
class Event;

// Decides by an event's labels whether it may show (the sidebar's label filter).
using LabelFilter = std::function<bool(const Event&)>;
// Events as a read of the document answers them.
using EventList = std::vector<std::shared_ptr<Event>>;

// The state of one view of a document that is not document data: selection, hover,
// highlights, pinned balloons, hidden and collapsed categories, the label filter, the
// displayed period, divider position and scroll offset, the period being marked and the
// rubber band, and the drawing flags that every paint copies in from the drawing settings.
// It decides which events are visible. The canvas controller owns the one of a canvas; the
// document loads its stored view part into it and saves it from it. Events and categories
// are kept by id, except the hovered event, which is kept as the object handed in.
// Notifications carry no state change; the operations say which of them notify.
class ViewProperties : public Observable {
  public:
    ViewProperties() = default;

    // Visibility.

    // Remembers the list as all events and answers, in the same order, the visible ones.
    EventList filter_events(EventList events);
    // The same for an answer of the document shared with whoever asks, which keeps the events
    // alive: the view remembers the answer itself, not a copy.
    std::vector<Event*> filter_events(std::shared_ptr<const EventsAnswer> events);
    // Whether the one event passes the view filter, without remembering anything.
    bool is_visible(const Event& event) const;
    bool is_category_visible(const Category& category) const;
    // True for no category; otherwise the category, and unless categories are viewed
    // individually every ancestor up its parent chain, must be visible.
    bool is_event_with_category_visible(const Category* category) const;
    // Notifies once when anything changed.
    void set_category_visible(const Category& category, bool visible = true);
    void set_categories_visible(const std::vector<std::shared_ptr<Category>>& categories,
                                bool visible = true);
    void toggle_category_visibility(const Category& category);
    bool view_cats_individually() const { return view_cats_individually_; }
    // Notifies when the flag changes.
    void change_view_cats_individually(bool individually);
    // Installs the label filter (an empty one lets every event pass) and notifies, every
    // time.
    void change_labels(LabelFilter filter);

    // Collapsed categories.

    bool is_category_collapsed(const Category& category) const;
    // Notifies when the list changed.
    void set_category_collapsed(const Category& category, bool collapsed);
    void toggle_category_collapsed(const Category& category);
    // The list itself: the sidebar's tree changes it in place, without notification. It is
    // the same object for the whole life of the view state (a change of document empties it
    // in place), so the tree reaches it through here each time.
    std::vector<Id>& collapsed_category_ids() { return collapsed_category_ids_; }

    // Selection.

    bool is_selected(const Event& event) const;
    // The selection in selection order, read by other windows.
    const std::vector<Id>& selected_event_ids() const { return selected_event_ids_; }
    std::vector<Id> get_selected_event_ids() const { return selected_event_ids_; }
    // Notifies only when the selection changed.
    void set_selected(const Event& event, bool selected = true);
    // Appends every event not yet selected; notifies, every time.
    void set_all_selected(const std::vector<std::shared_ptr<Event>>& events);
    // True: the selection becomes exactly this event (notifying only when it was not that
    // already). False: clear_selected.
    void set_only_selected(const Event& event, bool selected);
    // Notifies when the selection was not empty.
    void clear_selected();
    // Selects every event of the last filter_events, visible or not, except containers;
    // notifies, every time.
    void select_all_events();

    // Hover, balloons, highlights and rubber band.

    const std::shared_ptr<Event>& hovered_event() const { return hovered_event_; }
    // Notifies when the event differs from the current one (by the items' equality).
    void change_hovered_event(std::shared_ptr<Event> event);
    bool event_is_hovered(const Event& event) const;
    const std::vector<Id>& sticky_balloon_event_ids() const { return sticky_balloon_event_ids_; }
    bool event_has_sticky_balloon(const Event& event) const;
    // Notifies, every time, changed or not.
    void set_event_has_sticky_balloon(const Event& event, bool sticky = true);
    // With clear, forgets every highlight first; then the event's counter starts at 0.
    void add_highlight(const Event& event, bool clear);
    bool is_highlighted(const Event& event) const;
    bool has_higlights() const { return !highlights_.empty(); }
    // The event's counter; 0 when it has none.
    int get_highlight_count(const Event& event) const;
    // Counters below the limit go up by one; a counter that has reached it is removed.
    void tick_highlights(int limit);
    const std::optional<Rect>& selection_rect() const { return selection_rect_; }
    void set_selection_rect(std::optional<Rect> rect) { selection_rect_ = std::move(rect); }

    // Displayed period and reset.

    const std::optional<TimePeriod>& get_displayed_period() const { return displayed_period_; }
    void set_displayed_period(std::optional<TimePeriod> period, bool notify_change = true);
    // Forgets what belongs to the shown document (pinned balloons, hover, selection, hidden
    // and collapsed categories, period selection, displayed period, highlights) and
    // notifies. Divider, scroll offset, the individual flag, label filter and copied flags
    // stay.
    void clear_db_specific();

    // Plain values, written without notification.

    double divider_position() const { return divider_position_; }
    void set_divider_position(double position) { divider_position_ = position; }
    // The vertical scroll offset of the event boxes, in pixels.
    int hscroll_amount() const { return hscroll_amount_; }
    void set_hscroll_amount(int amount) { hscroll_amount_ = amount; }
    // The period being marked by a drag.
    const std::optional<std::pair<Time, Time>>& period_selection() const {
        return period_selection_;
    }
    void set_period_selection(std::optional<std::pair<Time, Time>> selection) {
        period_selection_ = std::move(selection);
    }

    // Copied from the drawing settings at every paint; valid after the first paint.
    const std::optional<std::string>& fuzzy_icon() const { return fuzzy_icon_; }
    void set_fuzzy_icon(std::optional<std::string> name) { fuzzy_icon_ = std::move(name); }
    const std::optional<std::string>& locked_icon() const { return locked_icon_; }
    void set_locked_icon(std::optional<std::string> name) { locked_icon_ = std::move(name); }
    const std::optional<std::string>& hyperlink_icon() const { return hyperlink_icon_; }
    void set_hyperlink_icon(std::optional<std::string> name) { hyperlink_icon_ = std::move(name); }
    bool skip_s_in_decade_text() const { return skip_s_in_decade_text_; }
    void set_skip_s_in_decade_text(bool skip) { skip_s_in_decade_text_ = skip; }
    bool display_checkmark_on_events_done() const { return display_checkmark_on_events_done_; }
    void set_display_checkmark_on_events_done(bool display) {
        display_checkmark_on_events_done_ = display;
    }
    bool milestone_as_circle() const { return milestone_as_circle_; }
    void set_milestone_as_circle(bool circle) { milestone_as_circle_ = circle; }
    int legend_pos() const { return legend_pos_; }
    void set_legend_pos(int position) { legend_pos_ = position; }
    int time_scale_pos() const { return time_scale_pos_; }
    void set_time_scale_pos(int position) { time_scale_pos_ = position; }
    bool hide_events_done() const { return hide_events_done_; }
    void set_hide_events_done(bool hide) { hide_events_done_ = hide; }

  private:
    // Appends or removes one id; answers whether the list changed.
    static bool set_member(std::vector<Id>& list, std::unordered_set<Id>& members, Id id,
                           bool member);
    bool apply_category_visible(const Category& category, bool visible);
    bool passes_filters(const Event& event) const;

    std::vector<Id> sticky_balloon_event_ids_;
    std::unordered_set<Id> sticky_balloons_;
    std::shared_ptr<Event> hovered_event_;
    std::vector<Id> selected_event_ids_;
    std::unordered_set<Id> selected_;
    std::vector<Id> hidden_category_ids_;
    std::unordered_set<Id> hidden_;
    std::vector<Id> collapsed_category_ids_;
    std::optional<std::pair<Time, Time>> period_selection_;
    double divider_position_ = 0.5;
    std::optional<TimePeriod> displayed_period_;
    int hscroll_amount_ = 0;
    bool view_cats_individually_ = false;
    std::optional<std::string> fuzzy_icon_;
    std::optional<std::string> locked_icon_;
    std::optional<std::string> hyperlink_icon_;
    bool skip_s_in_decade_text_ = false;
    bool display_checkmark_on_events_done_ = false;
    bool milestone_as_circle_ = false;
    int legend_pos_ = 0;
    int time_scale_pos_ = 1;
    bool hide_events_done_ = false;
    // The last list filtered: one of a caller's, or an answer of the document.
    std::shared_ptr<const EventList> all_events_;
    std::shared_ptr<const EventsAnswer> all_answered_;
    // Event id and tick count, in insertion order.
    std::vector<std::pair<Id, int>> highlights_;
    std::optional<Rect> selection_rect_;
    LabelFilter label_filter_;
};

}  // namespace chronark
