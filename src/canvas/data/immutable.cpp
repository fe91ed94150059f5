/*
 * Turns one document state into the next: each save or delete checks the ids it refers to,
 * replaces the affected maps and hands the whole value back. The const overloads copy the value
 * and run the rvalue overload on the copy, so the real work sits in the latter. Two derived things
 * travel with the maps, the largest sort order and a cache for reads, and operations that affect
 * them must adjust both. Checks come before the first change, because the rvalue overloads work on
 * the object itself and a later throw would leave it half changed.
 */
#include "canvas/data/immutable.h"

#include "canvas/data/statecache.h"

#include <algorithm>
#include <utility>

namespace chronark {

namespace {

// An absent id is written as "None", so a refusal can be worded the same way for a missing id and
// an unknown one.
std::string id_text(const std::optional<Id>& id) {
    return id ? std::to_string(*id) : "None";
}

// Being noreturn, it ends the caller's path: the delete methods dereference their optional id
// right after the guard that calls this.
[[noreturn]] void refuse_missing(std::string_view kind, const std::optional<Id>& id) {
    throw InvalidOperationError(std::string(kind) + " with id " + id_text(id) + " does not exist");
}

// Moves every item of the deleted category to the new parent and drops the category from
// the items' extra categories.
template <typename Record>
RecordsById<Record> move_items_to_parent(RecordsById<Record> items, Id deleted,
                                         const std::optional<Id>& new_parent) {
    // The loop walks this copy because items is reassigned inside it; iterators into items itself
    // could not be relied on after an update.
    const RecordsById<Record> snapshot = items;
    for (const auto& [id, record] : snapshot) {
        const bool primary = record->category_id == deleted;
        const bool extra = record->category_ids.contains(deleted);
        if (!primary && !extra) {
            continue;
        }
        // Stored records are const and may be shared with other states, so the change goes into a
        // fresh copy.
        auto changed = std::make_shared<Record>(*record);
        if (primary) {
            // The new parent is absent when a top-level category is deleted, and the item then
            // ends up without a category.
            changed->category_id = new_parent;
        }
        // Both cases can apply to one item. With category 5 deleted under parent 2, an item with
        // category_id 5 and extras {5, 8} becomes category_id 2 with extras {8}.
        if (extra) {
            changed->category_ids = std::move(changed->category_ids).remove(deleted);
        }
        items = std::move(items).update(id, std::move(changed));
    }
    return items;
}

}  // namespace

std::string Alert::debug_text() const {
    return "(" + time.debug_text() + ", " + quoted_text(text) + ")";
}

// Ties each field name to its member for access by name. The table is a function-local static,
// built on the first call and shared by all records of the type; a new field of the struct has to
// be listed here to be reachable by name.
const RecordKind<ImmutableEvent, RecordValue>& ImmutableEvent::kind() {
    using K = RecordKind<ImmutableEvent, RecordValue>;
    static const K instance(
        "ImmutableEvent",
        {K::field<&ImmutableEvent::text>("text"),
         K::field<&ImmutableEvent::time_period>("time_period"),
         K::field<&ImmutableEvent::category_id>("category_id"),
         K::field<&ImmutableEvent::category_ids>("category_ids"),
         K::field<&ImmutableEvent::fuzzy>("fuzzy"),
         K::field<&ImmutableEvent::fuzzy_start>("fuzzy_start"),
         K::field<&ImmutableEvent::fuzzy_end>("fuzzy_end"),
         K::field<&ImmutableEvent::locked>("locked"),
         K::field<&ImmutableEvent::ends_today>("ends_today"),
         K::field<&ImmutableEvent::description>("description"),
         K::field<&ImmutableEvent::labels>("labels"), K::field<&ImmutableEvent::icon>("icon"),
         K::field<&ImmutableEvent::hyperlink>("hyperlink"),
         K::field<&ImmutableEvent::alert>("alert"), K::field<&ImmutableEvent::progress>("progress"),
         K::field<&ImmutableEvent::default_color>("default_color"),
         K::field<&ImmutableEvent::container_id>("container_id"),
         K::field<&ImmutableEvent::sort_order>("sort_order")});
    return instance;
}

const RecordKind<ImmutableMilestone, RecordValue>& ImmutableMilestone::kind() {
    using K = RecordKind<ImmutableMilestone, RecordValue>;
    static const K instance("ImmutableMilestone",
                            {K::field<&ImmutableMilestone::text>("text"),
                             K::field<&ImmutableMilestone::category_id>("category_id"),
                             K::field<&ImmutableMilestone::category_ids>("category_ids"),
                             K::field<&ImmutableMilestone::time_period>("time_period"),
                             K::field<&ImmutableMilestone::description>("description"),
                             K::field<&ImmutableMilestone::default_color>("default_color"),
                             K::field<&ImmutableMilestone::sort_order>("sort_order")});
    return instance;
}

const RecordKind<ImmutableEra, RecordValue>& ImmutableEra::kind() {
    using K = RecordKind<ImmutableEra, RecordValue>;
    static const K instance("ImmutableEra", {K::field<&ImmutableEra::name>("name"),
                                             K::field<&ImmutableEra::time_period>("time_period"),
                                             K::field<&ImmutableEra::color>("color"),
                                             K::field<&ImmutableEra::ends_today>("ends_today")});
    return instance;
}

const RecordKind<ImmutableCategory, RecordValue>& ImmutableCategory::kind() {
    using K = RecordKind<ImmutableCategory, RecordValue>;
    static const K instance(
        "ImmutableCategory",
        {K::field<&ImmutableCategory::name>("name"), K::field<&ImmutableCategory::color>("color"),
         K::field<&ImmutableCategory::progress_color>("progress_color"),
         K::field<&ImmutableCategory::done_color>("done_color"),
         K::field<&ImmutableCategory::font_color>("font_color"),
         K::field<&ImmutableCategory::parent_id>("parent_id")});
    return instance;
}

const RecordKind<ImmutableContainer, RecordValue>& ImmutableContainer::kind() {
    using K = RecordKind<ImmutableContainer, RecordValue>;
    static const K instance("ImmutableContainer",
                            {K::field<&ImmutableContainer::text>("text"),
                             K::field<&ImmutableContainer::category_id>("category_id"),
                             K::field<&ImmutableContainer::category_ids>("category_ids"),
                             K::field<&ImmutableContainer::time_period>("time_period"),
                             K::field<&ImmutableContainer::description>("description")});
    return instance;
}

// Answers the map wrapped in the variant. Each of the five maps has its own type, so the variant's
// alternative tells which map it holds.
template <typename Map, Map ImmutableDB::*Member>
StoreValue ImmutableDB::read_map(const ImmutableDB& db) {
    return db.*Member;
}

// Replaces one whole map by name. The type is checked before anything is assigned, so a value of
// another kind, or an empty one, throws and leaves the state unchanged.
template <typename Map, Map ImmutableDB::*Member>
void ImmutableDB::write_map(ImmutableDB& db, const StoreValue& value) {
    const Map* map = std::get_if<Map>(&value);
    if (map == nullptr) {
        throw TypeError("Wrong kind of value for a field of ImmutableDB");
    }
    db.*Member = *map;
    // A whole map arrives without any account of what differs, so nothing derived from the old one
    // can be carried over: the largest sort order is recounted on demand.
    db.max_sort_order_known_ = false;
    // A new cache is put in place instead of emptying the old one, which copies of this state may
    // still share.
    db.cache_ = new_cache();
}

// Unlike the record kinds above, the fields go through a read and write function pair, so that a
// write by name also resets the sort order and the cache.
const RecordKind<ImmutableDB, StoreValue>& ImmutableDB::kind() {
    using K = RecordKind<ImmutableDB, StoreValue>;
    static const K instance("ImmutableDB",
                            {{"categories", &read_map<CategoriesMap, &ImmutableDB::categories_>,
                              &write_map<CategoriesMap, &ImmutableDB::categories_>},
                             {"containers", &read_map<ContainersMap, &ImmutableDB::containers_>,
                              &write_map<ContainersMap, &ImmutableDB::containers_>},
                             {"events", &read_map<EventsMap, &ImmutableDB::events_>,
                              &write_map<EventsMap, &ImmutableDB::events_>},
                             {"milestones", &read_map<MilestonesMap, &ImmutableDB::milestones_>,
                              &write_map<MilestonesMap, &ImmutableDB::milestones_>},
                             {"eras", &read_map<ErasMap, &ImmutableDB::eras_>,
                              &write_map<ErasMap, &ImmutableDB::eras_>}});
    return instance;
}

// Only the content counts. The remembered sort order and the cache are left out, since two equal
// documents may differ in what has been worked out so far.
bool operator==(const ImmutableDB& a, const ImmutableDB& b) {
    return a.categories_ == b.categories_ && a.containers_ == b.containers_ &&
           a.events_ == b.events_ && a.milestones_ == b.milestones_ && a.eras_ == b.eras_;
}

// Defined here because the header only declares StateCache, while creating one needs its full
// definition.
std::shared_ptr<StateCache> ImmutableDB::new_cache() {
    return std::make_shared<StateCache>();
}

// Needs a value that still has its cache; one that has been moved from does not.
StateCache& ImmutableDB::cache() const {
    return *cache_;
}

// Gives this state a cache it may alter. If another state shares the cache, it is copied first, so
// what was already worked out is kept and the other state's cache does not see the change. With a
// single owner the same object is returned and nothing is copied. Callers handle a null result by
// skipping the update.
StateCache* ImmutableDB::changing_cache() {
    if (cache_ && cache_.use_count() > 1) {
        cache_ = std::make_shared<StateCache>(*cache_);
    }
    return cache_.get();
}

// Counts again only if the remembered value was dropped, then keeps the result, which is why the
// members are mutable. Records without a sort order count as -1: events with 3 and none plus a
// milestone with 5 give 5.
std::int64_t ImmutableDB::get_max_sort_order() const {
    if (!max_sort_order_known_) {
        std::int64_t largest = -1;
        for (const auto& [id, record] : events_) {
            largest = std::max(largest, record->sort_order.value_or(-1));
        }
        for (const auto& [id, record] : milestones_) {
            largest = std::max(largest, record->sort_order.value_or(-1));
        }
        max_sort_order_ = largest;
        max_sort_order_known_ = true;
    }
    return max_sort_order_;
}

// While the largest value is unknown there is nothing to raise; the next recount will include the
// added record anyway.
void ImmutableDB::note_sort_order_added(const std::optional<std::int64_t>& order) {
    if (max_sort_order_known_ && order) {
        max_sort_order_ = std::max(max_sort_order_, *order);
    }
}

// Ties also drop the value: with orders 4, 7 and 7, removing one 7 forces a recount that finds 7
// again. Only the flag is cleared, so a run of deletes costs one recount at the next read.
void ImmutableDB::note_sort_order_removed(const std::optional<std::int64_t>& order) {
    // Only a removed maximum can lower the largest sort order.
    if (max_sort_order_known_ && order && *order >= max_sort_order_) {
        max_sort_order_known_ = false;
    }
}

// Avoids a recount when the new order is at least the old maximum. With a maximum of 7, changing
// that record to 9 sets 9 directly, while changing it to 3 drops the value. If the maximum is
// unknown, the comparison uses a stale number, but both calls below then do nothing.
void ImmutableDB::note_sort_order_replaced(const std::optional<std::int64_t>* old_order,
                                           const std::optional<std::int64_t>& new_order) {
    const bool raised = new_order && *new_order >= max_sort_order_;
    if (!raised && old_order != nullptr) {
        note_sort_order_removed(*old_order);
    }
    note_sort_order_added(new_order);
}

// An absent id passes, since a record may have no category or parent.
void ImmutableDB::check_category_exists(const std::optional<Id>& id) const {
    if (id && !categories_.contains(*id)) {
        refuse_missing("Category", id);
    }
}

ImmutableDB ImmutableDB::save_event(std::shared_ptr<const ImmutableEvent> record, Id id) const& {
    return ImmutableDB(*this).save_event(std::move(record), id);
}

// The record must not be null, as it is dereferenced for the check. The check reads only
// categories and containers and comes first, so a refusal changes nothing.
ImmutableDB ImmutableDB::save_event(std::shared_ptr<const ImmutableEvent> record, Id id) && {
    check_event(*record);
    store_event(std::move(record), id, changing_cache());
    return std::move(*this);
}

// Checking the whole batch up front gives the same answer as checking one by one, because saving
// events changes neither the categories nor the containers.
ImmutableDB ImmutableDB::save_events(EventsToSave& records) && {
    for (const auto& [record, id] : records) {
        check_event(*record);
    }
    // Fetched once for the batch, so a shared cache is copied at most once.
    StateCache* cache = changing_cache();
    // Moving leaves null pointers in the caller's list, though its length stays. After a refusal
    // in the loop above, the list is still intact.
    for (auto& [record, id] : records) {
        store_event(std::move(record), id, cache);
    }
    return std::move(*this);
}

void ImmutableDB::check_event(const ImmutableEvent& record) const {
    check_category_exists(record.category_id);
    if (record.container_id && !containers_.contains(*record.container_id)) {
        refuse_missing("Container", record.container_id);
    }
}

void ImmutableDB::store_event(std::shared_ptr<const ImmutableEvent> record, Id id,
                              StateCache* cache) {
    // Points into the map, so everything needed from the old record must be taken before the map
    // is updated.
    const auto* old = events_.find(id);
    note_sort_order_replaced(old != nullptr ? &(*old)->sort_order : nullptr, record->sort_order);
    if (cache != nullptr) {
        // A handle of its own keeps the old record alive after the update has dropped it from the
        // map.
        const auto old_record = old != nullptr ? *old : nullptr;
        events_ = std::move(events_).update(id, record);
        // Called after the update because the cache is handed the events as they now stand. That
        // is also why record was copied into the map and not moved.
        cache->event_replaced(id, old_record, record, events_);
    } else {
        events_ = std::move(events_).update(id, std::move(record));
    }
}

ImmutableDB ImmutableDB::delete_event(std::optional<Id> id) const& {
    return ImmutableDB(*this).delete_event(id);
}

ImmutableDB ImmutableDB::delete_event(std::optional<Id> id) && {
    if (!id || !events_.contains(*id)) {
        refuse_missing("Event", id);
    }
    // Held by handle, because the cache still needs the record once the map has let go of it.
    const auto old_record = events_[*id];
    note_sort_order_removed(old_record->sort_order);
    events_ = std::move(events_).remove(*id);
    if (StateCache* cache = changing_cache()) {
        // A null new record stands for the removal, and the map passed no longer contains the
        // event.
        cache->event_replaced(*id, old_record, nullptr, events_);
    }
    return std::move(*this);
}

ImmutableDB ImmutableDB::save_milestone(std::shared_ptr<const ImmutableMilestone> record,
                                        Id id) const& {
    return ImmutableDB(*this).save_milestone(std::move(record), id);
}

ImmutableDB ImmutableDB::save_milestone(std::shared_ptr<const ImmutableMilestone> record,
                                        Id id) && {
    check_category_exists(record->category_id);
    const auto* old = milestones_.find(id);
    note_sort_order_replaced(old != nullptr ? &(*old)->sort_order : nullptr, record->sort_order);
    // The cache is told before the map changes: old points into the map, and record is moved away
    // by the update below.
    if (StateCache* cache = changing_cache()) {
        cache->milestone_replaced(id, old != nullptr ? *old : nullptr, record);
    }
    milestones_ = std::move(milestones_).update(id, std::move(record));
    return std::move(*this);
}

ImmutableDB ImmutableDB::delete_milestone(std::optional<Id> id) const& {
    return ImmutableDB(*this).delete_milestone(id);
}

ImmutableDB ImmutableDB::delete_milestone(std::optional<Id> id) && {
    if (!id || !milestones_.contains(*id)) {
        refuse_missing("Milestone", id);
    }
    note_sort_order_removed(milestones_[*id]->sort_order);
    // Done while the milestone is still stored, since its record is read from the map for the
    // call.
    if (StateCache* cache = changing_cache()) {
        cache->milestone_replaced(*id, milestones_[*id], nullptr);
    }
    milestones_ = std::move(milestones_).remove(*id);
    return std::move(*this);
}

ImmutableDB ImmutableDB::save_era(std::shared_ptr<const ImmutableEra> record, Id id) const& {
    return ImmutableDB(*this).save_era(std::move(record), id);
}

// An era refers to no category or container and has no sort order, so there is nothing to check or
// adjust besides the map.
ImmutableDB ImmutableDB::save_era(std::shared_ptr<const ImmutableEra> record, Id id) && {
    eras_ = std::move(eras_).update(id, std::move(record));
    return std::move(*this);
}

ImmutableDB ImmutableDB::delete_era(std::optional<Id> id) const& {
    return ImmutableDB(*this).delete_era(id);
}

ImmutableDB ImmutableDB::delete_era(std::optional<Id> id) && {
    if (!id || !eras_.contains(*id)) {
        refuse_missing("Era", id);
    }
    eras_ = std::move(eras_).remove(*id);
    return std::move(*this);
}

ImmutableDB ImmutableDB::save_category(std::shared_ptr<const ImmutableCategory> record,
                                       Id id) const& {
    return ImmutableDB(*this).save_category(std::move(record), id);
}

// Refuses a duplicate name, an unknown parent and a parent chain that leads back to the category
// itself, all before the map is touched.
ImmutableDB ImmutableDB::save_category(std::shared_ptr<const ImmutableCategory> record, Id id) && {
    for (const auto& [other_id, other] : categories_) {
        // The category's own entry is skipped, so it can be saved again under the name it already
        // has. Names are compared exactly, including case.
        if (other_id != id && other->name == record->name) {
            throw InvalidOperationError("Category name " + quoted_text(record->name) +
                                        " is not unique");
        }
    }
    check_category_exists(record->parent_id);
    // Every step of the chain names a stored category; the bound only guards the walk.
    std::optional<Id> ancestor = record->parent_id;
    for (std::size_t steps = 0; ancestor && steps <= categories_.size(); ++steps) {
        // If category 2 has parent 1, saving 1 with parent 2 walks from 2 to 1 and is refused
        // here. An existing category naming itself as parent is caught on the first step.
        if (*ancestor == id) {
            throw InvalidOperationError("Circular category parent");
        }
        const auto* parent = categories_.find(*ancestor);
        ancestor = parent != nullptr ? (*parent)->parent_id : std::nullopt;
    }
    categories_ = std::move(categories_).update(id, std::move(record));
    return std::move(*this);
}

ImmutableDB ImmutableDB::delete_category(std::optional<Id> id) const& {
    return ImmutableDB(*this).delete_category(id);
}

// Closes the gap in the tree by moving everything up one level. With 3 under 2 under 1, deleting 2
// puts category 3 and the items of 2 under 1.
ImmutableDB ImmutableDB::delete_category(std::optional<Id> id) && {
    if (!id || !categories_.contains(*id)) {
        refuse_missing("Category", id);
    }
    // Read before the removal, after which the category can no longer be looked up.
    const std::optional<Id> new_parent = categories_[*id]->parent_id;
    categories_ = std::move(categories_).remove(*id);
    const CategoriesMap snapshot = categories_;
    for (const auto& [child_id, child] : snapshot) {
        // A top-level category has no parent id and so never matches.
        if (child->parent_id == *id) {
            auto moved = std::make_shared<ImmutableCategory>(*child);
            moved->parent_id = new_parent;
            categories_ = std::move(categories_).update(child_id, std::move(moved));
        }
    }
    if (StateCache* cache = changing_cache()) {
        // One call for the whole delete; the items moved below are not reported to the cache one
        // by one. Their sort orders stay as they are, so the largest one remains valid.
        cache->forget_shapes();
    }
    events_ = move_items_to_parent(std::move(events_), *id, new_parent);
    milestones_ = move_items_to_parent(std::move(milestones_), *id, new_parent);
    containers_ = move_items_to_parent(std::move(containers_), *id, new_parent);
    return std::move(*this);
}

ImmutableDB ImmutableDB::save_container(std::shared_ptr<const ImmutableContainer> record,
                                        Id id) const& {
    return ImmutableDB(*this).save_container(std::move(record), id);
}

ImmutableDB ImmutableDB::save_container(std::shared_ptr<const ImmutableContainer> record,
                                        Id id) && {
    check_category_exists(record->category_id);
    // The cache is told only the container's id, so the call does not depend on the old or new
    // record.
    if (StateCache* cache = changing_cache()) {
        cache->container_saved(id);
    }
    containers_ = std::move(containers_).update(id, std::move(record));
    return std::move(*this);
}

ImmutableDB ImmutableDB::delete_container(std::optional<Id> id) const& {
    return ImmutableDB(*this).delete_container(id);
}

ImmutableDB ImmutableDB::delete_container(std::optional<Id> id) && {
    if (!id || !containers_.contains(*id)) {
        refuse_missing("Container", id);
    }
    containers_ = std::move(containers_).remove(*id);
    // The cache hears of the container once, by id; the events freed below are not reported
    // separately.
    if (StateCache* cache = changing_cache()) {
        cache->container_removed(*id);
    }
    // As events_ is reassigned in the loop, the walk goes over a copy of the map.
    const EventsMap snapshot = events_;
    for (const auto& [event_id, event] : snapshot) {
        if (event->container_id == *id) {
            auto freed = std::make_shared<ImmutableEvent>(*event);
            // Only the link to the container is cleared; the event keeps its category, sort order
            // and other fields, so the largest sort order still holds.
            freed->container_id.reset();
            events_ = std::move(events_).update(event_id, std::move(freed));
        }
    }
    return std::move(*this);
}

}  // namespace chronark
