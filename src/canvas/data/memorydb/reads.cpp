// The reads of MemoryDB: which item objects a read hands out, in which order.
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/eras.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/memorydb/query.h"
#include "canvas/data/milestone.h"
#include "canvas/data/statecache.h"
#include "canvas/data/subevent.h"
#include "canvas/data/textutils.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <string>

namespace chronark {

namespace {

// An event with its sort order and the record the read's state holds under its id.
struct OrderedEvent {
    // An event stored without a sort order counts as 0 here, so it goes after negative orders and
    // ties with a stored 0.
    std::int64_t sort_order;
    Id id;
    // Points at the handle inside the store's own entry, so collecting events copies no shared
    // pointer. It holds only as long as the state being read.
    const std::shared_ptr<const ImmutableEvent>* record;
};

// Events with their sort orders, and how many of them are not sub-events.
struct OrderedIds {
    std::vector<OrderedEvent> ids;
    // Announced to the query before any object is made, so that events with a container are not
    // counted twice: their container makes them.
    std::size_t plain = 0;

    // The entry must be the store's own, not a copy, because the address of its record is kept.
    void add(const EventsMap::Entry& entry) {
        const auto& [id, record] = entry;
        ids.push_back({record->sort_order.value_or(0), id, &record});
        plain += record->container_id ? 0 : 1;
    }
};

// The milestones, then every container and the events merged by sort order: containers first
// at equal orders, each kind in store order. Milestones come in store order, the events with
// their sort orders by sort order, in store order within equal ones.
EventsAnswer sorted_events_in_drawing_order(Query& query, const std::vector<Id>& milestone_ids,
                                            const OrderedIds& ordered_ids) {
    const auto& events = ordered_ids.ids;
    std::vector<Event*> result;
    const OrderedContainers& ordered = query.containers_in_order();
    result.reserve(milestone_ids.size() + ordered.entries.size() + events.size());
    query.expect_items(milestone_ids.size());
    // The containers make the objects of their sub-events.
    query.expect_events(ordered_ids.plain);
    for (const Id id : milestone_ids) {
        result.push_back(query.get_milestone(id).get());
    }
    // Containers first, so that the sub-events among the events join the containers made.
    // The few events go between runs of the many containers, which are in order already.
    const std::span<Container* const> containers = query.all_containers();
    const auto& entries = ordered.entries;
    // Index of the first container not yet placed. It is found in the ordered entries but used in
    // the list of objects, so both must list the same containers in the same order.
    std::ptrdiff_t next = 0;
    const auto add_containers_until = [&](std::ptrdiff_t end) {
        // Adds the containers from next up to, but not including, end; nothing when the two are
        // equal.
        result.insert(result.end(), containers.begin() + next, containers.begin() + end);
        next = end;
    };
    for (const auto& [order, id, record] : events) {
        // Finds the first container whose order is greater than the event's, so containers with an
        // equal order go before it. With containers at 1, 3, 3, 7 and events at 3 and 5, the first
        // event comes after three containers, the second adds none, and the container at 7 is left
        // for the end. The search may start at next only because the events come with rising
        // orders.
        add_containers_until(std::partition_point(entries.begin() + next, entries.end(),
                                                  [order = order](const auto& entry) {
                                                      return entry.sort_order <= order;
                                                  }) -
                             entries.begin());
        result.push_back(query.event_object(id, *record));
    }
    // Places the containers above the last event's order, or all of them when there are no events.
    add_containers_until(std::ssize(containers));
    // The read made them all in its group: one handle to it serves each.
    return {query.group(), std::move(result)};
}

// The same with the events in store order. Sort orders mostly grow with the store order
// already: events get the next one when they are made.
EventsAnswer events_in_drawing_order(Query& query, const std::vector<Id>& milestone_ids,
                                     OrderedIds events) {
    const auto by_sort_order = [](const OrderedEvent& a, const OrderedEvent& b) {
        return a.sort_order < b.sort_order;
    };
    // The check costs one pass and spares the sort in the usual case. The sort must be stable, as
    // equal orders have to stay in store order.
    if (!std::is_sorted(events.ids.begin(), events.ids.end(), by_sort_order)) {
        std::stable_sort(events.ids.begin(), events.ids.end(), by_sort_order);
    }
    return sorted_events_in_drawing_order(query, milestone_ids, events);
}

// The entries of the records whose periods touch the period, in store order. A few places
// are sorted; many are marked, one bit for each place of the store, and read in order.
template <typename Record>
std::vector<const typename RecordsById<Record>::Entry*> touching_in_store_order(
    const PeriodIndex<Record>& index, const RecordsById<Record>& records,
    const TimePeriod& period) {
    // Places in the store, counted from 1.
    std::vector<std::uint64_t> positions;
    // The index calls back in order of start time, so the places arrive in no useful order and are
    // put right below.
    index.for_each_touching(period, [&](Id id, const auto&) {
        const std::uint64_t position = records.position(id);
        // Place 0 means that the store has no such id. Index and store are then out of step, and
        // the read stops instead of leaving the item out.
        if (position == 0) {
            throw KeyError("Key not in dictionary: " + std::to_string(id));
        }
        positions.push_back(position);
    });
    // One word marks 64 places. A last place of 130 gives 3 words, and an empty store still gives
    // 1.
    const std::size_t words = records.last_position() / 64 + 1;
    // Sorting pays only when the places are fewer than an eighth of the words that would have to
    // be scanned. With a last place of 64000 there are 1001 words: 125 places are sorted, 126 are
    // marked.
    if (positions.size() * 8 < words) {
        std::sort(positions.begin(), positions.end());
    } else {
        std::vector<std::uint64_t> marks(words);
        for (const std::uint64_t position : positions) {
            // Place 1 is bit 0 of word 0, and place 65 is bit 0 of word 1.
            marks[(position - 1) / 64] |= std::uint64_t{1} << ((position - 1) % 64);
        }
        positions.clear();
        for (std::size_t word = 0; word < words; ++word) {
            // Takes the lowest set bit and then clears it, so the places come out rising. Bits 0
            // and 2 of word 1 give back places 65 and 67.
            for (std::uint64_t bits = marks[word]; bits != 0; bits &= bits - 1) {
                positions.push_back(word * 64 + std::countr_zero(bits) + 1);
            }
        }
    }
    std::vector<const typename RecordsById<Record>::Entry*> found;
    found.reserve(positions.size());
    for (const std::uint64_t position : positions) {
        // The pointers lead into the store's own entries, which the caller's state has to keep
        // alive.
        found.push_back(&records.at_position(position));
    }
    return found;
}

}  // namespace

// The period narrows only the milestones and the events, each through its own index. The merge
// adds every container, whether it touches the period or not, so a caller that wants only touching
// ones must filter them itself.
EventsAnswer MemoryDB::get_events(const TimePeriod& period) {
    return read([&](Query& query) {
        const ImmutableDB& state = query.state();
        StateCache& cache = state.cache();
        std::vector<Id> milestones;
        for (const auto* entry : touching_in_store_order(cache.milestones_index(state.milestones()),
                                                         state.milestones(), period)) {
            milestones.push_back(entry->first);
        }
        // The index keeps a record until its period changes: the sort order and the
        // container are the store's.
        const auto touching =
            touching_in_store_order(cache.events_index(state.events()), state.events(), period);
        OrderedIds events;
        events.ids.reserve(touching.size());
        for (const auto* entry : touching) {
            events.add(*entry);
        }
        return events_in_drawing_order(query, milestones, std::move(events));
    });
}

// Takes the same path as get_events, but fills the lists from the whole store without an index. At
// the end the answer, which shares one handle to its group, is turned into a separate handle for
// each item.
std::vector<std::shared_ptr<Event>> MemoryDB::get_all_events() {
    return read([&](Query& query) {
        const ImmutableDB& state = query.state();
        std::vector<Id> milestones;
        milestones.reserve(state.milestones().size());
        for (const auto& [id, record] : state.milestones()) {
            milestones.push_back(id);
        }
        OrderedIds events;
        events.ids.reserve(state.events().size());
        for (const auto& entry : state.events()) {
            events.add(entry);
        }
        return events_in_drawing_order(query, milestones, std::move(events)).handles();
    });
}

// Milestones come in store order, not by time or sort order.
std::vector<std::shared_ptr<Milestone>> MemoryDB::all_milestones() {
    return read([&](Query& query) {
        std::vector<std::shared_ptr<Milestone>> result;
        for (const auto& [id, record] : query.state().milestones()) {
            result.push_back(query.get_milestone(id));
        }
        return result;
    });
}

// Scans every stored event, as the answer is not kept anywhere. Events without a period are passed
// over, and containers and milestones are not looked at. The result is null when no event has a
// period.
std::shared_ptr<Event> MemoryDB::get_first_event() {
    return read([&](Query& query) -> std::shared_ptr<Event> {
        std::optional<Id> first;
        const Time* earliest = nullptr;
        for (const auto& [id, record] : query.state().events()) {
            // The strict comparison keeps the first event in store order when several start at the
            // same time.
            if (record->time_period &&
                (earliest == nullptr || record->time_period->start_time() < *earliest)) {
                earliest = &record->time_period->start_time();
                first = id;
            }
        }
        return first ? query.get_event(*first) : nullptr;
    });
}

// Goes by the latest end, not the latest start: of the periods 1 to 10 and 5 to 8, the first one
// wins. Ties, missing periods and an empty store are handled as in get_first_event.
std::shared_ptr<Event> MemoryDB::get_last_event() {
    return read([&](Query& query) -> std::shared_ptr<Event> {
        std::optional<Id> last;
        const Time* latest = nullptr;
        for (const auto& [id, record] : query.state().events()) {
            if (record->time_period &&
                (latest == nullptr || record->time_period->end_time() > *latest)) {
                latest = &record->time_period->end_time();
                last = id;
            }
        }
        return last ? query.get_event(*last) : nullptr;
    });
}

// The query of this read goes unused, because get_all_events opens a read inside it. Containers
// and milestones are therefore searched too. Text and description are folded the same way as the
// needle, and a needle that folds to nothing matches every item.
std::vector<std::shared_ptr<Event>> MemoryDB::search(std::string_view text) {
    return read([&](Query&) {
        const std::string needle = unicode_fold(text);
        std::vector<std::pair<Time, std::shared_ptr<Event>>> matches;
        for (auto& event : get_all_events()) {
            const std::string haystack =
                unicode_fold(event->get_text() + event->get_description().value_or(""));
            if (haystack.find(needle) != std::string::npos) {
                // The event is moved only inside emplace_back, after mean_time() has been called
                // on it, so the order of the arguments does no harm.
                matches.emplace_back(event->mean_time(), std::move(event));
            }
        }
        // Items with the same mean time keep the drawing order in which get_all_events gave them.
        std::stable_sort(matches.begin(), matches.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::shared_ptr<Event>> result;
        for (auto& [time, event] : matches) {
            result.push_back(std::move(event));
        }
        return result;
    });
}

std::vector<std::shared_ptr<Category>> MemoryDB::get_categories() {
    return read([&](Query& query) {
        std::vector<std::shared_ptr<Category>> result;
        for (const auto& [id, record] : query.state().categories()) {
            result.push_back(query.get_category(id));
        }
        return result;
    });
}

std::vector<std::shared_ptr<Container>> MemoryDB::get_containers() {
    return read([&](Query& query) {
        std::vector<std::shared_ptr<Container>> result;
        for (const auto& [id, record] : query.state().containers()) {
            result.push_back(query.get_container(id));
        }
        return result;
    });
}

// Pairs each container's id with its shape, in store order, without asking for the container
// objects.
std::vector<ShapedContainer> MemoryDB::get_container_shapes() {
    return read([&](Query& query) {
        std::vector<ShapedContainer> result;
        result.reserve(query.state().containers().size());
        for (const auto& [id, record] : query.state().containers()) {
            result.push_back({id, query.container_shape(id)});
        }
        return result;
    });
}

// Compares names exactly, with no folding as in search. The first match in store order wins, and
// null means that no category has the name.
std::shared_ptr<Category> MemoryDB::get_category_by_name(std::string_view name) {
    return read([&](Query& query) -> std::shared_ptr<Category> {
        for (const auto& [id, record] : query.state().categories()) {
            if (record->name == name) {
                return query.get_category(id);
            }
        }
        return nullptr;
    });
}

std::shared_ptr<Category> MemoryDB::get_category_by_id(Id id) {
    return read([&](Query& query) -> std::shared_ptr<Category> {
        // Looks first, so that an unknown id gives null and get_category is asked only for ids the
        // state holds.
        return query.state().categories().contains(id) ? query.get_category(id) : nullptr;
    });
}

// Tries events, then containers, then milestones, and returns the first kind that knows the id.
// Categories and eras are not tried, so their ids give null unless one of the three kinds uses
// them too.
std::shared_ptr<Event> MemoryDB::find_event_with_id(Id id) {
    return read([&](Query& query) -> std::shared_ptr<Event> {
        if (query.event_exists(id)) {
            return query.get_event(id);
        }
        if (query.container_exists(id)) {
            return query.get_container(id);
        }
        if (query.milestone_exists(id)) {
            return query.get_milestone(id);
        }
        return nullptr;
    });
}

// Unknown ids are skipped and repeated ones answered again, so results do not line up with the ids
// by index. With 99 unknown, the ids 4, 99, 4 give two items.
std::vector<std::shared_ptr<Event>> MemoryDB::find_event_with_ids(const std::vector<Id>& ids) {
    return read([&](Query&) {
        std::vector<std::shared_ptr<Event>> result;
        for (const Id id : ids) {
            if (auto event = find_event_with_id(id)) {
                result.push_back(std::move(event));
            }
        }
        return result;
    });
}

namespace {

// Hands out the eras in store order; any further ordering is left to Eras.
std::vector<std::shared_ptr<Era>> all_eras(Query& query) {
    std::vector<std::shared_ptr<Era>> result;
    for (const auto& [id, record] : query.state().eras()) {
        result.push_back(query.get_era(id));
    }
    return result;
}

}  // namespace

std::vector<std::shared_ptr<Era>> MemoryDB::get_all_eras() {
    // Eras gets the current time as a function that asks this document, not as a fixed value. The
    // Eras object lives only for this call.
    return read(
        [&](Query& query) { return Eras([this] { return now(); }, all_eras(query)).get_all(); });
}

std::vector<std::shared_ptr<Era>> MemoryDB::get_all_periods() {
    return read([&](Query& query) {
        return Eras([this] { return now(); }, all_eras(query)).get_all_periods();
    });
}

}  // namespace chronark
