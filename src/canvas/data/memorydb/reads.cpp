// The reads of MemoryDB: which item objects a read hands out, in which order.
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/eras.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/memorydb/query.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "canvas/data/textutils.h"

#include <algorithm>

namespace chronark {

namespace {

// The milestones, then containers and events (those the test accepts) by sort order; a
// stable sort, so containers come first at equal orders and each kind keeps store order.
template <typename Accept>
std::vector<std::shared_ptr<Event>> events_in_drawing_order(Query& query, Accept&& accept) {
    std::vector<std::shared_ptr<Event>> result;
    for (const auto& [id, record] : query.state().milestones()) {
        if (accept(record->time_period)) {
            result.push_back(query.get_milestone(id));
        }
    }
    std::vector<std::pair<std::int64_t, std::shared_ptr<Event>>> ordered;
    for (const auto& [id, record] : query.state().containers()) {
        auto container = query.get_container(id);
        ordered.emplace_back(container->get_sort_order().value_or(0), std::move(container));
    }
    for (const auto& [id, record] : query.state().events()) {
        if (accept(record->time_period)) {
            ordered.emplace_back(record->sort_order.value_or(0), query.get_event(id));
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, event] : ordered) {
        result.push_back(std::move(event));
    }
    return result;
}

}  // namespace

std::vector<std::shared_ptr<Event>> MemoryDB::get_events(const TimePeriod& period) {
    return read([&](Query& query) {
        return events_in_drawing_order(query, [&](const std::optional<TimePeriod>& stored) {
            return stored && stored->inside_period(period);
        });
    });
}

std::vector<std::shared_ptr<Event>> MemoryDB::get_all_events() {
    return read([&](Query& query) {
        return events_in_drawing_order(query,
                                       [](const std::optional<TimePeriod>&) { return true; });
    });
}

std::vector<std::shared_ptr<Milestone>> MemoryDB::all_milestones() {
    return read([&](Query& query) {
        std::vector<std::shared_ptr<Milestone>> result;
        for (const auto& [id, record] : query.state().milestones()) {
            result.push_back(query.get_milestone(id));
        }
        return result;
    });
}

std::shared_ptr<Event> MemoryDB::get_first_event() {
    return read([&](Query& query) -> std::shared_ptr<Event> {
        std::optional<Id> first;
        const Time* earliest = nullptr;
        for (const auto& [id, record] : query.state().events()) {
            if (record->time_period &&
                (earliest == nullptr || record->time_period->start_time() < *earliest)) {
                earliest = &record->time_period->start_time();
                first = id;
            }
        }
        return first ? query.get_event(*first) : nullptr;
    });
}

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

std::vector<std::shared_ptr<Event>> MemoryDB::search(std::string_view text) {
    return read([&](Query&) {
        const std::string needle = unicode_fold(text);
        std::vector<std::pair<Time, std::shared_ptr<Event>>> matches;
        for (auto& event : get_all_events()) {
            const std::string haystack =
                unicode_fold(event->get_text() + event->get_description().value_or(""));
            if (haystack.find(needle) != std::string::npos) {
                matches.emplace_back(event->mean_time(), std::move(event));
            }
        }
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
        return query.state().categories().contains(id) ? query.get_category(id) : nullptr;
    });
}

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

std::vector<std::shared_ptr<Era>> all_eras(Query& query) {
    std::vector<std::shared_ptr<Era>> result;
    for (const auto& [id, record] : query.state().eras()) {
        result.push_back(query.get_era(id));
    }
    return result;
}

}  // namespace

std::vector<std::shared_ptr<Era>> MemoryDB::get_all_eras() {
    return read(
        [&](Query& query) { return Eras([this] { return now(); }, all_eras(query)).get_all(); });
}

std::vector<std::shared_ptr<Era>> MemoryDB::get_all_periods() {
    return read([&](Query& query) {
        return Eras([this] { return now(); }, all_eras(query)).get_all_periods();
    });
}

}  // namespace chronark
