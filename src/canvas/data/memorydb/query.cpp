#include "canvas/data/memorydb/query.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "features/experimental/experimentalfeatures.h"

namespace chronark {

ReadItems::ReadItems(DbToken token, ImmutableDB state)
    : token_(std::move(token)), state_(std::move(state)) {}

Category* ReadItems::category(Id id, ItemArena& group) {
    if (auto* category = cached<Category>(id)) {
        return category;
    }
    auto category = group.add<Category>(token_, id, state_.categories()[id]);
    remember(id, category.get());
    if (const auto parent = category->record().parent_id) {
        category->set_parent(ItemArena::handle(this->category(*parent, group)));
    }
    return category.get();
}

template <typename Record>
void ReadItems::link_categories(Event& item, const Record& record, ItemArena& group) {
    if (record.category_ids.empty()) {
        if (record.category_id) {
            item.set_category(ItemArena::handle(category(*record.category_id, group)));
        }
        return;
    }
    const CategoryLinks links = category_links(record, state_.categories());
    if (links.primary) {
        item.set_category(ItemArena::handle(category(*links.primary, group)));
    }
    if (links.extra.empty()) {
        return;
    }
    std::vector<std::shared_ptr<Category>> extra;
    extra.reserve(links.extra.size());
    for (const Id id : links.extra) {
        extra.push_back(ItemArena::handle(category(id, group)));
    }
    item.set_categories(extra);
}

std::vector<Subevent*> ReadItems::make_subevents(const Container& container,
                                                 const ContainerShape& shape) {
    ItemArena& group = ItemArena::group_of(container);
    std::vector<Subevent*> subevents;
    subevents.reserve(shape.subevents.size());
    for (const auto& [id, record, locked] : shape.subevents) {
        auto* subevent = cached<Subevent>(id);
        if (subevent == nullptr) {
            subevent = group.add<Subevent>(token_, id, record, container.extended()).get();
            link_categories(*subevent, *record, group);
            remember(id, subevent);
        }
        subevents.push_back(subevent);
    }
    return subevents;
}

Query::Query(const MemoryDB& db, ImmutableDB state)
    : items_(std::make_shared<ReadItems>(db.token(), std::move(state))),
      arena_(std::make_shared<ItemArena>()) {}

std::shared_ptr<Category> Query::get_category(Id id) {
    return ItemArena::handle(items_->category(id, *arena_));
}

std::shared_ptr<Event> Query::get_event(Id id) {
    if (auto* event = items_->cached<Event>(id)) {
        return ItemArena::handle(event);
    }
    const auto& record = state().events()[id];
    if (record->container_id) {
        // The container makes all its sub-events, this one among them.
        get_container(*record->container_id)->subevent_list();
        return ItemArena::handle(items_->cached<Event>(id));
    }
    auto event = arena_->add<Event>(items_->token(), id, record);
    items_->link_categories(*event, *record, *arena_);
    items_->remember(id, event.get());
    return event;
}

std::shared_ptr<const ContainerShape> Query::arrange(Id id) const {
    // The sub-events join a container of their own, one by one, and its strategy arranges
    // them; categories play no part in that.
    const auto scratch = std::make_shared<ItemArena>();
    const DbToken& token = items_->token();
    auto container =
        scratch->add<Container>(token, id, Container::from_record(*state().containers()[id]));
    for (const Id subevent_id : state().cache().subevent_ids(id, state().events())) {
        scratch->add<Subevent>(token, subevent_id, state().events()[subevent_id])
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

std::shared_ptr<const ContainerShape> Query::container_shape(Id id) {
    const bool extended = EXTENDED_CONTAINER_STRATEGY().enabled();
    StateCache& cache = state().cache();
    if (auto shape = cache.shape(id, extended)) {
        return shape;
    }
    auto shape = arrange(id);
    cache.keep_shape(id, extended, shape);
    return shape;
}

std::shared_ptr<Container> Query::get_container(Id id) {
    if (auto* container = items_->cached<Container>(id)) {
        return ItemArena::handle(container);
    }
    auto shape = container_shape(id);
    auto container = arena_->add<Container>(items_->token(), id, shape->container);
    items_->link_categories(*container, *state().containers()[id], *arena_);
    items_->remember(id, container.get());
    container->attach_later(items_, std::move(shape));
    return container;
}

ArrangedContainer Query::arranged_container(Id id) {
    const auto shape = container_shape(id);
    ArrangedContainer arranged{
        id, shape->sort_order, shape->period(stored_period(shape->container->time_period)), {}};
    arranged.subevents.reserve(shape->subevents.size());
    for (const auto& [subevent_id, record, locked] : shape->subevents) {
        arranged.subevents.push_back({subevent_id, stored_period(record->time_period), locked});
    }
    return arranged;
}

const std::vector<Id>& Query::containers_in_order() {
    const bool extended = EXTENDED_CONTAINER_STRATEGY().enabled();
    if (const auto* ids = state().cache().containers_in_order(extended)) {
        return *ids;
    }
    std::vector<std::pair<std::int64_t, Id>> ordered;
    ordered.reserve(state().containers().size());
    for (const auto& [id, record] : state().containers()) {
        ordered.emplace_back(container_shape(id)->sort_order, id);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Id> ids;
    ids.reserve(ordered.size());
    for (const auto& [order, id] : ordered) {
        ids.push_back(id);
    }
    return state().cache().keep_containers_in_order(extended, std::move(ids));
}

std::shared_ptr<Milestone> Query::get_milestone(Id id) {
    if (auto* milestone = items_->cached<Milestone>(id)) {
        return ItemArena::handle(milestone);
    }
    const auto& record = state().milestones()[id];
    auto milestone = arena_->add<Milestone>(items_->token(), id, Milestone::from_record(*record));
    items_->link_categories(*milestone, *record, *arena_);
    items_->remember(id, milestone.get());
    return milestone;
}

std::shared_ptr<Era> Query::get_era(Id id) {
    if (auto* era = items_->cached<Era>(id)) {
        return ItemArena::handle(era);
    }
    auto era = arena_->add<Era>(items_->token(), id, state().eras()[id]);
    items_->remember(id, era.get());
    return era;
}

}  // namespace chronark
