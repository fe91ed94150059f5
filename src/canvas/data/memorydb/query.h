#pragma once

#include "canvas/data/immutable.h"
#include "canvas/data/itemarena.h"
#include "canvas/data/statecache.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace chronark {

class Category;
class Container;
class Era;
class Event;
class ItemBase;
class MemoryDB;
class Milestone;

// The categories a read links to an item of a record: the primary one and the extra ones in
// store order. Extra categories are not checked by the store and may name a deleted one;
// those are left out. Without a primary category the first extra one takes its place.
struct CategoryLinks {
    std::optional<Id> primary;
    std::vector<Id> extra;
};

template <typename Record>
CategoryLinks category_links(const Record& record, const CategoriesMap& categories) {
    CategoryLinks links{record.category_id, {}};
    for (const auto& [id, nothing] : record.category_ids) {
        if (categories.contains(id)) {
            links.extra.push_back(id);
        }
    }
    if (links.primary) {
        std::erase(links.extra, *links.primary);
    } else if (!links.extra.empty()) {
        links.primary = links.extra.front();
        links.extra.erase(links.extra.begin());
    }
    return links;
}

// One read of the document: the state it reads (taken when the read started, the open
// transaction's included) and the item objects made for it. Each item is made once per
// query and shared by everything the read hands out, so a sub-event's container is the very
// container of the same answer; all objects live in the query's item group. Made only by
// the document.
class Query {
  public:
    Query(const MemoryDB& db, ImmutableDB state);

    const ImmutableDB& state() const { return state_; }

    bool event_exists(Id id) const { return state_.events().contains(id); }
    bool container_exists(Id id) const { return state_.containers().contains(id); }
    bool milestone_exists(Id id) const { return state_.milestones().contains(id); }

    // The item object for the id (KeyError when the state has none), made on first request.
    std::shared_ptr<Category> get_category(Id id);
    // An Event, or a Subevent attached to its container.
    std::shared_ptr<Event> get_event(Id id);
    // With all its sub-events attached, as its strategy arranges them when they join it one
    // by one in store order.
    std::shared_ptr<Container> get_container(Id id);
    std::shared_ptr<Milestone> get_milestone(Id id);
    std::shared_ptr<Era> get_era(Id id);

    ArrangedContainer arranged_container(Id id);
    // Every container's id by its item's sort order, store order on ties; once it is known,
    // the number of their sub-events too.
    const std::vector<Id>& containers_in_order();
    std::size_t subevents_in_containers() const { return state_.cache().subevents_in_containers(); }
    // Makes room for that many more item objects.
    void expect_items(std::size_t count);

  private:
    template <typename T>
    T* cached(Id id) const;
    template <typename Record>
    void link_categories(Event& item, const Record& record);
    // The container's shape in this state, worked out once and kept with the state.
    const ContainerShape& container_shape(Id id);
    std::shared_ptr<const ContainerShape> arrange(Id id) const;

    const MemoryDB& db_;
    ImmutableDB state_;
    std::shared_ptr<ItemArena> arena_;
    std::unordered_map<Id, ItemBase*> cache_;
};

}  // namespace chronark
