#pragma once

#include "calendar/timetype.h"
#include "calendar/timevalue.h"
#include "canvas/data/base.h"
#include "canvas/data/eventsanswer.h"
#include "canvas/data/immutable.h"
#include "canvas/data/memorydb/query.h"
#include "canvas/data/modelui.h"
#include "canvas/data/timeperiod.h"
#include "canvas/data/transactions.h"
#include "canvas/data/valueupdater.h"
#include "general/observer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace chronark {

class Category;
class Container;
class Era;
class Event;
class Milestone;
class Query;
class Subevent;
class ViewProperties;

inline constexpr int STATE_CHANGE_CATEGORY = 1;
inline constexpr int STATE_CHANGE_ANY = 2;

// Attributes of a new item; the period defaults to (now, now) of the document's calendar.
struct NewItem {
    std::optional<TimePeriod> time_period = std::nullopt;
    std::optional<std::string> text = std::nullopt;
    std::shared_ptr<Category> category = nullptr;
    // Assigned last, so that the container's strategy sees the other attributes.
    std::shared_ptr<Container> container = nullptr;
};

// The open chronark: the one object the rest of the program holds for a document. It owns
// the history of the document's states, hands out new items and fresh wrappers of stored
// ones, turns item failures into ChronarkIOError, and after every change of the current
// state runs the save function and then notifies its listeners with STATE_CHANGE_ANY. It
// also keeps the view settings stored in the file, the calendar, the saved now, the
// read-only and lock flags, and offers the document-wide edits.
class MemoryDB : public Observable {
  public:
    MemoryDB();
    ~MemoryDB() override;

    // The token items keep to know their document.
    const DbToken& token() const { return token_; }

    std::shared_ptr<Category> new_category();
    std::shared_ptr<Milestone> new_milestone(NewItem attributes = {});
    std::shared_ptr<Era> new_era(NewItem attributes = {});
    std::shared_ptr<Event> new_event(NewItem attributes = {});
    std::shared_ptr<Container> new_container(NewItem attributes = {});
    std::shared_ptr<Subevent> new_subevent(NewItem attributes = {});

    Id next_id() { return ++id_counter_; }
    Time now() const { return time_type_->now(); }
    std::string get_timestamp_string() const { return time_type_->time_string(now()); }
    const TimeType& get_time_type() const { return *time_type_; }
    // Also sets the saved now to the new calendar's now.
    void set_time_type(std::unique_ptr<TimeType> time_type);
    const Time& get_saved_now() const { return saved_now_; }
    void set_saved_now(const Time& time);
    const std::string& path() const { return path_; }
    void set_path(std::string path) { path_ = std::move(path); }

    bool is_read_only() const { return read_only_; }
    // One-way; notifies.
    void set_readonly();
    bool is_saved() const { return static_cast<bool>(save_callback_); }
    void register_save_callback(std::function<void()> callback) {
        save_callback_ = std::move(callback);
    }
    bool get_should_lock() const { return should_lock_; }
    void set_should_lock(bool should_lock) { should_lock_ = should_lock; }
    void set_ui(std::shared_ptr<ModelUi> ui) { ui_ = std::move(ui); }

    // Opens a transaction nested in the current one; commit or roll it back explicitly.
    std::shared_ptr<Transaction<ImmutableDB>> transaction(std::string name) {
        return history_.new_transaction(std::move(name));
    }
    // Runs body(updater) in a transaction and commits it; an exception rolls it back and
    // propagates, leaving store and history as they were.
    template <typename Body>
    void transact(std::string name, Body&& body) {
        chronark::transact(history_, std::move(name), [&](Transaction<ImmutableDB>& open) {
            ValueUpdater updater(open);
            body(updater);
        });
    }
    const ImmutableDB& value() const { return history_.value(); }
    void clear_transactions() { history_.clear(); }
    Transactions<ImmutableDB>::Status transactions_status() const { return history_.status(); }
    bool in_transaction() const { return history_.in_transaction(); }
    // Undo and redo do nothing while a transaction is open (a drag in progress).
    void undo();
    void redo();
    bool undo_enabled() const;
    bool redo_enabled() const;

    // Milestones touching the period in store order, then every container and the events
    // and sub-events touching the period, by sort order (containers first on ties). The
    // answer keeps all the read's objects alive; get_all_events hands out a handle to each.
    EventsAnswer get_events(const TimePeriod& period);
    std::vector<std::shared_ptr<Event>> get_all_events();
    std::vector<std::shared_ptr<Milestone>> all_milestones();
    std::int64_t get_max_sort_order() const { return value().get_max_sort_order(); }
    std::shared_ptr<Event> get_first_event();
    std::shared_ptr<Event> get_last_event();
    // Text and description joined, compared case-insensitively; sorted by mean time.
    std::vector<std::shared_ptr<Event>> search(std::string_view text);
    std::vector<std::shared_ptr<Category>> get_categories();
    std::vector<std::shared_ptr<Container>> get_containers();
    // What get_containers answers for the periods, sort orders and sub-events, in the same
    // order, without making item objects.
    std::vector<ShapedContainer> get_container_shapes();
    std::shared_ptr<Category> get_category_by_name(std::string_view name);
    std::shared_ptr<Category> get_category_by_id(Id id);
    // The event or sub-event, else the container, else the milestone; nullptr for none.
    std::shared_ptr<Event> find_event_with_id(Id id);
    std::vector<std::shared_ptr<Event>> find_event_with_ids(const std::vector<Id>& ids);
    // All eras ordered by start; the eras cut into non-overlapping pieces for drawing.
    std::vector<std::shared_ptr<Era>> get_all_eras();
    std::vector<std::shared_ptr<Era>> get_all_periods();

    // ChronarkIOError "Saving <Kind> failed: <reason>" on any failure.
    void save_event(const std::shared_ptr<Event>& event);
    void save_era(const std::shared_ptr<Era>& era);
    void save_category(const std::shared_ptr<Category>& category);
    // In one transaction; ChronarkIOError "Saving event failed: <reason>".
    void save_events(const std::vector<std::shared_ptr<Event>>& events);
    void delete_event(const std::shared_ptr<Event>& event);
    void delete_event(Id id);
    void delete_era(const std::shared_ptr<Era>& era);
    void delete_category(const std::shared_ptr<Category>& category);
    void delete_category(Id id);

    const std::optional<TimePeriod>& get_displayed_period() const { return displayed_period_; }
    void set_displayed_period(std::optional<TimePeriod> period) {
        displayed_period_ = std::move(period);
    }
    // The categories of the stored lists that the current state holds, in list order.
    std::vector<std::shared_ptr<Category>> get_hidden_categories();
    std::vector<std::shared_ptr<Category>> get_collapsed_categories();
    // ValueError "Category '%s' not in db." for a category the current state lacks.
    void set_hidden_categories(const std::vector<std::shared_ptr<Category>>& categories);
    void set_collapsed_categories(const std::vector<std::shared_ptr<Category>>& categories);
    const std::vector<Id>& hidden_category_ids() const { return hidden_; }
    const std::vector<Id>& collapsed_category_ids() const { return collapsed_; }
    // The stored displayed period, and every category's visibility and collapsed state.
    void load_view_properties(ViewProperties& view);
    // The view's displayed period (when it has one) and its hidden and collapsed categories,
    // as store_view_settings does.
    void save_view_properties(const ViewProperties& view);
    // Stores the view settings without a history step or a notification and runs the save
    // function. ChronarkIOError "Displayed period must be > 0." for a zero-length period,
    // and nothing changes then.
    void store_view_settings(std::optional<TimePeriod> displayed_period,
                             const std::function<bool(const Category&)>& hidden,
                             const std::function<bool(const Category&)>& collapsed);

    // Moves the event right behind (or in front of) the target in the drawing order and
    // renumbers, in one transaction "Move event"; nothing when they share no list or the
    // event already stands on that side.
    void place_event_after_event(const Event& event, const Event& target);
    void place_event_before_event(const Event& event, const Event& target);
    // Packs the events into rows, longest first, and renumbers ("Compress events").
    void compress();
    // Copies every event of the other document with its categories ("Import events").
    // ValueError "Import failed: time type does not match" for another calendar.
    void import_db(MemoryDB& other);
    std::optional<Delta> measure_distance_between_events(const std::vector<Id>& ids);
    std::string get_distance_info(const std::vector<Id>& ids);
    // (start of the first event, end of the last) when the filter leaves any event.
    std::optional<std::pair<Time, Time>> get_start_and_end_for_all_visible_events(
        const std::function<bool(const Event&)>& visible);

  private:
    friend class Query;

    // Runs the read with the current query, making one for the outermost read.
    template <typename Read>
    auto read(Read&& body);
    void state_changed();
    void place_event(const Event& event, const Event& target, bool after);
    void set_category_ids(std::vector<Id>& list,
                          const std::vector<std::shared_ptr<Category>>& categories);
    std::vector<std::shared_ptr<Category>> categories_of(const std::vector<Id>& ids);
    template <typename Item>
    void save_item(const std::shared_ptr<Item>& item, const std::string& kind);
    template <typename Item>
    void delete_item(const std::shared_ptr<Item>& item, const std::string& kind);

    DbToken token_;
    Id id_counter_ = 0;
    Transactions<ImmutableDB> history_;
    Subscription history_subscription_;
    std::string path_;
    std::optional<TimePeriod> displayed_period_;
    std::vector<Id> hidden_;
    std::vector<Id> collapsed_;
    std::unique_ptr<TimeType> time_type_;
    Time saved_now_;
    bool read_only_ = false;
    std::function<void()> save_callback_;
    bool should_lock_ = false;
    std::shared_ptr<ModelUi> ui_;
    Query* current_query_ = nullptr;
};

template <typename Read>
auto MemoryDB::read(Read&& body) {
    if (current_query_ != nullptr) {
        return body(*current_query_);
    }
    Query query(*this, value());
    struct Reset {
        Query*& current;
        ~Reset() { current = nullptr; }
    } reset{current_query_};
    current_query_ = &query;
    return body(query);
}

}  // namespace chronark
