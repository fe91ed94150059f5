#include "canvas/data/memorydb/query.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "features/experimental/experimentalfeatures.h"

namespace chronark {

Query::Query(const MemoryDB& db, ImmutableDB state)
    : db_(db), state_(std::move(state)), arena_(std::make_shared<ItemArena>()) {}

template <typename T>
T* Query::cached(Id id) const {
    const auto it = cache_.find(id);
    return it == cache_.end() ? nullptr : dynamic_cast<T*>(it->second);
}

template <typename Record>
void Query::link_categories(Event& item, const Record& record) {
    const CategoryLinks links = category_links(record, state_.categories());
    if (links.primary) {
        item.set_category(get_category(*links.primary));
    }
    std::vector<std::shared_ptr<Category>> extra;
    for (const Id id : links.extra) {
        extra.push_back(get_category(id));
    }
    item.set_categories(extra);
}

std::shared_ptr<Category> Query::get_category(Id id) {
    if (auto* category = cached<Category>(id)) {
        return ItemArena::handle(category);
    }
    auto category = arena_->add<Category>(db_.token(), id, state_.categories()[id]);
    cache_[id] = category.get();
    if (const auto parent = category->record().parent_id) {
        category->set_parent(get_category(*parent));
    }
    return category;
}

void Query::expect_items(std::size_t count) {
    cache_.reserve(cache_.size() + count);
}

std::shared_ptr<Event> Query::get_event(Id id) {
    if (auto* event = cached<Event>(id)) {
        return ItemArena::handle(event);
    }
    const auto& record = state_.events()[id];
    if (record->container_id) {
        // The container makes all its sub-events, this one among them.
        get_container(*record->container_id);
        return ItemArena::handle(cached<Event>(id));
    }
    auto event = arena_->add<Event>(db_.token(), id, record);
    link_categories(*event, *record);
    cache_[id] = event.get();
    return event;
}

std::shared_ptr<const ContainerShape> Query::arrange(Id id) const {
    // The sub-events join a container of their own, one by one, and its strategy arranges
    // them; categories play no part in that.
    const auto scratch = std::make_shared<ItemArena>();
    auto container =
        scratch->add<Container>(db_.token(), id, Container::from_record(*state_.containers()[id]));
    for (const Id subevent_id : state_.cache().subevent_ids(id, state_.events())) {
        scratch->add<Subevent>(db_.token(), subevent_id, state_.events()[subevent_id])
            ->set_container(container);
    }
    auto shape = std::make_shared<ContainerShape>();
    shape->container = container->record_ptr();
    for (const Subevent* subevent : container->subevent_list()) {
        shape->subevents.push_back(
            {*subevent->get_id(), subevent->record_ptr(), subevent->get_locked()});
    }
    shape->sort_order = container->get_sort_order().value_or(0);
    return shape;
}

const ContainerShape& Query::container_shape(Id id) {
    const bool extended = EXTENDED_CONTAINER_STRATEGY().enabled();
    StateCache& cache = state_.cache();
    if (const ContainerShape* shape = cache.shape(id, extended)) {
        return *shape;
    }
    return cache.keep_shape(id, extended, arrange(id));
}

std::shared_ptr<Container> Query::get_container(Id id) {
    if (auto* container = cached<Container>(id)) {
        return ItemArena::handle(container);
    }
    const ContainerShape& shape = container_shape(id);
    auto container = arena_->add<Container>(db_.token(), id, shape.container);
    link_categories(*container, *state_.containers()[id]);
    cache_[id] = container.get();
    std::vector<Subevent*> subevents;
    subevents.reserve(shape.subevents.size());
    for (const auto& [subevent_id, record, locked] : shape.subevents) {
        auto* subevent = cached<Subevent>(subevent_id);
        if (subevent == nullptr) {
            subevent = arena_->add<Subevent>(db_.token(), subevent_id, record).get();
            link_categories(*subevent, *record);
            cache_[subevent_id] = subevent;
        }
        subevents.push_back(subevent);
    }
    container->attach_arranged(std::move(subevents));
    return container;
}

ArrangedContainer Query::arranged_container(Id id) {
    const ContainerShape& shape = container_shape(id);
    ArrangedContainer arranged{
        id, shape.sort_order, stored_period(shape.container->time_period), {}};
    arranged.subevents.reserve(shape.subevents.size());
    for (const auto& [subevent_id, record, locked] : shape.subevents) {
        arranged.subevents.push_back({subevent_id, stored_period(record->time_period), locked});
    }
    if (!arranged.subevents.empty()) {
        Time start = arranged.subevents.front().period.start_time();
        Time end = arranged.subevents.front().period.end_time();
        for (const auto& member : arranged.subevents) {
            start = std::min(start, member.period.start_time());
            end = std::max(end, member.period.end_time());
        }
        arranged.period = TimePeriod(start, end);
    }
    return arranged;
}

const std::vector<Id>& Query::containers_in_order() {
    const bool extended = EXTENDED_CONTAINER_STRATEGY().enabled();
    if (const auto* ids = state_.cache().containers_in_order(extended)) {
        return *ids;
    }
    std::vector<std::pair<std::int64_t, Id>> ordered;
    ordered.reserve(state_.containers().size());
    std::size_t subevents = 0;
    for (const auto& [id, record] : state_.containers()) {
        const ContainerShape& shape = container_shape(id);
        ordered.emplace_back(shape.sort_order, id);
        subevents += shape.subevents.size();
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Id> ids;
    ids.reserve(ordered.size());
    for (const auto& [order, id] : ordered) {
        ids.push_back(id);
    }
    return state_.cache().keep_containers_in_order(extended, std::move(ids), subevents);
}

std::shared_ptr<Milestone> Query::get_milestone(Id id) {
    if (auto* milestone = cached<Milestone>(id)) {
        return ItemArena::handle(milestone);
    }
    const auto& record = state_.milestones()[id];
    auto milestone = arena_->add<Milestone>(db_.token(), id, Milestone::from_record(*record));
    link_categories(*milestone, *record);
    cache_[id] = milestone.get();
    return milestone;
}

std::shared_ptr<Era> Query::get_era(Id id) {
    if (auto* era = cached<Era>(id)) {
        return ItemArena::handle(era);
    }
    auto era = arena_->add<Era>(db_.token(), id, state_.eras()[id]);
    cache_[id] = era.get();
    return era;
}

}  // namespace chronark
