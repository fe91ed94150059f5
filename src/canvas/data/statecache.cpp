/*
 * Keeps what can be worked out from one state of the document, so that reads need not do it again:
 * sub-events by container, container shapes, containers in drawing order and period indexes.
 * Member lists and indexes are built on first use and then carried along by the replace and remove
 * calls. Shapes and the ordered containers are handed in by the caller and dropped when something
 * they rest on changes. Both belong to one value of the extended flag at a time.
 */
#include "canvas/data/statecache.h"

#include <algorithm>
#include <unordered_map>

namespace chronark {

TimePeriod ContainerShape::period(const TimePeriod& stored) const {
    const auto [start, end] = span(stored);
    return TimePeriod(start, end);
}

// With sub-events the stored period is ignored: members at 3 to 5 and 1 to 4 give 1 to 5. The
// result refers to times inside the stored period or the members' records and must not outlive
// them.
std::pair<const Time&, const Time&> ContainerShape::span(const TimePeriod& stored) const {
    if (subevents.empty()) {
        return {stored.start_time(), stored.end_time()};
    }
    const TimePeriod& first = stored_period(subevents.front().record->time_period);
    const Time* start = &first.start_time();
    const Time* end = &first.end_time();
    for (const auto& member : subevents) {
        const TimePeriod& period = stored_period(member.record->time_period);
        if (period.start_time() < *start) {
            start = &period.start_time();
        }
        if (*end < period.end_time()) {
            end = &period.end_time();
        }
    }
    return {*start, *end};
}

const std::vector<Id>& StateCache::subevent_ids(Id container, const EventsMap& events) {
    // One pass over all events groups them, so each list is in store order. event_replaced keeps
    // that order afterwards.
    if (!members_) {
        std::unordered_map<Id, std::vector<Id>> grouped;
        for (const auto& [id, record] : events) {
            if (record->container_id) {
                grouped[*record->container_id].push_back(id);
            }
        }
        ImmutableDict<Id, IdList> members;
        for (auto& [owner, ids] : grouped) {
            members = std::move(members).update(
                owner, std::make_shared<const std::vector<Id>>(std::move(ids)));
        }
        members_ = std::move(members);
    }
    // Static, so that the reference returned for a container without sub-events stays valid after
    // the call.
    static const std::vector<Id> kNone;
    const IdList* ids = members_->find(container);
    return ids != nullptr ? **ids : kNone;
}

// Asking with the other flag value empties the cache, as shapes of the two kinds must not mix.
// Null means that nothing is kept: the caller works the shape out and hands it to keep_shape.
std::shared_ptr<const ContainerShape> StateCache::shape(Id container, bool extended) {
    if (extended != shapes_extended_) {
        forget_shapes();
        shapes_extended_ = extended;
    }
    const auto* shape = shapes_.find(container);
    return shape != nullptr ? *shape : nullptr;
}

void StateCache::keep_shape(Id container, bool extended,
                            std::shared_ptr<const ContainerShape> shape) {
    if (extended != shapes_extended_) {
        forget_shapes();
        shapes_extended_ = extended;
    }
    shapes_ = std::move(shapes_).update(container, std::move(shape));
}

OrderedContainers::OrderedContainers(std::vector<Entry> ordered) : entries(std::move(ordered)) {
    place.reserve(entries.size());
    std::unordered_map<Id, std::uint32_t> category_places;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        place.emplace(entry.id, i);
        entry.sort_order = entry.shape->sort_order;
        const ImmutableEvent& record = *entry.shape->container;
        if (!record.category_ids.empty()) {
            several.push_back(i);
        } else if (record.category_id) {
            // Categories are numbered from 1 in order of first appearance, one more than their
            // index in categories. Containers with categories 5, 9, 5 get 1, 2, 1. Those with a
            // list of categories go into several instead and get no number here.
            const auto [it, added] = category_places.try_emplace(
                *record.category_id, static_cast<std::uint32_t>(categories.size() + 1));
            if (added) {
                categories.push_back(*record.category_id);
            }
            entry.only_category = it->second;
        }
    }
}

std::shared_ptr<const OrderedContainers> StateCache::containers_in_order(bool extended) const {
    // Unlike shape, a mismatch of the flag only gives null and drops nothing.
    return extended == shapes_extended_ ? containers_in_order_ : nullptr;
}

void StateCache::keep_containers_in_order(bool extended,
                                          std::shared_ptr<const OrderedContainers> ordered) {
    if (extended != shapes_extended_) {
        forget_shapes();
        shapes_extended_ = extended;
    }
    containers_in_order_ = std::move(ordered);
}

const PeriodIndex<ImmutableEvent>& StateCache::events_index(const EventsMap& events) {
    if (!events_index_) {
        events_index_ = PeriodIndex<ImmutableEvent>::build(events);
    }
    return *events_index_;
}

const PeriodIndex<ImmutableMilestone>& StateCache::milestones_index(
    const MilestonesMap& milestones) {
    if (!milestones_index_) {
        milestones_index_ = PeriodIndex<ImmutableMilestone>::build(milestones);
    }
    return *milestones_index_;
}

// The events must already hold the new record under its id, because its place in them decides
// where it goes in the member list.
void StateCache::event_replaced(Id id, const std::shared_ptr<const ImmutableEvent>& old_record,
                                const std::shared_ptr<const ImmutableEvent>& new_record,
                                const EventsMap& events) {
    const std::optional<Id> old_container = old_record ? old_record->container_id : std::nullopt;
    const std::optional<Id> new_container = new_record ? new_record->container_id : std::nullopt;
    if (members_ && old_container != new_container) {
        if (old_container) {
            // Relies on the old container still having a list, which the grouping or an earlier
            // move made. The list is copied, changed and stored anew, since the kept ones are
            // const and may be shared. It stays even when it becomes empty.
            auto ids = **members_->find(*old_container);
            std::erase(ids, id);
            members_ = std::move(*members_).update(
                *old_container, std::make_shared<const std::vector<Id>>(std::move(ids)));
        }
        if (new_container) {
            const IdList* found = members_->find(*new_container);
            std::vector<Id> ids = found != nullptr ? **found : std::vector<Id>{};
            const std::uint64_t place = events.position(id);
            // Inserts before the first member with a later place: among members at places 2, 5 and
            // 9, an event at place 6 goes before the last.
            ids.insert(std::find_if(ids.begin(), ids.end(),
                                    [&](Id other) { return events.position(other) > place; }),
                       id);
            members_ = std::move(*members_).update(
                *new_container, std::make_shared<const std::vector<Id>>(std::move(ids)));
        }
    }
    // Done even when the container stays the same, because its shape is made from the records of
    // its sub-events.
    forget_shape(old_container);
    forget_shape(new_container);
    // With an unchanged period the index keeps the old record, which spares the rebuilt path. A
    // new or deleted event has only one record and so is never skipped.
    const bool same_period =
        old_record && new_record && old_record->time_period == new_record->time_period;
    if (events_index_ && !same_period) {
        events_index_ = events_index_->replace(id, old_record, new_record);
    }
}

void StateCache::milestone_replaced(Id id,
                                    const std::shared_ptr<const ImmutableMilestone>& old_record,
                                    const std::shared_ptr<const ImmutableMilestone>& new_record) {
    const bool same_period =
        old_record && new_record && old_record->time_period == new_record->time_period;
    if (milestones_index_ && !same_period) {
        milestones_index_ = milestones_index_->replace(id, old_record, new_record);
    }
}

void StateCache::container_removed(Id id) {
    if (members_ && members_->contains(id)) {
        members_ = std::move(*members_).remove(id);
    }
    // Needed besides dropping the member list, since the shape is kept separately under the same
    // id.
    forget_shape(id);
    containers_in_order_.reset();
}

void StateCache::forget_shapes() {
    shapes_ = {};
    containers_in_order_.reset();
}

void StateCache::forget_shape(const std::optional<Id>& container) {
    if (!container) {
        return;
    }
    if (shapes_.contains(*container)) {
        shapes_ = std::move(shapes_).remove(*container);
    }
    // Dropped even if no shape was kept, because the ordered containers hold shapes of their own.
    containers_in_order_.reset();
}

}  // namespace chronark
