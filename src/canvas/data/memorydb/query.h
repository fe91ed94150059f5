#pragma once

#include "canvas/data/immutable.h"
#include "canvas/data/itemarena.h"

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
    // With all its sub-events attached, in store order, through its strategy.
    std::shared_ptr<Container> get_container(Id id);
    std::shared_ptr<Milestone> get_milestone(Id id);
    std::shared_ptr<Era> get_era(Id id);

  private:
    template <typename T>
    T* cached(Id id) const;
    template <typename Record>
    void link_categories(Event& item, const Record& record);
    // The sub-event ids of each container, in store order; grouped once per query.
    const std::vector<Id>& subevent_ids(Id container);

    const MemoryDB& db_;
    ImmutableDB state_;
    std::shared_ptr<ItemArena> arena_;
    std::unordered_map<Id, ItemBase*> cache_;
    std::unordered_map<Id, std::vector<Id>> subevents_;
    bool subevents_grouped_ = false;
};

}  // namespace chronark
