// The document-wide edits of MemoryDB: drawing order, rows, import and measures.
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/memorydb/eventsorter.h"
#include "canvas/data/subevent.h"
#include "general/translation.h"

#include <algorithm>
#include <map>

namespace chronark {

namespace {

using EventList = std::vector<std::shared_ptr<Event>>;

// Matches by id, not by pointer, so the caller's event may be another object of the same item than
// the one in the list. The -1 for a missing item is why the result is signed.
std::ptrdiff_t position_of(const EventList& list, const Event& event) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& member) {
        return member->get_id() == event.get_id();
    });
    return it == list.end() ? -1 : it - list.begin();
}

// Moves the event to the target's place in the list; false when the list lacks one of them
// or the event does not stand on the side it leaves.
bool move_in_list(EventList& list, const Event& event, const Event& target, bool after) {
    const auto from = position_of(list, event);
    const auto to = position_of(list, target);
    // Going after needs the event ahead of the target, going before needs it behind. An event that
    // is its own target has from equal to to and is turned down both ways.
    if (from < 0 || to < 0 || (after ? from >= to : from <= to)) {
        return false;
    }
    auto moved = list[static_cast<std::size_t>(from)];
    list.erase(list.begin() + from);
    // The index needs no correction for the erased element. Moving A after C in A B C D has from 0
    // and to 2: the erase leaves B C D, and inserting at 2 gives B C A D. Moving D before B has
    // from 3 and to 1, and gives A D B C.
    list.insert(list.begin() + to, std::move(moved));
    return true;
}

}  // namespace

// Tries the top-level items first and then the sub-events of one container after another, until a
// list holds both events. Both must stand in the same list, so an event never moves into or out of
// a container here. An event without an id leaves the document untouched.
void MemoryDB::place_event(const Event& event, const Event& target, bool after) {
    if (!event.get_id() || !target.get_id()) {
        return;
    }
    EventList all;
    // Sub-events stay out of this list because save_sort_order reaches them through their
    // container; listed here too, they would take a second number.
    for (auto& item : get_all_events()) {
        if (!item->is_subevent()) {
            all.push_back(std::move(item));
        }
    }
    bool changed = move_in_list(all, event, target, after);
    for (std::size_t i = 0; !changed && i < all.size(); ++i) {
        if (!all[i]->is_container()) {
            continue;
        }
        auto& container = static_cast<Container&>(*all[i]);
        const auto subevents = container.subevents();
        EventList list(subevents.begin(), subevents.end());
        if (move_in_list(list, event, target, after)) {
            std::vector<Subevent*> order;
            for (const auto& member : list) {
                // The cast holds because the list was filled from the container's own sub-events,
                // and the move only reorders it.
                order.push_back(static_cast<Subevent*>(member.get()));
            }
            // The container changed here is the very object held in all, so save_sort_order below
            // reads the new order from it.
            container.set_subevent_list(std::move(order));
            changed = true;
        }
    }
    if (changed) {
        // A move inside one container still renumbers the whole document, because the sort orders
        // run through all lists. When nothing moved, no transaction is opened.
        transact("Move event", [&](ValueUpdater&) { EventSorter().save_sort_order(all); });
    }
}

void MemoryDB::place_event_after_event(const Event& event, const Event& target) {
    place_event(event, target, true);
}

void MemoryDB::place_event_before_event(const Event& event, const Event& target) {
    place_event(event, target, false);
}

// Packs the events into as few rows as a first fit finds: each one, longest first, joins the first
// row where it overlaps no member. With A 0 to 10, B 2 to 8 and C 12 to 15, A opens a row, B
// overlaps it and opens a second, and C fits behind A. The sort orders become A 0, C 1, B 2.
// Milestones are dropped by length_sort and get no new number here.
void MemoryDB::compress() {
    transact("Compress events", [&](ValueUpdater&) {
        std::vector<EventList> rows;
        for (auto& event : EventSorter::length_sort(get_all_events())) {
            auto row = std::find_if(rows.begin(), rows.end(), [&](const EventList& members) {
                return std::none_of(members.begin(), members.end(),
                                    [&](const auto& member) { return member->overlaps(*event); });
            });
            if (row == rows.end()) {
                rows.emplace_back();
                // Growing the vector may move its rows and invalidate iterators, so the new row's
                // iterator is taken afterwards.
                row = rows.end() - 1;
            }
            row->push_back(std::move(event));
        }
        // One sorter serves all rows, so the numbers run on from row to row; a new one for each
        // row would start at 0 again.
        EventSorter sorter;
        for (const auto& row : rows) {
            sorter.save_sort_order(row);
        }
    });
}

// Copies the other document's events, with their sub-events and categories, into this one in a
// single transaction. The time types are compared before anything is written, so a mismatch throws
// with this document unchanged.
void MemoryDB::import_db(MemoryDB& other) {
    if (!(get_time_type() == other.get_time_type())) {
        throw ValueError("Import failed: time type does not match");
    }
    // Keyed by the category's id in the other document. Events that share a category there get the
    // same object here, and each category is looked up by name and copied at most once.
    std::map<Id, std::shared_ptr<Category>> imported;
    std::function<std::shared_ptr<Category>(const std::shared_ptr<Category>&)> import_category =
        [&](const std::shared_ptr<Category>& category) -> std::shared_ptr<Category> {
        if (!category) {
            return nullptr;
        }
        if (const auto done = imported.find(*category->get_id()); done != imported.end()) {
            return done->second;
        }
        // A category of the same name in this document is used as it stands, with its own parent;
        // only a missing one is copied.
        auto result = get_category_by_name(category->get_name());
        if (!result) {
            result = category->duplicate(token_);
            // The recursion brings in and saves the parent before the child is saved. It ends at a
            // category without a parent, for which the function returns nullptr.
            result->set_parent(import_category(category->get_parent()));
            result->save();
        }
        imported[*category->get_id()] = result;
        return result;
    };
    const EventList events = other.get_all_events();
    transact("Import events", [&](ValueUpdater&) {
        for (const auto& event : events) {
            // Sub-events are copied below together with their container, which their copies must
            // be attached to.
            if (event->is_subevent()) {
                continue;
            }
            auto copy = event->duplicate(token_);
            copy->set_category(import_category(event->get_category()));
            copy->save();
            if (!event->is_container()) {
                continue;
            }
            const auto container = std::static_pointer_cast<Container>(copy);
            for (const auto& subevent : static_cast<Container&>(*event).subevents()) {
                auto sub_copy = subevent->duplicate(token_);
                sub_copy->set_category(import_category(subevent->get_category()));
                // Attached to the copied container, not to the one in the other document, and only
                // after that copy was saved.
                sub_copy->set_container(container);
                sub_copy->save();
            }
        }
    });
}

// Measures between the first two ids and ignores further ones. Fewer than two ids, or an id that
// finds no event, gives no distance.
std::optional<Delta> MemoryDB::measure_distance_between_events(const std::vector<Id>& ids) {
    if (ids.size() < 2) {
        return std::nullopt;
    }
    return read([&](Query&) -> std::optional<Delta> {
        const auto first = find_event_with_id(ids[0]);
        const auto second = find_event_with_id(ids[1]);
        if (!first || !second) {
            return std::nullopt;
        }
        return first->distance_to(*second);
    });
}

std::string MemoryDB::get_distance_info(const std::vector<Id>& ids) {
    const auto distance = measure_distance_between_events(ids);
    if (!distance) {
        return tr("Events are overlapping or distance is 0");
    }
    return get_time_type().format_delta(*distance);
}

std::optional<std::pair<Time, Time>> MemoryDB::get_start_and_end_for_all_visible_events(
    const std::function<bool(const Event&)>& visible) {
    try {
        return read([&](Query&) -> std::optional<std::pair<Time, Time>> {
            const EventList events = get_all_events();
            if (std::none_of(events.begin(), events.end(),
                             [&](const auto& event) { return visible(*event); })) {
                return std::nullopt;
            }
            const auto first = get_first_event();
            const auto last = get_last_event();
            if (!first || !last) {
                return std::nullopt;
            }
            return std::pair<Time, Time>(first->get_start_time(), last->get_end_time());
        });
    } catch (const ValueError& error) {
        // A ValueError from the read ends here: it is shown when a user interface is set, and the
        // caller gets an empty result either way.
        if (ui_) {
            ui_->display_error_message(error.what());
        }
        return std::nullopt;
    }
}

}  // namespace chronark
