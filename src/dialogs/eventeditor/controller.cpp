/*
 * Runs one editing session over a view that holds the entries while event_ holds the item. on_init
 * must come first, since it sets the pointers the handlers use. OK passes through checked_period,
 * then store inside a transaction, then after_save; a refused entry stops before anything is
 * written. store leaves the saved item in event_, which a repeated OK edits and on_duplicate hands
 * on, unless after_save clears it for the next new event.
 */
#include "dialogs/eventeditor/controller.h"

#include "calendar/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/subevent.h"
#include "config/dotfile.h"
#include "dialogs/storedcontainer.h"
#include "features/experimental/experimentalfeatures.h"
#include "general/errors.h"
#include "repositories/interface.h"

#include <algorithm>

namespace chronark {
namespace {

// With one bound given, the period has zero length at that bound: an end of 3 May alone gives 3
// May to 3 May. With neither, it lies at the current time.
TimePeriod initial_period(const TimeType& time_type, const std::optional<Time>& start,
                          const std::optional<Time>& end) {
    if (!start && !end) {
        return TimePeriod(time_type.now(), time_type.now());
    }
    if (!end) {
        return TimePeriod(*start, *start);
    }
    if (!start) {
        return TimePeriod(*end, *end);
    }
    return TimePeriod(*start, *end);
}

}  // namespace

void EditEventDialogController::on_init(Config& config, const TimeType& time_type,
                                        EventRepository& event_repository, MemoryDB& chronark,
                                        std::optional<Time> start, std::optional<Time> end,
                                        std::shared_ptr<Event> event) {
    config_ = &config;
    time_type_ = &time_type;
    event_repository_ = &event_repository;
    chronark_ = &chronark;
    event_ = std::move(event);
    // event_ is tested because the parameter has just been moved from. An end without a start
    // still counts as opened from the menu. after_save writes the show settings back only in this
    // case.
    opened_from_menu_ = !event_ && !start;

    view_.SetPeriod(event_ ? event_->get_time_period() : initial_period(time_type, start, end));
    if (!event_ && opened_from_menu_) {
        view_.SetShowPeriod(config.event_editor_show_period());
        view_.SetShowTime(config.event_editor_show_time());
    }
    // Comes after the remembered settings so that these two preferences override them: a stored
    // "show time" is switched off again for a new event.
    if (config.never_use_time()) {
        view_.DisableTime();
    } else if (!event_ && config.uncheck_time_for_new_events()) {
        view_.SetShowTime(false);
    }
    if (event_) {
        view_.SetName(event_->get_text());
        view_.SetCategory(event_->get_category());
        view_.SetFuzzyStart(event_->get_fuzzy_start());
        view_.SetFuzzyEnd(event_->get_fuzzy_end());
        view_.SetLocked(event_->get_locked());
        view_.SetEndsToday(event_->get_ends_today());
        view_.SetEventData(event_->get_whole_data());
        view_.SetContainer(event_->is_subevent() ? event_->get_container() : nullptr);
        view_.SetShowAddMoreCheckbox(false);
    } else {
        view_.SetName("");
        view_.SetCategory(nullptr);
        view_.SetFuzzyStart(false);
        view_.SetFuzzyEnd(false);
        view_.SetLocked(false);
        view_.SetEndsToday(false);
        view_.SetContainer(nullptr);
        view_.SetShowAddMoreCheckbox(true);
    }
    view_.SetFocusOnFirstControl();
}

// A new event can be locked only while it has no container. An existing one can be locked inside a
// container too, provided the extended strategy is enabled. "Ends today" also depends on the
// container, so it is worked out again.
void EditEventDialogController::on_container_changed() {
    const bool no_container = view_.GetContainer() == nullptr;
    if (event_ && EXTENDED_CONTAINER_STRATEGY().enabled()) {
        view_.EnableLocked(true);
    } else {
        view_.EnableLocked(no_container);
    }
    enable_ends_today();
}

void EditEventDialogController::on_locked_checkbox_changed() {
    enable_ends_today();
}

void EditEventDialogController::enable_ends_today() {
    const auto container = view_.GetContainer();
    const bool container_allows = !container || container->allow_ends_today_on_subevents();
    // Uses the stored start, not the one in the picker, and it must lie strictly before now. A new
    // event has no stored start and passes.
    const bool start_passed = !event_ || event_->get_time_period().start_time() < time_type_->now();
    view_.EnableEndsToday(container_allows && !view_.GetLocked() && start_passed);
}

std::optional<TimePeriod> EditEventDialogController::checked_period() {
    std::optional<TimePeriod> picked;
    try {
        picked = view_.GetPeriod();
    } catch (const ValueError& error) {
        view_.DisplayInvalidPeriod(error.what());
        return std::nullopt;
    }
    const bool ends_today = view_.GetEndsToday();
    // The box as it stands in the dialog decides, not the stored flag, so unticking it allows a
    // new period in the same save. With "Ends today" a differing end is accepted, because the
    // picked end is replaced below. For a stored 1 to 5 May, picking 1 to 6 May is refused without
    // that box and the picker goes back to 5 May.
    if (event_ && view_.GetLocked()) {
        const TimePeriod stored = event_->get_time_period();
        if (picked->start_time() != stored.start_time() ||
            (!ends_today && picked->end_time() != stored.end_time())) {
            view_.SetPeriod(stored);
            view_.DisplayInvalidPeriod("You can't change time when the Event is locked");
            return std::nullopt;
        }
    }
    // The picker has checked only its own end, so the order is tested again with the end that will
    // be stored. With "Ends today" on 8 May, a start on 10 May is refused; an end equal to the
    // start passes.
    const Time end = ends_today ? time_type_->now() : picked->end_time();
    if (end < picked->start_time()) {
        view_.DisplayInvalidPeriod("End must be > Start");
        return std::nullopt;
    }
    if (view_.HasUnreadableAlertTime()) {
        view_.DisplayInvalidAlert("The alert time can't be read");
        return std::nullopt;
    }
    return TimePeriod(picked->start_time(), end);
}

void EditEventDialogController::on_ok_clicked() {
    const auto period = checked_period();
    if (!period) {
        return;
    }
    // Taken before the transaction, because store may delete the item and with it the id needed to
    // find it again.
    const std::optional<Id> edited_id = event_ ? event_->get_id() : std::nullopt;
    try {
        chronark_->transact("Save event", [&](auto&) { store(*period); });
    } catch (...) {
        // The rollback restores the document, not the wrappers: a deleted item has lost its
        // id and a detached sub-event its container. Read the item again, the stored one
        // when the store got that far.
        event_ =
            event_ && event_->has_id() ? chronark_->find_event_with_id(*event_->get_id()) : nullptr;
        // Reached when event_ already pointed to a replacement that the rollback removed. If item
        // 7 was re-created as 8, the search for 8 finds nothing and 7 is read again. A new event
        // has no earlier id and stays null.
        if (!event_ && edited_id) {
            event_ = chronark_->find_event_with_id(*edited_id);
        }
        // Passing the error on skips after_save, so the dialog is not ended and its entries are
        // not cleared.
        throw;
    }
    after_save();
}

// done_ tells whether the save went through and ended the dialog. After a refused entry, or with
// "add more" ticked, it is false and no duplicate dialog appears.
void EditEventDialogController::on_duplicate() {
    on_ok_clicked();
    if (done_) {
        view_.ShowDuplicateEventDialog(event_);
    }
}

void EditEventDialogController::store(const TimePeriod& period) {
    auto container = view_.GetContainer();
    auto item = item_to_store(period, container);
    // Set on this common path, so an updated item and a re-created one both take their data from
    // the dialog.
    item->set_whole_data(view_.GetEventData());
    event_repository_->save(item);
    // Assigned last: if saving throws, event_ still points to the item from before, which the
    // handler in on_ok_clicked relies on.
    event_ = std::move(item);
}

// Updates the item in place, keeping its id, when it stays a plain event or stays in the same
// container. Any other move, such as from container A to B or out of A, deletes it and builds a
// new one.
std::shared_ptr<Event> EditEventDialogController::item_to_store(
    const TimePeriod& period, const std::shared_ptr<Container>& container) {
    if (!event_) {
        return container ? new_subevent(period, container) : new_plain_event(period);
    }
    if (container && event_->is_subevent()) {
        const auto current = event_->get_container();
        // The has_id test matters because two containers that are not stored both have an empty
        // id, and these would compare equal.
        if (current && current->get_id() == container->get_id() && container->has_id()) {
            update_item(*event_, period);
            return event_;
        }
    }
    if (!container && !event_->is_subevent()) {
        update_item(*event_, period);
        return event_;
    }
    // Read before the old item is removed. update_item writes only the one category chosen in the
    // dialog, so the further ones have to be carried over by hand.
    const auto extra_categories = event_->get_categories();
    remove_old_item();
    auto item = container ? new_subevent(period, container) : new_plain_event(period);
    item->set_categories(extra_categories);
    return item;
}

// Detaches a sub-event from its container before deleting it. An item without an id is detached at
// most, not deleted.
void EditEventDialogController::remove_old_item() {
    if (event_->is_subevent()) {
        event_->set_container(nullptr);
    }
    if (event_->has_id()) {
        chronark_->delete_event(event_);
    }
}

std::shared_ptr<Event> EditEventDialogController::new_subevent(
    const TimePeriod& period, const std::shared_ptr<Container>& container) {
    // A container made in the dialog must be stored before its first sub-event is created. This
    // runs inside the "Save event" transaction.
    if (!is_stored_container(*chronark_, *container)) {
        event_repository_->save(container);
    }
    auto item = chronark_->new_subevent({.time_period = period, .container = container});
    update_item(*item, period);
    return item;
}

std::shared_ptr<Event> EditEventDialogController::new_plain_event(const TimePeriod& period) {
    auto item = chronark_->new_event({.time_period = period});
    update_item(*item, period);
    return item;
}

// Takes the checked period rather than asking the view again, so an end moved to now by "Ends
// today" is what gets stored. The literal false is the overall fuzzy flag; start and end fuzziness
// are passed separately.
void EditEventDialogController::update_item(Event& item, const TimePeriod& period) {
    item.update(period.start_time(), period.end_time(), view_.GetName(), view_.GetCategory(), false,
                view_.GetLocked(), view_.GetEndsToday(), view_.GetFuzzyStart(),
                view_.GetFuzzyEnd());
}

void EditEventDialogController::after_save() {
    if (view_.IsAddMoreChecked()) {
        // Dropping the item makes the next OK create another event instead of changing the one
        // just saved. Period, category, container and check boxes keep their entries for it.
        event_ = nullptr;
        view_.SetName("");
        view_.ClearEventData();
        view_.SetFocusOnFirstControl();
        done_ = false;
        return;
    }
    if (opened_from_menu_) {
        config_->set_event_editor_show_period(view_.GetShowPeriod());
        config_->set_event_editor_show_time(view_.GetShowTime());
    }
    view_.EndModalOk();
    done_ = true;
}

}  // namespace chronark
