/*
 * Turns the records of one document state into linked item objects, at most one per item in a
 * read. Query takes a request and asks ReadItems for an object made before; failing that, it makes
 * one in the item group, links its categories and remembers it. Containers take a detour: their
 * sub-events are arranged once into a shape that is kept in the state's cache, and the container
 * object is built from that shape. The sub-event objects follow later through make_subevents,
 * which may run after the Query is gone.
 */
#include "canvas/data/memorydb/query.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "features/experimental/experimentalfeatures.h"

#include <algorithm>
#include <utility>

namespace chronark {

ReadItems::ReadItems(DbToken token, ImmutableDB state)
    : token_(std::move(token)), state_(std::move(state)) {}

// Once all containers are made, the answer comes from the ordered list: its place map gives the
// index into in_order_. Before that, the map of single containers is asked.
Container* ReadItems::made_container(Id id) const {
    if (in_order_list_) {
        const auto it = in_order_list_->place.find(id);
        return it == in_order_list_->place.end() ? nullptr : in_order_[it->second];
    }
    const auto it = containers_.find(id);
    return it == containers_.end() ? nullptr : it->second;
}

void ReadItems::remember_container(Id id, Container* container,
                                   std::shared_ptr<const ContainerShape> shape) {
    containers_[id] = container;
    shapes_.push_back(std::move(shape));
}

void ReadItems::remember_all_containers(std::shared_ptr<const OrderedContainers> ordered,
                                        std::unique_ptr<Container*[]> objects) {
    in_order_list_ = std::move(ordered);
    in_order_ = std::move(objects);
    // From here on made_container goes by the ordered list, which must therefore also cover the
    // containers made singly before. Their shapes stay in shapes_, since those objects still point
    // into them.
    containers_.clear();
}

Category* ReadItems::category(Id id, ItemArena& group) {
    if (const auto it = categories_.find(id); it != categories_.end()) {
        return it->second;
    }
    auto category = group.add<Category>(token_, id, state_.categories()[id]);
    // Remembered before the parent is asked for, so a parent chain that led back to this category
    // would find it here instead of recursing without end.
    categories_.emplace(id, category.get());
    if (const auto parent = category->record().parent_id) {
        category->set_parent(ItemArena::handle(this->category(*parent, group)));
    }
    return category.get();
}

void ReadItems::link_primary(Event& item, Id id, ItemArena& group) {
    link_primary(item, category(id, group));
}

void ReadItems::link_primary(Event& item, Category* linked) {
    // Most items of a read are in the group of their categories: no handle, no joining.
    if (&ItemArena::group_of(*linked) == &ItemArena::group_of(item)) {
        item.link_own_category(linked);
    } else {
        item.set_category(ItemArena::handle(linked));
    }
}

template <typename Record>
void ReadItems::link_categories(Event& item, const Record& record, ItemArena& group) {
    // The common case without extra categories skips building the two lists of category_links.
    if (record.category_ids.empty()) {
        if (record.category_id) {
            link_primary(item, *record.category_id, group);
        }
        return;
    }
    // With primary 3 and extras 3 and 5, this gives primary 3 and extra 5. With no primary and
    // extras 5 and 7, it gives primary 5 and extra 7.
    const CategoryLinks links = category_links(record, state_.categories());
    if (links.primary) {
        link_primary(item, *links.primary, group);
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
    // The group is found from the container because this can run after the read has ended, when
    // there is no Query to supply one.
    ItemArena& group = ItemArena::group_of(container);
    std::vector<Subevent*> subevents;
    subevents.reserve(shape.subevents.size());
    for (const auto& [id, record, locked] : shape.subevents) {
        // A sub-event made earlier in the read is used again, so every request gets the same
        // object. The result keeps the order of the shape.
        auto* subevent = cached<Subevent>(id);
        if (subevent == nullptr) {
            subevent = group
                           .add<Subevent>(kept_token(), id,
                                          GroupKept<std::shared_ptr<const ImmutableEvent>>{&record},
                                          container.extended())
                           .get();
            link_categories(*subevent, *record, group);
            remember(id, subevent);
        }
        subevents.push_back(subevent);
    }
    return subevents;
}

Query::Query(const MemoryDB& db, ImmutableDB state)
    : items_(std::make_shared<ReadItems>(db.token(), std::move(state))),
      arena_(std::make_shared<ItemArena>()) {
    // The read's containers make their sub-events from it, also after the read.
    arena_->keep_alive(items_);
}

std::shared_ptr<Category> Query::get_category(Id id) {
    return ItemArena::handle(items_->category(id, *arena_));
}

std::shared_ptr<Event> Query::get_event(Id id) {
    return ItemArena::handle(event_object(id));
}

Event* Query::event_object(Id id) {
    if (auto* event = items_->cached<Event>(id)) {
        return event;
    }
    return event_object(id, state().events()[id]);
}

Event* Query::event_object(Id id, const std::shared_ptr<const ImmutableEvent>& record) {
    // The reference stays valid while other items are remembered, because an unordered_map does
    // not move its elements when it rehashes.
    ItemBase*& entry = items_->entry(id);
    if (auto* event = dynamic_cast<Event*>(entry)) {
        return event;
    }
    return new_event_object(id, record, entry);
}

Event* Query::new_event_object(Id id, const std::shared_ptr<const ImmutableEvent>& record,
                               ItemBase*& entry) {
    if (record->container_id) {
        // The container makes all its sub-events, this one among them.
        get_container(*record->container_id)->subevent_list();
        // By now make_subevents has remembered the sub-event under its id, in the same slot that
        // entry refers to.
        return items_->cached<Event>(id);
    }
    // The state's record lives as long as the read's group.
    const GroupKept<std::shared_ptr<const ImmutableEvent>> kept{&record};
    // Events fill the block set up by expect_events; without a block, or once it is full, they are
    // added to the group one by one.
    Event& event = event_block_ != nullptr && !event_block_->full()
                       ? event_block_->make(items_->kept_token(), id, kept)
                       : *arena_->add<Event>(items_->kept_token(), id, kept);
    items_->link_categories(event, *record, *arena_);
    // Set only after the categories are linked: if linking throws, the entry stays empty and no
    // half-linked event is handed out later.
    entry = &event;
    return &event;
}

void Query::expect_events(std::size_t count) {
    items_->reserve(count);
    if (count > 0) {
        event_block_ = &arena_->add_block<Event>(count);
    }
}

// Works out a container's shape by building it with throwaway objects. The scratch group can go at
// the end because the shape holds only ids, shared records, lock flags and the sort order.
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
    // The records are taken after the last sub-event has joined, so they include what the strategy
    // changed on the way.
    shape->container = container->record_ptr();
    for (const Subevent* subevent : container->subevent_list()) {
        shape->subevents.push_back(
            {*subevent->get_id(), subevent->record_ptr(), subevent->get_locked()});
    }
    // A container without a sort order counts as 0 and sorts among the first.
    shape->sort_order = container->get_sort_order().value_or(0);
    return shape;
}

// Shapes are cached separately for each setting of the extended strategy, since the setting can
// change how the same sub-events are arranged.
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
    if (auto* container = items_->made_container(id)) {
        return ItemArena::handle(container);
    }
    auto shape = container_shape(id);
    Container& container = *arena_->add<Container>(items_->kept_token(), id, *shape, *items_,
                                                   EXTENDED_CONTAINER_STRATEGY().enabled());
    // The shape's record holds the container's own category links.
    items_->link_categories(container, *shape->container, *arena_);
    // Moving the pointer leaves the shape itself where it is, so what the container refers to
    // stays valid.
    items_->remember_container(id, &container, std::move(shape));
    return ItemArena::handle(&container);
}

// Makes the missing containers in one block and returns all of them in order. If the order is 4,
// 9, 2 and only 9 exists, its object goes to place 1, missing becomes 0 and 2, and the block gets
// two objects for those places.
std::span<Container* const> Query::all_containers() {
    if (items_->all_containers_made()) {
        return items_->all_containers();
    }
    const OrderedContainers& ordered = containers_in_order();
    const std::size_t count = ordered.entries.size();
    // Those made before keep their places; the rest are made in order.
    auto objects = std::make_unique_for_overwrite<Container*[]>(count);
    std::vector<std::size_t> missing;
    const bool some_made = items_->some_containers_made();
    if (some_made) {
        for (std::size_t i = 0; i < count; ++i) {
            objects[i] = items_->made_container(ordered.entries[i].id);
            if (objects[i] == nullptr) {
                missing.push_back(i);
            }
        }
    }
    auto& block = arena_->add_block<Container>(some_made ? missing.size() : count);
    // The only categories of containers by their places, no category at place 0, made first
    // so that making a container links its category by a plain store; those in another
    // group are linked with a handle afterwards.
    std::vector<Category*> only(ordered.categories.size() + 1, nullptr);
    for (std::size_t k = 0; k < ordered.categories.size(); ++k) {
        only[k + 1] = items_->category(ordered.categories[k], *arena_);
    }
    // Categories made earlier in the read may meanwhile belong to another group. One such category
    // is enough to send all of them down the slower path with handles.
    const bool own_group = std::all_of(only.begin() + 1, only.end(), [&](const Category* category) {
        return &ItemArena::group_of(*category) == &block.group();
    });
    std::vector<Category*> apart;
    if (!own_group) {
        // The real categories move to apart, while only becomes an equally long list of null
        // pointers. The makers below can then index it as before without linking anything.
        apart = std::exchange(only, std::vector<Category*>(only.size(), nullptr));
    }
    const GroupKept<DbToken> token = items_->kept_token();
    const bool extended = EXTENDED_CONTAINER_STRATEGY().enabled();
    // Taken after the exchange, which gives only a new buffer; an earlier pointer would lead to
    // the categories now in apart.
    Category* const* const linked = only.data();
    SubeventMaker& maker = *items_;
    const auto make = [=, &maker](const OrderedContainers::Entry& entry, Container* at) noexcept {
        Container* container =
            std::construct_at(at, token, entry.id, *entry.shape, maker, extended);
        container->link_own_category(linked[entry.only_category]);
        return container;
    };
    if (some_made) {
        // The pointer advances by one for each object made, which matches the n-th object of the
        // block with the n-th missing place.
        const std::size_t* next = missing.data();
        Container** const placed = objects.get();
        block.make_each(missing.size(), [=](Container* at) mutable noexcept {
            const std::size_t i = *next++;
            return placed[i] = make(ordered.entries[i], at);
        });
    } else {
        // Side by side in order: the objects are the block's.
        const OrderedContainers::Entry* entry = ordered.entries.data();
        Container** placed = objects.get();
        block.make_each(
            count, [=](Container* at) mutable noexcept { return *placed++ = make(*entry++, at); });
    }
    // Containers made before this call got their categories in get_container, so the two passes
    // below must skip them.
    const auto made_now = [&](std::size_t i) { return block.holds(*objects[i]); };
    // These places need the full linking with extra categories, which the single pointer stored in
    // make can't express.
    for (const std::size_t i : ordered.several) {
        if (made_now(i)) {
            items_->link_categories(*objects[i], *ordered.entries[i].shape->container, *arena_);
        }
    }
    if (!own_group) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t category = ordered.entries[i].only_category;
            // Place 0 stands for no single category, so there is nothing to link.
            if (category != 0 && made_now(i)) {
                items_->link_primary(*objects[i], apart[category]);
            }
        }
    }
    items_->remember_all_containers(ordered_, std::move(objects));
    return items_->all_containers();
}

// Looks first in this read, then in the state's cache, and builds the list only when both are
// empty. Once set, ordered_ serves the rest of the read, even if the extended setting is switched
// meanwhile.
const OrderedContainers& Query::containers_in_order() {
    if (ordered_) {
        return *ordered_;
    }
    const bool extended = EXTENDED_CONTAINER_STRATEGY().enabled();
    if (auto ordered = state().cache().containers_in_order(extended)) {
        ordered_ = std::move(ordered);
        return *ordered_;
    }
    std::vector<OrderedContainers::Entry> entries;
    entries.reserve(state().containers().size());
    for (const auto& [id, record] : state().containers()) {
        entries.push_back({id, container_shape(id)});
    }
    // Containers stored as A, B, C with sort orders 2, 0, 2 come out as B, A, C; a sort that isn't
    // stable could swap A and C.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.shape->sort_order < b.shape->sort_order;
    });
    ordered_ = std::make_shared<const OrderedContainers>(std::move(entries));
    state().cache().keep_containers_in_order(extended, ordered_);
    return *ordered_;
}

std::shared_ptr<Milestone> Query::get_milestone(Id id) {
    if (auto* milestone = items_->cached<Milestone>(id)) {
        return ItemArena::handle(milestone);
    }
    const auto& record = state().milestones()[id];
    auto milestone = arena_->add<Milestone>(items_->token(), id, Milestone::from_record(*record));
    items_->link_categories(*milestone, *record, *arena_);
    // Milestones share one id map with events and eras; the cast in cached tells the kinds apart.
    items_->remember(id, milestone.get());
    return milestone;
}

std::shared_ptr<Era> Query::get_era(Id id) {
    if (auto* era = items_->cached<Era>(id)) {
        return ItemArena::handle(era);
    }
    // Unlike events and milestones, an era gets no categories linked here.
    auto era = arena_->add<Era>(items_->token(), id, state().eras()[id]);
    items_->remember(id, era.get());
    return era;
}

}  // namespace chronark
