/*
 * Holds the state of a view, such as selection, hidden and collapsed categories, hovering and
 * highlights, and decides from it which events are shown. Several id lists have a set beside them
 * for quick lookup, and both must change together, which set_member does for single ids. The
 * filter_events methods return the visible events but remember the whole unfiltered answer, from
 * which select_all_events later selects. Many setters call notify only when something really
 * changed; filtering and the highlight methods do not call it.
 */
#include "canvas/drawing/viewproperties.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/subevent.h"

#include <algorithm>

namespace chronark {

// Returns whether anything changed, which callers use to decide on notifying. The early return
// also keeps an id from entering the list twice and guarantees that the search before the erase
// finds it.
bool ViewProperties::set_member(std::vector<Id>& list, std::unordered_set<Id>& members, Id id,
                                bool member) {
    if (member == members.contains(id)) {
        return false;
    }
    if (member) {
        list.push_back(id);
        members.insert(id);
    } else {
        list.erase(std::find(list.begin(), list.end(), id));
        members.erase(id);
    }
    return true;
}

EventList ViewProperties::filter_events(EventList events) {
    EventList visible;
    for (const auto& event : events) {
        if (is_visible(*event)) {
            visible.push_back(event);
        }
    }
    // Moved only after the loop, which still reads the events. The two kinds of remembered answer
    // replace each other, so the other one is dropped.
    all_events_ = std::make_shared<const EventList>(std::move(events));
    all_answered_.reset();
    return visible;
}

// A null answer gives an empty result and leaves select_all_events with nothing to select.
std::vector<Event*> ViewProperties::filter_events(std::shared_ptr<const EventsAnswer> events) {
    std::vector<Event*> visible;
    if (events) {
        visible.reserve(events->size());
        for (Event* event : *events) {
            if (is_visible(*event)) {
                visible.push_back(event);
            }
        }
    }
    all_answered_ = std::move(events);
    all_events_.reset();
    return visible;
}

bool ViewProperties::is_visible(const Event& event) const {
    // A container shows only through its subevents: one without any, or with all of them hidden,
    // is hidden too. The label filter and the hiding of done events reach it only by way of the
    // subevents.
    if (event.is_container()) {
        const auto& container = static_cast<const Container&>(event);
        const auto& subevents = container.subevent_list();
        const bool any_visible = std::any_of(subevents.begin(), subevents.end(),
                                             [this](const Subevent* s) { return is_visible(*s); });
        return any_visible && is_event_with_category_visible(container.category_link());
    }
    if (!passes_filters(event)) {
        return false;
    }
    // A subevent needs both categories visible, its container's and its own.
    if (event.is_subevent()) {
        const Container* container = event.container_link();
        if (container != nullptr && !is_event_with_category_visible(container->category_link())) {
            return false;
        }
    }
    return is_event_with_category_visible(event.category_link());
}

bool ViewProperties::passes_filters(const Event& event) const {
    if (label_filter_ && !label_filter_(event)) {
        return false;
    }
    return !(hide_events_done_ && event.get_progress() == 100);
}

// Hiding is recorded by id, so a category without one counts as visible.
bool ViewProperties::is_category_visible(const Category& category) const {
    const auto id = category.get_id();
    return !id || !hidden_.contains(*id);
}

bool ViewProperties::is_event_with_category_visible(const Category* category) const {
    if (category == nullptr) {
        return true;
    }
    // Seen individually, a category answers for itself alone; otherwise a hidden ancestor hides it
    // as well. A visible child of a hidden parent therefore shows in the first case and not in the
    // second.
    if (view_cats_individually_) {
        return is_category_visible(*category);
    }
    for (; category != nullptr; category = category->parent_link()) {
        if (!is_category_visible(*category)) {
            return false;
        }
    }
    return true;
}

bool ViewProperties::apply_category_visible(const Category& category, bool visible) {
    const auto id = category.get_id();
    // The set holds the hidden categories, hence the negation.
    return id && set_member(hidden_category_ids_, hidden_, *id, !visible);
}

void ViewProperties::set_category_visible(const Category& category, bool visible) {
    if (apply_category_visible(category, visible)) {
        notify();
    }
}

void ViewProperties::set_categories_visible(
    const std::vector<std::shared_ptr<Category>>& categories, bool visible) {
    bool changed = false;
    for (const auto& category : categories) {
        // The call stands left of the || so that it runs for every category; the other way round,
        // the first change would stop the rest from being applied.
        changed = apply_category_visible(*category, visible) || changed;
    }
    if (changed) {
        notify();
    }
}

void ViewProperties::toggle_category_visibility(const Category& category) {
    set_category_visible(category, !is_category_visible(category));
}

void ViewProperties::change_view_cats_individually(bool individually) {
    if (individually != view_cats_individually_) {
        view_cats_individually_ = individually;
        notify();
    }
}

// Filters are not compared with the one before, so this notifies on every call. An empty filter
// lets all labels pass.
void ViewProperties::change_labels(LabelFilter filter) {
    label_filter_ = std::move(filter);
    notify();
}

bool ViewProperties::is_category_collapsed(const Category& category) const {
    const auto id = category.get_id();
    return id && std::find(collapsed_category_ids_.begin(), collapsed_category_ids_.end(), *id) !=
                     collapsed_category_ids_.end();
}

void ViewProperties::set_category_collapsed(const Category& category, bool collapsed) {
    const auto id = category.get_id();
    // Collapsed categories have only a list and no set; this check keeps an id from being added
    // twice.
    if (!id || collapsed == is_category_collapsed(category)) {
        return;
    }
    if (collapsed) {
        collapsed_category_ids_.push_back(*id);
    } else {
        std::erase(collapsed_category_ids_, *id);
    }
    notify();
}

void ViewProperties::toggle_category_collapsed(const Category& category) {
    set_category_collapsed(category, !is_category_collapsed(category));
}

bool ViewProperties::is_selected(const Event& event) const {
    const auto id = event.get_id();
    return id && selected_.contains(*id);
}

void ViewProperties::set_selected(const Event& event, bool selected) {
    const auto id = event.get_id();
    if (id && set_member(selected_event_ids_, selected_, *id, selected)) {
        notify();
    }
}

// Adds to the present selection instead of replacing it, and notifies once at the end, even when
// all events were selected already.
void ViewProperties::set_all_selected(const std::vector<std::shared_ptr<Event>>& events) {
    for (const auto& event : events) {
        if (const auto id = event->get_id()) {
            set_member(selected_event_ids_, selected_, *id, true);
        }
    }
    notify();
}

void ViewProperties::set_only_selected(const Event& event, bool selected) {
    // Deselecting here drops the whole selection, not just this event.
    if (!selected) {
        clear_selected();
        return;
    }
    const auto id = event.get_id();
    // An event without an id leaves the selection as it is, and one that is already the sole
    // selection causes no notification.
    if (!id || (selected_event_ids_.size() == 1 && selected_event_ids_.front() == *id)) {
        return;
    }
    selected_event_ids_ = {*id};
    selected_ = {*id};
    notify();
}

void ViewProperties::clear_selected() {
    if (selected_event_ids_.empty()) {
        return;
    }
    selected_event_ids_.clear();
    selected_.clear();
    notify();
}

// Works on the answer last given to filter_events, so events that the filters hide are selected
// too. Containers and events without an id are left out.
void ViewProperties::select_all_events() {
    selected_event_ids_.clear();
    selected_.clear();
    const auto select = [this](const Event& event) {
        const auto id = event.get_id();
        if (id && !event.is_container()) {
            set_member(selected_event_ids_, selected_, *id, true);
        }
    };
    if (all_events_) {
        for (const auto& event : *all_events_) {
            select(*event);
        }
    }
    if (all_answered_) {
        for (const Event* event : *all_answered_) {
            select(*event);
        }
    }
    notify();
}

void ViewProperties::change_hovered_event(std::shared_ptr<Event> event) {
    // The pointer comparison also covers null against null; two different objects are the same
    // hover when their events compare equal.
    const bool same =
        event == hovered_event_ || (event && hovered_event_ && *event == *hovered_event_);
    if (same) {
        return;
    }
    hovered_event_ = std::move(event);
    notify();
}

bool ViewProperties::event_is_hovered(const Event& event) const {
    return hovered_event_ && hovered_event_->get_id() == event.get_id();
}

bool ViewProperties::event_has_sticky_balloon(const Event& event) const {
    const auto id = event.get_id();
    return id && sticky_balloons_.contains(*id);
}

void ViewProperties::set_event_has_sticky_balloon(const Event& event, bool sticky) {
    if (const auto id = event.get_id()) {
        set_member(sticky_balloon_event_ids_, sticky_balloons_, *id, sticky);
    }
    notify();
}

// With clear set, the other highlights go even if this event has no id. Highlighting an event
// again restarts its count at 0 and adds no second entry.
void ViewProperties::add_highlight(const Event& event, bool clear) {
    if (clear) {
        highlights_.clear();
    }
    const auto id = event.get_id();
    if (!id) {
        return;
    }
    const auto found = std::find_if(highlights_.begin(), highlights_.end(),
                                    [&](const auto& entry) { return entry.first == *id; });
    if (found != highlights_.end()) {
        found->second = 0;
    } else {
        highlights_.emplace_back(*id, 0);
    }
}

bool ViewProperties::is_highlighted(const Event& event) const {
    const auto id = event.get_id();
    return id && std::any_of(highlights_.begin(), highlights_.end(),
                             [&](const auto& entry) { return entry.first == *id; });
}

// Gives 0 both for a fresh highlight and for an event without one; is_highlighted tells them
// apart.
int ViewProperties::get_highlight_count(const Event& event) const {
    const auto id = event.get_id();
    for (const auto& [highlighted, count] : highlights_) {
        if (id == highlighted) {
            return count;
        }
    }
    return 0;
}

void ViewProperties::tick_highlights(int limit) {
    // Removal comes before counting, so an entry is still present when it reaches the limit. With
    // a limit of 2, two ticks raise a new entry to 2 and the third removes it.
    std::erase_if(highlights_, [limit](const auto& entry) { return entry.second >= limit; });
    for (auto& entry : highlights_) {
        ++entry.second;
    }
}

void ViewProperties::set_displayed_period(std::optional<TimePeriod> period, bool notify_change) {
    displayed_period_ = std::move(period);
    if (notify_change) {
        notify();
    }
}

// Drops what refers to particular events, categories or periods, while the label filter and the
// switches for done events and individual categories stay. Each list is cleared with its set, and
// the single notification comes last so that listeners find everything cleared.
void ViewProperties::clear_db_specific() {
    sticky_balloon_event_ids_.clear();
    sticky_balloons_.clear();
    hovered_event_.reset();
    selected_event_ids_.clear();
    selected_.clear();
    hidden_category_ids_.clear();
    hidden_.clear();
    collapsed_category_ids_.clear();
    period_selection_.reset();
    displayed_period_.reset();
    highlights_.clear();
    notify();
}

}  // namespace chronark
