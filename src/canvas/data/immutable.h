#pragma once

#include "calendar/timevalue.h"
#include "canvas/data/color.h"
#include "canvas/data/icon.h"
#include "canvas/data/timeperiod.h"
#include "general/boxed.h"
#include "general/errors.h"
#include "general/immutable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace chronark {

class StateCache;

// An item id: drawn from the document's one counter for all kinds, from 1 up.
using Id = std::int64_t;

// The extra categories of an item: their ids as keys, every value nothing.
using CategoryIds = ImmutableDict<Id, std::monostate>;

// An event's alert: when, and the text to show.
struct Alert {
    Time time;
    std::string text;

    friend bool operator==(const Alert&, const Alert&) = default;
    std::string debug_text() const;
};

// The values record fields hold, for reading and writing them by name.
using RecordValue = std::variant<std::monostate, bool, std::int64_t, std::string, Color, TimePeriod,
                                 CategoryIds, Icon, Alert>;

// The store's refusal of a change that would break an integrity rule.
class InvalidOperationError : public ChronarkError {
  public:
    using ChronarkError::ChronarkError;
};

// An event or sub-event.
struct ImmutableEvent : ImmutableRecord<ImmutableEvent, RecordValue> {
    std::optional<std::string> text;
    std::optional<TimePeriod> time_period;
    std::optional<Id> category_id;
    CategoryIds category_ids;
    bool fuzzy = false;
    bool fuzzy_start = false;
    bool fuzzy_end = false;
    bool locked = false;
    bool ends_today = false;
    std::optional<std::string> description;
    // Seldom set, so kept out of the record.
    Boxed<std::string> labels;
    Boxed<Icon> icon;
    Boxed<std::string> hyperlink;
    Boxed<Alert> alert;
    std::optional<std::int64_t> progress;
    std::optional<Color> default_color;
    std::optional<Id> container_id;
    std::optional<std::int64_t> sort_order;

    static const RecordKind<ImmutableEvent, RecordValue>& kind();
    friend bool operator==(const ImmutableEvent&, const ImmutableEvent&) = default;
};

struct ImmutableMilestone : ImmutableRecord<ImmutableMilestone, RecordValue> {
    std::optional<std::string> text;
    std::optional<Id> category_id;
    CategoryIds category_ids;
    std::optional<TimePeriod> time_period;
    std::optional<std::string> description;
    std::optional<Color> default_color = Color{255, 255, 128};
    std::optional<std::int64_t> sort_order;

    static const RecordKind<ImmutableMilestone, RecordValue>& kind();
    friend bool operator==(const ImmutableMilestone&, const ImmutableMilestone&) = default;
};

struct ImmutableEra : ImmutableRecord<ImmutableEra, RecordValue> {
    std::optional<std::string> name;
    std::optional<TimePeriod> time_period;
    Color color = DEFAULT_ERA_COLOR;
    bool ends_today = false;

    static const RecordKind<ImmutableEra, RecordValue>& kind();
    friend bool operator==(const ImmutableEra&, const ImmutableEra&) = default;
};

struct ImmutableCategory : ImmutableRecord<ImmutableCategory, RecordValue> {
    std::string name;
    Color color{255, 0, 0};
    // The progress colour of the default red.
    Color progress_color{255, 153, 153};
    Color done_color{255, 153, 153};
    Color font_color{0, 0, 0};
    std::optional<Id> parent_id;

    static const RecordKind<ImmutableCategory, RecordValue>& kind();
    friend bool operator==(const ImmutableCategory&, const ImmutableCategory&) = default;
};

struct ImmutableContainer : ImmutableRecord<ImmutableContainer, RecordValue> {
    std::optional<std::string> text;
    std::optional<Id> category_id;
    CategoryIds category_ids;
    std::optional<TimePeriod> time_period;
    std::optional<std::string> description;

    static const RecordKind<ImmutableContainer, RecordValue>& kind();
    friend bool operator==(const ImmutableContainer&, const ImmutableContainer&) = default;
};

// Copies the fields that event, container and milestone records share.
template <typename From, typename To>
void copy_shared_fields(const From& from, To& to) {
    to.text = from.text;
    to.category_id = from.category_id;
    to.category_ids = from.category_ids;
    to.time_period = from.time_period;
    to.description = from.description;
}

template <typename Record>
using RecordsById = ImmutableDict<Id, std::shared_ptr<const Record>>;
using CategoriesMap = RecordsById<ImmutableCategory>;
using ContainersMap = RecordsById<ImmutableContainer>;
using EventsMap = RecordsById<ImmutableEvent>;
using MilestonesMap = RecordsById<ImmutableMilestone>;
using ErasMap = RecordsById<ImmutableEra>;

using StoreValue =
    std::variant<std::monostate, CategoriesMap, ContainersMap, EventsMap, MilestonesMap, ErasMap>;

// The whole content of a document at one moment: five maps from id to record, in store
// order (the order in which ids were first stored). Every operation answers a new value and
// leaves this one intact, sharing the unchanged maps and records; it refuses a change that
// breaks an integrity rule with InvalidOperationError and carries out the cascades of a
// delete. On an rvalue that owns its maps alone the change happens in place (the result is
// the same value), so a transaction that saves N items costs O(N) in all.
class ImmutableDB : public ImmutableRecord<ImmutableDB, StoreValue> {
  public:
    const CategoriesMap& categories() const { return categories_; }
    const ContainersMap& containers() const { return containers_; }
    const EventsMap& events() const { return events_; }
    const MilestonesMap& milestones() const { return milestones_; }
    const ErasMap& eras() const { return eras_; }

    ImmutableDB save_event(std::shared_ptr<const ImmutableEvent> record, Id id) const&;
    ImmutableDB save_event(std::shared_ptr<const ImmutableEvent> record, Id id) &&;
    // The records saved one after the other under their ids, as save_event saves each; all
    // are checked first, so that a refusal leaves the value as it was. The records are
    // taken from the list.
    using EventsToSave = std::vector<std::pair<std::shared_ptr<const ImmutableEvent>, Id>>;
    ImmutableDB save_events(EventsToSave& records) &&;
    ImmutableDB delete_event(std::optional<Id> id) const&;
    ImmutableDB delete_event(std::optional<Id> id) &&;
    ImmutableDB save_milestone(std::shared_ptr<const ImmutableMilestone> record, Id id) const&;
    ImmutableDB save_milestone(std::shared_ptr<const ImmutableMilestone> record, Id id) &&;
    ImmutableDB delete_milestone(std::optional<Id> id) const&;
    ImmutableDB delete_milestone(std::optional<Id> id) &&;
    ImmutableDB save_era(std::shared_ptr<const ImmutableEra> record, Id id) const&;
    ImmutableDB save_era(std::shared_ptr<const ImmutableEra> record, Id id) &&;
    ImmutableDB delete_era(std::optional<Id> id) const&;
    ImmutableDB delete_era(std::optional<Id> id) &&;
    ImmutableDB save_category(std::shared_ptr<const ImmutableCategory> record, Id id) const&;
    ImmutableDB save_category(std::shared_ptr<const ImmutableCategory> record, Id id) &&;
    // Children and items of the category move to its parent; it leaves every item's extra
    // categories.
    ImmutableDB delete_category(std::optional<Id> id) const&;
    ImmutableDB delete_category(std::optional<Id> id) &&;
    ImmutableDB save_container(std::shared_ptr<const ImmutableContainer> record, Id id) const&;
    ImmutableDB save_container(std::shared_ptr<const ImmutableContainer> record, Id id) &&;
    // Its sub-events stay as plain events.
    ImmutableDB delete_container(std::optional<Id> id) const&;
    ImmutableDB delete_container(std::optional<Id> id) &&;

    // The largest sort order of the event and milestone records, -1 when there are none.
    // Kept up to date by the operations and recounted only after a change that may have
    // lowered it.
    std::int64_t get_max_sort_order() const;

    // What reads work out from this state, kept with it and its copies (see StateCache).
    StateCache& cache() const;

    static const RecordKind<ImmutableDB, StoreValue>& kind();
    friend bool operator==(const ImmutableDB& a, const ImmutableDB& b);

  private:
    template <typename Map, Map ImmutableDB::*Member>
    static StoreValue read_map(const ImmutableDB& db);
    template <typename Map, Map ImmutableDB::*Member>
    static void write_map(ImmutableDB& db, const StoreValue& value);

    void note_sort_order_added(const std::optional<std::int64_t>& order);
    void note_sort_order_removed(const std::optional<std::int64_t>& order);
    // A record's sort order replaced: the old one is absent for a new record.
    void note_sort_order_replaced(const std::optional<std::int64_t>* old_order,
                                  const std::optional<std::int64_t>& new_order);
    void check_category_exists(const std::optional<Id>& id) const;
    void check_event(const ImmutableEvent& record) const;
    // Saves a checked record in place.
    void store_event(std::shared_ptr<const ImmutableEvent> record, Id id, StateCache* cache);
    static std::shared_ptr<StateCache> new_cache();
    // This state's own cache, to keep up to date with a change.
    StateCache* changing_cache();

    CategoriesMap categories_;
    ContainersMap containers_;
    EventsMap events_;
    MilestonesMap milestones_;
    ErasMap eras_;
    // The largest sort order when known_; recounted lazily.
    mutable std::int64_t max_sort_order_ = -1;
    mutable bool max_sort_order_known_ = true;
    // Made with the value, so that every copy shares it.
    mutable std::shared_ptr<StateCache> cache_ = new_cache();
};

}  // namespace chronark
