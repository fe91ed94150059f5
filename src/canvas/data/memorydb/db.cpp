/*
 * Implements the document object's creation, saving and deletion of items, its undo steps and its
 * view settings. Items are made in a group of their own and carry the document's token. Saving and
 * deleting run the item's own method and turn its failures into ChronarkIOError. Changes of the
 * history come back through state_changed, which runs the save function before it notifies
 * listeners. View settings lie outside the history, so storing them runs the save function
 * directly. Hidden and collapsed categories are kept as ids and looked up again on reading.
 */
#include "canvas/data/memorydb/db.h"

#include "calendar/gregorian/timetype/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/query.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "canvas/drawing/viewproperties.h"
#include "general/translation.h"

#include <algorithm>

namespace chronark {

// saved_now_ is read from time_type_, so time_type_ must stay declared before it in the class:
// members are built in declaration order, not in the order of this list.
MemoryDB::MemoryDB()
    : token_(std::make_shared<MemoryDB*>(this)),
      history_(ImmutableDB{}, "", 10),
      time_type_(std::make_unique<GregorianTimeType>()),
      saved_now_(time_type_->now()) {
    history_subscription_ = history_.listen_for_any([this] { state_changed(); });
}

// Items share the token and can outlive the document. Clearing the pointer inside it lets them
// read null instead of the address of a destroyed object.
MemoryDB::~MemoryDB() {
    *token_ = nullptr;
}

void MemoryDB::state_changed() {
    // A read-only document is never written, whatever is registered.
    if (save_callback_ && !read_only_) {
        save_callback_();
    }
    notify(STATE_CHANGE_ANY);
}

namespace {

// The period asked for, or the instant now; the clock is read once, so that the start
// can never fall after the end.
TimePeriod period_or_now(const NewItem& attributes, const MemoryDB& db) {
    if (attributes.time_period) {
        return *attributes.time_period;
    }
    const Time now = db.now();
    // Without a given period the item starts with zero length, its start and end being the same
    // instant.
    return TimePeriod(now, now);
}

// Sets the period in every case, but text, category and container only when given, so whatever the
// item's constructor chose stays for the rest.
template <typename Item>
void assign_attributes(Item& item, const MemoryDB& db, NewItem& attributes) {
    item.set_time_period(period_or_now(attributes, db));
    if (attributes.text) {
        item.set_text(*attributes.text);
    }
    if (attributes.category) {
        item.set_category(attributes.category);
    }
    if (attributes.container) {
        item.set_container(attributes.container);
    }
}

}  // namespace

std::shared_ptr<Category> MemoryDB::new_category() {
    return ItemArena::make<Category>(token_);
}

std::shared_ptr<Milestone> MemoryDB::new_milestone(NewItem attributes) {
    auto milestone = ItemArena::make<Milestone>(token_);
    assign_attributes(*milestone, *this, attributes);
    return milestone;
}

std::shared_ptr<Era> MemoryDB::new_era(NewItem attributes) {
    auto era = ItemArena::make<Era>(token_);
    // An era takes the given text as its name and uses neither category nor container, so it does
    // not go through assign_attributes.
    era->set_time_period(period_or_now(attributes, *this));
    if (attributes.text) {
        era->set_name(*attributes.text);
    }
    return era;
}

std::shared_ptr<Event> MemoryDB::new_event(NewItem attributes) {
    auto event = ItemArena::make<Event>(token_);
    assign_attributes(*event, *this, attributes);
    return event;
}

std::shared_ptr<Container> MemoryDB::new_container(NewItem attributes) {
    auto container = ItemArena::make<Container>(token_);
    assign_attributes(*container, *this, attributes);
    return container;
}

std::shared_ptr<Subevent> MemoryDB::new_subevent(NewItem attributes) {
    auto subevent = ItemArena::make<Subevent>(token_);
    assign_attributes(*subevent, *this, attributes);
    return subevent;
}

void MemoryDB::set_time_type(std::unique_ptr<TimeType> time_type) {
    // A null calendar leaves the current one in place, so time_type_ can be dereferenced without a
    // check everywhere else.
    if (!time_type) {
        return;
    }
    time_type_ = std::move(time_type);
    saved_now_ = time_type_->now();
}

void MemoryDB::set_saved_now(const Time& time) {
    saved_now_ = time;
    time_type_->set_saved_now(time);
}

void MemoryDB::set_readonly() {
    read_only_ = true;
    // The flag is not part of the history, so state_changed does not run for it and listeners have
    // to be told here.
    notify(STATE_CHANGE_ANY);
}

void MemoryDB::undo() {
    if (!history_.in_transaction() && history_.index() > 0) {
        history_.move(history_.index() - 1);
    }
}

void MemoryDB::redo() {
    // The index counts from 0, so the newest state is at length - 1. With 3 states and index 1, 2
    // < 3 holds and the move goes to 2; from index 2, 3 < 3 fails and nothing happens.
    if (!history_.in_transaction() && history_.index() + 1 < history_.history_length()) {
        history_.move(history_.index() + 1);
    }
}

bool MemoryDB::undo_enabled() const {
    return !read_only_ && !history_.in_transaction() && history_.index() > 0;
}

bool MemoryDB::redo_enabled() const {
    return !read_only_ && !history_.in_transaction() &&
           history_.index() + 1 < history_.history_length();
}

template <typename Item>
void MemoryDB::save_item(const std::shared_ptr<Item>& item, const std::string& kind) {
    try {
        // The token is set before save runs, so an item that came with another document's token
        // carries this one's by then.
        item->set_db(token_);
        item->save();
    } catch (const std::exception& error) {
        throw ChronarkIOError("Saving " + kind + " failed: " + error.what());
    }
}

template <typename Item>
void MemoryDB::delete_item(const std::shared_ptr<Item>& item, const std::string& kind) {
    try {
        item->delete_item();
    } catch (const std::exception& error) {
        throw ChronarkIOError("Deleting " + kind + " failed: " + error.what());
    }
}

void MemoryDB::save_event(const std::shared_ptr<Event>& event) {
    save_item(event, event->kind_name());
}

void MemoryDB::save_era(const std::shared_ptr<Era>& era) {
    save_item(era, "Era");
}

void MemoryDB::save_category(const std::shared_ptr<Category>& category) {
    save_item(category, "Category");
}

void MemoryDB::save_events(const std::vector<std::shared_ptr<Event>>& events) {
    try {
        // One transaction covers the whole list. If the third event fails, the exception leaves
        // the body, the first two are rolled back, and only then is the error wrapped below.
        transact("Save events", [&](ValueUpdater&) {
            for (const auto& event : events) {
                event->set_db(token_);
                event->save();
            }
        });
    } catch (const std::exception& error) {
        throw ChronarkIOError(fill("Saving event failed: %s", {error.what()}));
    }
}

void MemoryDB::delete_event(const std::shared_ptr<Event>& event) {
    delete_item(event, event->kind_name());
}

void MemoryDB::delete_event(Id id) {
    std::shared_ptr<Event> event;
    try {
        event = find_event_with_id(id);
    } catch (const std::exception& error) {
        throw ChronarkIOError(fill("Deleting event failed: %s", {error.what()}));
    }
    // A failed lookup has two forms, an exception or a null result, and both reach the caller as
    // ChronarkIOError with the same prefix.
    if (!event) {
        throw ChronarkIOError(
            fill("Deleting event failed: %s", {"No event with id " + std::to_string(id)}));
    }
    // Kept outside the try block because delete_item already wraps its own failures; inside, the
    // message would get the prefix twice.
    delete_event(event);
}

void MemoryDB::delete_era(const std::shared_ptr<Era>& era) {
    delete_item(era, "Era");
}

void MemoryDB::delete_category(const std::shared_ptr<Category>& category) {
    if (const auto id = category->get_id()) {
        // Erases every occurrence of the id, which matters because set_category_ids lists a
        // category twice when it is passed twice. A category without an id cannot be in either
        // list.
        std::erase(hidden_, *id);
        std::erase(collapsed_, *id);
    }
    delete_item(category, "Category");
}

void MemoryDB::delete_category(Id id) {
    std::shared_ptr<Category> category;
    try {
        category = get_category_by_id(id);
    } catch (const std::exception& error) {
        throw ChronarkIOError(fill("Deleting category failed: %s", {error.what()}));
    }
    if (!category) {
        throw ChronarkIOError(
            fill("Deleting category failed: %s", {"No category with id " + std::to_string(id)}));
    }
    delete_category(category);
}

std::vector<std::shared_ptr<Category>> MemoryDB::categories_of(const std::vector<Id>& ids) {
    // The whole list is served by one query, or by the one already running when this is called
    // within another read.
    return read([&](Query& query) {
        std::vector<std::shared_ptr<Category>> result;
        for (const Id id : ids) {
            // An undo may have removed a listed category.
            if (query.state().categories().contains(id)) {
                result.push_back(query.get_category(id));
            }
        }
        return result;
    });
}

std::vector<std::shared_ptr<Category>> MemoryDB::get_hidden_categories() {
    return categories_of(hidden_);
}

std::vector<std::shared_ptr<Category>> MemoryDB::get_collapsed_categories() {
    return categories_of(collapsed_);
}

void MemoryDB::set_category_ids(std::vector<Id>& list,
                                const std::vector<std::shared_ptr<Category>>& categories) {
    list.clear();
    for (const auto& category : categories) {
        const auto id = category->get_id();
        if (!id || !value().categories().contains(*id)) {
            throw ValueError(fill("Category '%s' not in db.", {category->get_name()}));
        }
        list.push_back(*id);
    }
}

void MemoryDB::set_hidden_categories(const std::vector<std::shared_ptr<Category>>& categories) {
    set_category_ids(hidden_, categories);
}

void MemoryDB::set_collapsed_categories(const std::vector<std::shared_ptr<Category>>& categories) {
    set_category_ids(collapsed_, categories);
}

void MemoryDB::load_view_properties(ViewProperties& view) {
    view.set_displayed_period(displayed_period_);
    for (const auto& category : get_categories()) {
        // Relies on each category from get_categories having an id, since dereferencing an empty
        // optional is undefined.
        const Id id = *category->get_id();
        // The document lists what is hidden while the view asks what is visible, so the test is
        // inverted: with 4 in hidden_, category 4 gets false and category 5 gets true. The
        // collapsed list below needs no inversion.
        view.set_category_visible(*category,
                                  std::find(hidden_.begin(), hidden_.end(), id) == hidden_.end());
        view.set_category_collapsed(
            *category, std::find(collapsed_.begin(), collapsed_.end(), id) != collapsed_.end());
    }
}

void MemoryDB::save_view_properties(const ViewProperties& view) {
    store_view_settings(
        view.get_displayed_period(),
        [&](const Category& category) { return !view.is_category_visible(category); },
        [&](const Category& category) { return view.is_category_collapsed(category); });
}

void MemoryDB::store_view_settings(std::optional<TimePeriod> displayed_period,
                                   const std::function<bool(const Category&)>& hidden,
                                   const std::function<bool(const Category&)>& collapsed) {
    if (displayed_period && !displayed_period->is_period()) {
        throw ChronarkIOError(tr("Displayed period must be > 0."));
    }
    // Both lists are built aside and moved in at the end, so an exception from a callback or from
    // reading the categories leaves the stored settings as they were.
    std::vector<Id> new_hidden;
    std::vector<Id> new_collapsed;
    for (const auto& category : get_categories()) {
        if (hidden(*category)) {
            new_hidden.push_back(*category->get_id());
        }
        if (collapsed(*category)) {
            new_collapsed.push_back(*category->get_id());
        }
    }
    // Without a period the stored one is kept rather than cleared.
    if (displayed_period) {
        displayed_period_ = std::move(displayed_period);
    }
    hidden_ = std::move(new_hidden);
    collapsed_ = std::move(new_collapsed);
    if (save_callback_ && !read_only_) {
        save_callback_();
    }
}

}  // namespace chronark
