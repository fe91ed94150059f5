#include "canvas/data/memorydb/query.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"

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

std::shared_ptr<Event> Query::get_event(Id id) {
    if (auto* event = cached<Event>(id)) {
        return ItemArena::handle(event);
    }
    const auto& record = state_.events()[id];
    std::shared_ptr<Event> event;
    if (record->container_id) {
        event = arena_->add<Subevent>(db_.token(), id, record);
    } else {
        event = arena_->add<Event>(db_.token(), id, record);
    }
    link_categories(*event, *record);
    cache_[id] = event.get();
    if (record->container_id) {
        get_container(*record->container_id);
    }
    return event;
}

const std::vector<Id>& Query::subevent_ids(Id container) {
    if (!subevents_grouped_) {
        for (const auto& [id, record] : state_.events()) {
            if (record->container_id) {
                subevents_[*record->container_id].push_back(id);
            }
        }
        subevents_grouped_ = true;
    }
    static const std::vector<Id> kNone;
    const auto it = subevents_.find(container);
    return it == subevents_.end() ? kNone : it->second;
}

std::shared_ptr<Container> Query::get_container(Id id) {
    if (auto* container = cached<Container>(id)) {
        return ItemArena::handle(container);
    }
    const auto& record = state_.containers()[id];
    auto container = arena_->add<Container>(db_.token(), id, Container::from_record(*record));
    link_categories(*container, *record);
    cache_[id] = container.get();
    for (const Id subevent_id : subevent_ids(id)) {
        get_event(subevent_id)->set_container(container);
    }
    return container;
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
