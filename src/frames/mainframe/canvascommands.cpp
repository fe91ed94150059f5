/*
 * Turns pointer, key and menu input on the canvas into edits of events. A right press selects the
 * event under the pointer and builds a menu from the selection; the chosen entry comes back
 * through run, which reads the selection again. Dialogs and editors are opened by the host.
 * Deleting, marking done, moving and the category and container dialogs go through gated, which
 * ties them to the host's edit controller and its display of failures.
 */
#include "frames/mainframe/canvascommands.h"

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "db/utils.h"
#include "general/translation.h"
#include "utils/text.h"

namespace chronark {

namespace {

ContextMenuItem item(ContextEntry entry, const char* label) {
    return ContextMenuItem{entry, tr(label), {}};
}

// Events without an id are skipped, so the result can be shorter than the selection.
std::vector<Id> ids_of(const std::vector<std::shared_ptr<Event>>& events) {
    std::vector<Id> ids;
    for (const auto& event : events) {
        if (event->get_id()) {
            ids.push_back(*event->get_id());
        }
    }
    return ids;
}

}  // namespace

// Splits at semicolons and drops blank pieces: "one; ;two" gives "one" and "two". A text of
// nothing but blanks and semicolons gives an empty list, which keeps the URL entry out of the
// menu.
std::vector<std::string> hyperlink_addresses(std::string_view hyperlink) {
    std::vector<std::string> addresses;
    for (const std::string_view piece : split(hyperlink, ';')) {
        const std::string_view address = trim(piece);
        if (!address.empty()) {
            addresses.emplace_back(address);
        }
    }
    return addresses;
}

std::vector<ContextMenuItem> build_context_menu(
    const std::vector<std::shared_ptr<Event>>& selection) {
    // Null for an empty selection as well as for several events, so the entries that need a single
    // event test this pointer. Two selected events get just the four common entries; a single
    // ordinary event without data or hyperlink gets seven, and such a milestone six, as it cannot
    // be measured.
    const Event* one = selection.size() == 1 ? selection.front().get() : nullptr;
    std::vector<ContextMenuItem> menu;
    if (one != nullptr) {
        menu.push_back(item(ContextEntry::edit, "Edit"));
        menu.push_back(item(ContextEntry::duplicate, "Duplicate..."));
        if (!one->is_milestone()) {
            menu.push_back(item(ContextEntry::measure_duration, "Measure Duration of Events..."));
        }
    }
    menu.push_back(item(ContextEntry::delete_events, "Delete"));
    menu.push_back(item(ContextEntry::mark_done, "Mark Event as Done"));
    menu.push_back(item(ContextEntry::select_category, "Select Category..."));
    menu.push_back(item(ContextEntry::select_container, "Select Container..."));
    if (one != nullptr && one->has_data() && !one->is_milestone()) {
        menu.push_back(item(ContextEntry::sticky_balloon, "Sticky Balloon"));
    }
    if (one != nullptr) {
        if (const auto hyperlink = one->get_hyperlink()) {
            auto urls = hyperlink_addresses(*hyperlink);
            if (!urls.empty()) {
                menu.push_back(
                    ContextMenuItem{ContextEntry::goto_url, tr("Goto URL"), std::move(urls)});
            }
        }
    }
    return menu;
}

// Returns whether the click was used: false without a database or with a read-only one, in which
// case no editor opens.
bool CanvasCommands::left_double_click(std::int64_t x, std::int64_t y) {
    MemoryDB* db = canvas_.GetDb();
    if (db == nullptr || db->is_read_only()) {
        return false;
    }
    if (auto event = canvas_.GetEventAt(x, y)) {
        edit(event);
    } else {
        // Start and end are the same moment, so the editor opens with a period of no length at the
        // clicked place.
        const Time time = canvas_.GetTimeAt(x);
        host_.open_create_event_editor(time, time);
    }
    return true;
}

std::vector<ContextMenuItem> CanvasCommands::right_press(std::int64_t x, std::int64_t y) {
    MemoryDB* db = canvas_.GetDb();
    auto event = canvas_.GetEventAt(x, y);
    if (!event || db == nullptr || db->is_read_only()) {
        return {};
    }
    // Selected before the menu is built, since the menu is made from the selection and not from
    // the event under the pointer.
    canvas_.SetEventSelected(*event, true);
    return build_context_menu(canvas_.GetSelectedEvents());
}

// Entries for a single event do nothing when the selection no longer holds exactly one.
void CanvasCommands::run(ContextEntry entry) {
    switch (entry) {
        case ContextEntry::edit:
            if (auto event = selected_event()) {
                edit(event);
            }
            break;
        case ContextEntry::duplicate:
            host_.open_duplicate_event_dialog_for_event();
            break;
        case ContextEntry::measure_duration:
            if (auto event = selected_event()) {
                host_.open_measure_duration_dialog(event->get_category_name());
            }
            break;
        case ContextEntry::delete_events:
            delete_selected_events();
            break;
        case ContextEntry::mark_done:
            mark_selected_events_done();
            break;
        case ContextEntry::select_category:
            gated([this] { host_.open_set_category_dialog_for_selected_events(); });
            break;
        case ContextEntry::select_container:
            gated([this] { host_.open_set_container_dialog_for_selected_events(); });
            break;
        case ContextEntry::sticky_balloon:
            if (auto event = selected_event()) {
                canvas_.SetEventStickyBalloon(*event, true);
            }
            break;
        case ContextEntry::goto_url:
            // The addresses are the submenu's own items.
            break;
    }
}

// Returns true for a key that was not used here, which includes left and right without Alt. With
// Alt these scroll by the same factor, positive for right and negative for left.
bool CanvasCommands::key_down(CanvasKey key, bool alt) {
    switch (key) {
        case CanvasKey::delete_key:
            delete_selected_events();
            return false;
        case CanvasKey::up:
            move_selected_event_up();
            return false;
        case CanvasKey::down:
            move_selected_event_down();
            return false;
        case CanvasKey::right:
        case CanvasKey::left:
            if (!alt) {
                return true;
            }
            canvas_.Scroll(key == CanvasKey::right ? LEFT_RIGHT_SCROLL_FACTOR
                                                   : -LEFT_RIGHT_SCROLL_FACTOR);
            return false;
        case CanvasKey::other:
            break;
    }
    return true;
}

void CanvasCommands::delete_selected_events() {
    // Taken before the edit begins, because the selection is cleared below while its size and ids
    // are still needed.
    const auto selection = canvas_.GetSelectedEvents();
    const std::vector<Id> ids = ids_of(selection);
    gated([&] {
        const std::string question = selection.size() > 1
                                         ? fill(tr("Are you sure you want to delete %d events?"),
                                                {std::to_string(selection.size())})
                                         : tr("Are you sure you want to delete this event?");
        const bool yes = host_.ask_question(question);
        // The selection is dropped whatever the answer, so saying no also deselects the events.
        canvas_.ClearSelectedEvents();
        MemoryDB* db = canvas_.GetDb();
        // Looked up after the answer, so the check sees the document as it is then. If none of the
        // ids is left, no empty transaction is started.
        if (!yes || db == nullptr || db->find_event_with_ids(ids).empty()) {
            return;
        }
        // One transaction covers the whole selection rather than one for each event.
        db->transact("Delete events", [&](ValueUpdater&) {
            for (const Id id : ids) {
                // A container deleted before its sub-events has taken them along.
                if (auto event = db->find_event_with_id(id)) {
                    db->delete_event(event);
                }
            }
        });
    });
}

void CanvasCommands::mark_selected_events_done() {
    const std::vector<Id> ids = ids_of(canvas_.GetSelectedEvents());
    gated([&] {
        MemoryDB* db = canvas_.GetDb();
        // Only what the document still holds: an undo may have taken events away since
        // they were selected, and saving them would bring them back.
        const auto events =
            db != nullptr ? db->find_event_with_ids(ids) : std::vector<std::shared_ptr<Event>>{};
        if (!events.empty()) {
            db->transact("Mark events done", [&](ValueUpdater&) {
                for (const auto& event : events) {
                    // Containers are passed over: with two plain events and their container
                    // selected, only the two are set to 100 and saved.
                    if (!event->is_container()) {
                        event->set_progress(100);
                        event->save();
                    }
                }
            });
        }
        // Runs even when none of the events was found, so the selection is empty afterwards in
        // that case too.
        canvas_.ClearSelectedEvents();
    });
}

void CanvasCommands::move_selected_event(bool up) {
    const auto event = selected_event();
    if (!event) {
        return;
    }
    gated([&] {
        MemoryDB* db = canvas_.GetDb();
        // Fetched again by id so that the move works on the event the database holds now; an event
        // without an id, or one since removed, is left alone.
        const auto current =
            db != nullptr && event->get_id() ? db->find_event_with_id(*event->get_id()) : nullptr;
        if (!current) {
            return;
        }
        const auto [other, direction] = canvas_.GetClosestOverlappingEvent(*current, up);
        if (!other) {
            return;
        }
        // The sign picks the side: a positive direction places the event after the other, zero or
        // a negative one before it.
        if (direction > 0) {
            db->place_event_after_event(*current, *other);
        } else {
            db->place_event_before_event(*current, *other);
        }
    });
    // Reached also when the edit found nothing to move; only a selection of none or several
    // returns before it.
    canvas_.Redraw();
}

void CanvasCommands::edit(const std::shared_ptr<Event>& event) {
    if (event->is_milestone()) {
        host_.open_milestone_editor_for(event);
    } else {
        host_.open_event_editor_for(event);
    }
}

// Takes the whole edit as a function so that each caller gets the same locking and the same way of
// showing a failure. Code that must run under the lock belongs inside the function passed in, not
// after the call.
void CanvasCommands::gated(const std::function<void()>& edit) {
    safe_locking(host_.edit_controller(), edit,
                 [this](const std::exception_ptr& failure) { host_.show_failure(failure); });
}

// Gives null for no event and for several, so callers must test the result before using it.
std::shared_ptr<Event> CanvasCommands::selected_event() {
    auto selection = canvas_.GetSelectedEvents();
    return selection.size() == 1 ? selection.front() : nullptr;
}

}  // namespace chronark
