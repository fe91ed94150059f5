#pragma once

#include "canvas/data/container.h"
#include "canvas/data/immutable.h"
#include "canvas/data/itemarena.h"
#include "canvas/data/statecache.h"

#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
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

// The item objects of one read, each made once on first request: the state read, the
// objects made so far by id, and what makes them. A read's containers keep it, to make their
// sub-events when those are first needed, also after the read has ended; the objects then
// link to the very categories of the same read.
class ReadItems : public SubeventMaker {
  public:
    ReadItems(DbToken token, ImmutableDB state);

    const ImmutableDB& state() const { return state_; }
    const DbToken& token() const { return token_; }
    // For the objects of the read's group, which keeps this alive.
    GroupKept<DbToken> kept_token() const { return {&token_}; }

    template <typename T>
    T* cached(Id id) const {
        const auto it = cache_.find(id);
        return it == cache_.end() ? nullptr : dynamic_cast<T*>(it->second);
    }
    void remember(Id id, ItemBase* item) { cache_[id] = item; }
    // Where the object made for the id is remembered, empty when none is: a look-up and the
    // remembering of what it did not find in one.
    ItemBase*& entry(Id id) { return cache_[id]; }
    void reserve(std::size_t count) { cache_.reserve(cache_.size() + count); }

    // The container object made for the id, or nullptr.
    Container* made_container(Id id) const;
    // A container made on its own, with the shape it was made from.
    void remember_container(Id id, Container* container,
                            std::shared_ptr<const ContainerShape> shape);
    // From now on every container is made: the objects in the order of the state's list,
    // one for each of its entries.
    void remember_all_containers(std::shared_ptr<const OrderedContainers> ordered,
                                 std::unique_ptr<Container*[]> objects);
    std::span<Container* const> all_containers() const {
        return {in_order_.get(), in_order_list_ ? in_order_list_->entries.size() : 0};
    }
    bool all_containers_made() const { return in_order_list_ != nullptr; }
    bool some_containers_made() const { return !containers_.empty(); }

    // Made in the group with its whole parent chain.
    Category* category(Id id, ItemArena& group);
    // The record's categories linked to the item, which is in the group.
    template <typename Record>
    void link_categories(Event& item, const Record& record, ItemArena& group);
    // The category of the read as the item's primary one.
    void link_primary(Event& item, Category* category);

    std::vector<Subevent*> make_subevents(const Container& container,
                                          const ContainerShape& shape) override;

  private:
    void link_primary(Event& item, Id id, ItemArena& group);

    DbToken token_;
    ImmutableDB state_;
    // A read makes thousands of entries and drops them all at once.
    std::pmr::monotonic_buffer_resource entries_;
    std::pmr::unordered_map<Id, ItemBase*> cache_{&entries_};
    std::pmr::unordered_map<Id, Category*> categories_{&entries_};
    // Those made one by one, until all are made.
    std::pmr::unordered_map<Id, Container*> containers_{&entries_};
    // The shapes of those made on their own; the objects point into them.
    std::vector<std::shared_ptr<const ContainerShape>> shapes_;
    std::shared_ptr<const OrderedContainers> in_order_list_;
    std::unique_ptr<Container*[]> in_order_;
};

// One read of the document: the state it reads (taken when the read started, the open
// transaction's included) and the item objects made for it. Each item is made once per
// read and shared by everything the read hands out, so a sub-event's container is the very
// container of the same answer; all objects live in the read's item group. Made only by
// the document.
class Query {
  public:
    Query(const MemoryDB& db, ImmutableDB state);

    const ImmutableDB& state() const { return items_->state(); }
    // The read's item group. A handle to it keeps every object the read made alive, also
    // once that object's group is merged into another (the emptied group forwards).
    const std::shared_ptr<ItemArena>& group() const { return arena_; }

    bool event_exists(Id id) const { return state().events().contains(id); }
    bool container_exists(Id id) const { return state().containers().contains(id); }
    bool milestone_exists(Id id) const { return state().milestones().contains(id); }

    // The item object for the id (KeyError when the state has none), made on first request.
    std::shared_ptr<Category> get_category(Id id);
    // An Event, or a Subevent attached to its container.
    std::shared_ptr<Event> get_event(Id id);
    // The same object, without a handle of its own.
    Event* event_object(Id id);
    // The same, given the record the read's state holds under the id.
    Event* event_object(Id id, const std::shared_ptr<const ImmutableEvent>& record);
    // With all its sub-events, as its strategy arranges them when they join it one by one
    // in store order; their objects are made when first needed.
    std::shared_ptr<Container> get_container(Id id);
    std::shared_ptr<Milestone> get_milestone(Id id);
    std::shared_ptr<Era> get_era(Id id);

    // The container's shape in this state, worked out once and kept with the state.
    std::shared_ptr<const ContainerShape> container_shape(Id id);
    // Every container by its item's sort order, store order on ties; kept for the read.
    const OrderedContainers& containers_in_order();
    // The object of every container in that order, those not made yet made together.
    std::span<Container* const> all_containers();
    // Makes room for that many more item objects.
    void expect_items(std::size_t count) { items_->reserve(count); }
    // Makes room for that many more event objects, which are then made together.
    void expect_events(std::size_t count);

  private:
    std::shared_ptr<const ContainerShape> arrange(Id id) const;
    // Made and remembered in the entry.
    Event* new_event_object(Id id, const std::shared_ptr<const ImmutableEvent>& record,
                            ItemBase*& entry);

    std::shared_ptr<ReadItems> items_;
    std::shared_ptr<ItemArena> arena_;
    std::shared_ptr<const OrderedContainers> ordered_;
    ItemArena::Block<Event>* event_block_ = nullptr;
};

}  // namespace chronark
