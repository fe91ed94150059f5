#pragma once

#include "canvas/data/immutable.h"
#include "canvas/data/periodindex.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace chronark {

// A container as every read of one state shows it: its event-shaped record, and its
// sub-events in list order, each with the record its item holds once the container's
// strategy has arranged them.
struct ContainerShape {
    struct Member {
        Id id;
        std::shared_ptr<const ImmutableEvent> record;
        // What the sub-event's item answers.
        bool locked;
    };
    std::shared_ptr<const ImmutableEvent> container;
    std::vector<Member> subevents;
    // The container item's sort order.
    std::int64_t sort_order = 0;

    // The container item's period: the span of its sub-events, else its stored one.
    TimePeriod period(const TimePeriod& stored) const;
    // The same period's start and end, held by the records.
    std::pair<const Time&, const Time&> span(const TimePeriod& stored) const;
};

// A container and its shape in one state.
struct ShapedContainer {
    Id id;
    std::shared_ptr<const ContainerShape> shape;
};

// Every container of a state by its item's sort order (store order on ties), each with its
// shape, and where each id stands in that order. A container whose only category is its
// primary one names it by its place in the list of those categories, so that a read links
// it without looking it up.
struct OrderedContainers {
    struct Entry {
        Id id;
        std::shared_ptr<const ContainerShape> shape;
        // The shape's, at hand for the merge with the events.
        std::int64_t sort_order = 0;
        // One more than the place of the only category in the list; 0 when the container
        // has none or more than one.
        std::uint32_t only_category = 0;
    };
    std::vector<Entry> entries;
    std::unordered_map<Id, std::size_t> place;
    std::vector<Id> categories;
    // The places of the entries with more than one category.
    std::vector<std::size_t> several;

    explicit OrderedContainers(std::vector<Entry> ordered);
};

// What the reads of one state of the store work out from its records, built on first use
// and kept with the state: the sub-events of each container, the containers' shapes and
// drawing order, and the period indexes of events and milestones. The copies of a state
// share it; a change of the store hands the new state a copy that the change keeps up to
// date (sharing all it leaves alone), so no state ever sees another's records.
class StateCache {
  public:
    // The ids of the container's sub-events in store order.
    const std::vector<Id>& subevent_ids(Id container, const EventsMap& events);
    // The shapes depend on the container strategy, so they are kept for one strategy. A
    // shape handed out stays valid when the cache forgets it.
    std::shared_ptr<const ContainerShape> shape(Id container, bool extended);
    void keep_shape(Id container, bool extended, std::shared_ptr<const ContainerShape> shape);
    // Every container in drawing order, kept for one strategy as the shapes are. What was
    // handed out stays valid when the cache forgets it.
    std::shared_ptr<const OrderedContainers> containers_in_order(bool extended) const;
    void keep_containers_in_order(bool extended, std::shared_ptr<const OrderedContainers> ordered);
    const PeriodIndex<ImmutableEvent>& events_index(const EventsMap& events);
    const PeriodIndex<ImmutableMilestone>& milestones_index(const MilestonesMap& milestones);

    // The changes of the store, told to the new state's cache.
    void event_replaced(Id id, const std::shared_ptr<const ImmutableEvent>& old_record,
                        const std::shared_ptr<const ImmutableEvent>& new_record,
                        const EventsMap& events);
    void milestone_replaced(Id id, const std::shared_ptr<const ImmutableMilestone>& old_record,
                            const std::shared_ptr<const ImmutableMilestone>& new_record);
    // The container's own record changed, or it is new.
    void container_saved(Id id) { forget_shape(id); }
    // The container is gone and its sub-events are plain events now.
    void container_removed(Id id);
    // Records of sub-events changed without changing periods or containers.
    void forget_shapes();

  private:
    using IdList = std::shared_ptr<const std::vector<Id>>;

    void forget_shape(const std::optional<Id>& container);

    std::optional<ImmutableDict<Id, IdList>> members_;
    ImmutableDict<Id, std::shared_ptr<const ContainerShape>> shapes_;
    bool shapes_extended_ = false;
    std::shared_ptr<const OrderedContainers> containers_in_order_;
    std::optional<PeriodIndex<ImmutableEvent>> events_index_;
    std::optional<PeriodIndex<ImmutableMilestone>> milestones_index_;
};

}  // namespace chronark
