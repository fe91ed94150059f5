/*
 * Runs a MemoryDB through saving, deleting, undo, reading, searching, ordering, importing and view
 * settings, and checks what it stores, reports and announces. The fixture's helpers save small
 * events and categories through the public calls, so a helper call is itself a change with its own
 * history step. Tests therefore note the history length just before the call they measure, or
 * count from the one state a new database starts with. Failures are compared by message text, and
 * most failing calls are followed by a check of what the database still holds.
 */
#include "canvas/data/memorydb/db.h"

#include "calendar/clock.h"
#include "calendar/gregorian/time.h"
#include "calendar/num/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "canvas/drawing/viewproperties.h"
#include "features/experimental/experimentalfeatures.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

// Added to each day number so that tests can use small ones: day(5) is day 2460005 at second 0.
constexpr int kEpoch = 2460000;

Time day(int n, int seconds = 0) {
    return GregorianTime(BigInt(kEpoch + n), seconds);
}

// Equal numbers give a period of zero length, which the tests use for new containers and
// milestones and as a displayed period that must be refused.
TimePeriod days(int start, int end) {
    return TimePeriod(day(start), day(end));
}

// Returns the message of a ChronarkIOError, or "no error" when the operation finishes. Other
// exception types are not caught and fail the test that runs the operation, so a ValueError has to
// be caught by the test itself.
template <typename F>
std::string io_error(F&& operation) {
    try {
        operation();
    } catch (const ChronarkIOError& error) {
        return error.what();
    }
    return "no error";
}

// GoogleTest builds a new fixture object for each test, so db starts out empty and nothing saved
// in one test is seen by the next.
class MemoryDBTest : public ::testing::Test {
  protected:
    // The switch is not a member of the fixture, so it is put in a known state before each test
    // rather than left as an earlier test set it.
    void SetUp() override { EXTENDED_CONTAINER_STRATEGY().set_active(false); }

    // Saves the event before returning it, so it already has an id and a sort order, and the
    // history has grown by one step. The category must have been saved earlier, or the save throws
    // "Unknown category".
    std::shared_ptr<Event> event(const std::string& text, int start, int end,
                                 const std::shared_ptr<Category>& category = nullptr) {
        auto item = db.new_event({.time_period = days(start, end), .text = text});
        item->set_category(category);
        db.save_event(item);
        return item;
    }
    std::shared_ptr<Category> category(const std::string& name,
                                       const std::shared_ptr<Category>& parent = nullptr) {
        auto item = db.new_category();
        item->set_name(name).set_parent(parent);
        db.save_category(item);
        return item;
    }
    // Of a list of handles or of a period query's answer.
    template <typename Events>
    std::vector<std::string> texts(const Events& events) {
        std::vector<std::string> result;
        // Items are reached through an arrow and nothing else, which lets the same loop take
        // shared pointers and the plain pointers of a period query.
        for (const auto& item : events) {
            result.push_back(item->get_text());
        }
        return result;
    }
    // The outer loop runs over the stored events, so the values come out in the order of
    // get_all_events() and not in that of names. A name no event has adds nothing; an event
    // without a sort order adds -1.
    std::vector<std::int64_t> orders(const std::vector<std::string>& names) {
        std::vector<std::int64_t> result;
        for (const auto& item : db.get_all_events()) {
            for (const auto& name : names) {
                if (item->get_text() == name) {
                    result.push_back(item->get_sort_order().value_or(-1));
                }
            }
        }
        return result;
    }
    // Counts states, not changes: a new database gives 1, and one saved event gives 2.
    std::size_t history_length() { return db.transactions_status().history.size(); }

    MemoryDB db;
};

// Four changes (save, undo, redo, clearing the history) with three calls each make the 12 entries.
TEST_F(MemoryDBTest, RunsTheSaveFunctionThenTheListenersThenTheObserversOnEveryChange) {
    std::vector<std::string> calls;
    db.register_save_callback([&] { calls.push_back("save"); });
    auto listener = db.listen_for_any([&] { calls.push_back("listener"); });
    // An unexpected change is written down as a different word, so the comparison of the triples
    // below fails without a separate check here.
    auto observer = db.register_observer([&](const StateChange& change) {
        calls.push_back(change == StateChange(STATE_CHANGE_ANY) ? "observer" : "wrong change");
    });
    event("A", 1, 2);
    db.undo();
    db.redo();
    db.clear_transactions();
    EXPECT_EQ(calls.size(), 12U);
    // Each step of three covers one change: entries 3 to 5, for example, belong to the undo.
    for (std::size_t i = 0; i < calls.size(); i += 3) {
        EXPECT_EQ(std::vector<std::string>(calls.begin() + i, calls.begin() + i + 3),
                  (std::vector<std::string>{"save", "listener", "observer"}));
    }
}

// The save function runs after the new state is in place, so its failure does not take the event
// back. The transaction is closed all the same, and the listener is never called because the error
// comes before the announcements.
TEST_F(MemoryDBTest, AFailingSaveFunctionKeepsTheNewStateUnannounced) {
    int notified = 0;
    auto listener = db.listen_for_any([&] { ++notified; });
    db.register_save_callback([] { throw ChronarkIOError("disk full"); });
    auto item = db.new_event({.time_period = days(1, 2), .text = "A"});
    EXPECT_EQ(io_error([&] { db.save_event(item); }), "Saving Event failed: disk full");
    EXPECT_EQ(db.value().events().size(), 1U);
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(notified, 0);
}

// The history holds at most 10 states. Twelve saves after the empty start make 13, so the states
// with 0, 1 and 2 events drop out and those with 3 to 12 remain. Nine undos reach the one with 3
// events.
TEST_F(MemoryDBTest, UndoAndRedoMoveThroughTheHistoryAndANewChangeDropsTheRedoTail) {
    EXPECT_FALSE(db.undo_enabled());
    EXPECT_FALSE(db.redo_enabled());
    // With nothing to undo the call changes nothing and does not throw.
    db.undo();
    EXPECT_EQ(history_length(), 1U);
    for (int i = 0; i < 12; ++i) {
        event("E" + std::to_string(i), i, i + 1);
    }
    EXPECT_EQ(history_length(), 10U);
    int undone = 0;
    while (db.undo_enabled()) {
        db.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 9);
    EXPECT_EQ(db.value().events().size(), 3U);
    db.redo();
    db.redo();
    EXPECT_EQ(db.value().events().size(), 5U);
    // Two redos led to 5 events. Saving here discards the states with 6 to 12 and adds a new one
    // with 6, which leaves four: 3, 4, 5 and 6.
    event("new", 1, 2);
    EXPECT_FALSE(db.redo_enabled());
    EXPECT_EQ(history_length(), 4U);
}

// Index 0 is the empty start and index 1 the state with "A". The index must stay at 1 while the
// transaction is open; after the rollback undo is available again.
TEST_F(MemoryDBTest, UndoIsRefusedQuietlyWhileATransactionIsOpen) {
    event("A", 1, 2);
    auto drag = db.transaction("Move events");
    EXPECT_FALSE(db.undo_enabled());
    db.undo();
    EXPECT_EQ(db.transactions_status().index, 1U);
    drag->rollback();
    EXPECT_TRUE(db.undo_enabled());
}

// The first step in the function succeeds and the second throws, as no event has the id 12345. The
// whole transaction is dropped, including the save, and the error reaches the caller.
TEST_F(MemoryDBTest, AnErrorInsideATransactionLeavesStoreAndHistoryAsTheyWere) {
    event("A", 1, 2);
    const ImmutableDB before = db.value();
    EXPECT_THROW(db.transact("Two saves",
                             [&](ValueUpdater& updater) {
                                 updater.save_event(std::make_shared<ImmutableEvent>(), 99);
                                 updater.delete_event(12345);
                             }),
                 InvalidOperationError);
    EXPECT_EQ(db.value(), before);
    EXPECT_EQ(history_length(), 2U);
}

TEST_F(MemoryDBTest, GivesSortOrdersFromZeroAndLinkedItemsMustBeSavedFirst) {
    const auto first = event("A", 1, 2);
    EXPECT_EQ(first->get_sort_order(), 0);
    // A duplicate starts without a sort order and gets the next free one, here 1, when it is
    // saved; its id differs from that of the event it was made from.
    const auto copy = first->duplicate();
    EXPECT_EQ(copy->get_sort_order(), std::nullopt);
    db.save_event(copy);
    EXPECT_EQ(copy->get_sort_order(), 1);
    EXPECT_NE(copy->get_id(), first->get_id());

    const std::size_t length = history_length();
    // The category has been created but not saved, so the store does not know it. The refused save
    // must leave no history step behind.
    auto unsaved = db.new_category();
    auto item = db.new_event({.time_period = days(1, 2)});
    item->set_category(unsaved);
    EXPECT_EQ(io_error([&] { db.save_event(item); }), "Saving Event failed: Unknown category");
    EXPECT_EQ(history_length(), length);

    // An item belongs to the database that made it and cannot be saved through another one.
    MemoryDB other;
    auto foreign = other.new_event({.time_period = days(1, 2)});
    EXPECT_EQ(io_error([&] { db.save_event(foreign); }), "Saving Event failed: Can't change db");
}

// The clock moves on by a second with each reading. Start and end are equal only if one reading
// serves for both; two readings would give, say, seconds 0 and 1.
TEST_F(MemoryDBTest, ANewItemWithoutAPeriodIsOneInstantWhileTheClockTicks) {
    int second = 0;
    set_clock([&second] { return WallClockTime{2024, 3, 5, 12, 0, second++}; });
    const TimePeriod event_period = db.new_event({})->get_time_period();
    const TimePeriod era_period = db.new_era({})->get_time_period();
    // The clock function refers to the local variable second, so it must be replaced before the
    // test returns; otherwise a later reading would use a variable that no longer exists.
    set_clock({});
    EXPECT_EQ(event_period.start_time(), event_period.end_time());
    EXPECT_EQ(era_period.start_time(), era_period.end_time());
}

// Deleting through the item also clears its id. The second attempt therefore reaches the store
// without one, which shows as "None" in the message. Deleting by an id that no event has fails
// too.
TEST_F(MemoryDBTest, DeletingTwiceFailsInTheStoreAndLeavesNoId) {
    const auto item = event("A", 1, 2);
    db.delete_event(item);
    EXPECT_FALSE(item->has_id());
    EXPECT_EQ(io_error([&] { db.delete_event(item); }),
              "Deleting Event failed: Event with id None does not exist");
    EXPECT_NE(io_error([&] { db.delete_event(Id{777}); }), "no error");
}

TEST_F(MemoryDBTest, SavingASubEventSavesAllItsSiblingsInOneStep) {
    auto container = db.new_container({.time_period = days(0, 0), .text = "C"});
    db.save_event(container);
    auto first = db.new_subevent({.time_period = days(1, 3), .text = "S1", .container = container});
    db.save_event(first);
    auto second =
        db.new_subevent({.time_period = days(2, 4), .text = "S2", .container = container});
    // Taken after S1 was saved and S2 created, so the difference below counts the save of S2
    // alone.
    const std::size_t length = history_length();
    db.save_event(second);
    EXPECT_EQ(history_length(), length + 1);
    // Joining pushed S1 aside; both are stored in the same step.
    const auto stored = db.find_event_with_id(*first->get_id());
    EXPECT_EQ(stored->get_time_period(), first->get_time_period());
    // One undo takes back both effects of that save: S2 is gone and S1 is back on days 1 to 3. The
    // remaining count of 1 is S1, as the container is not among events().
    db.undo();
    EXPECT_EQ(db.value().events().size(), 1U);
    EXPECT_EQ(db.find_event_with_id(*first->get_id())->get_time_period(), days(1, 3));

    // The container was never saved, so its sub-event is refused, just as an event with an unsaved
    // category is.
    auto orphan = db.new_container({.time_period = days(0, 0)});
    auto inside = db.new_subevent({.time_period = days(1, 2), .container = orphan});
    EXPECT_EQ(io_error([&] { db.save_event(inside); }),
              "Saving Subevent failed: Unknown container");
}

// Within one read the sub-event's container is the very object in the list. A second read makes
// new objects with the same ids, so items from different reads must be compared by id, not by
// pointer.
TEST_F(MemoryDBTest, AReadSharesItsObjectsAndTwoReadsDoNot) {
    auto container = db.new_container({.time_period = days(0, 0), .text = "C"});
    db.save_event(container);
    db.save_event(
        db.new_subevent({.time_period = days(1, 3), .text = "S", .container = container}));

    const auto events = db.get_all_events();
    ASSERT_EQ(texts(events), (std::vector<std::string>{"C", "S"}));
    EXPECT_EQ(events[1]->get_container(), events[0]);
    const auto again = db.get_all_events();
    EXPECT_NE(again[0], events[0]);
    EXPECT_EQ(again[0]->get_id(), events[0]->get_id());

    // A handle keeps the whole read alive: the container outlives the list.
    const std::shared_ptr<Event> alone = db.find_event_with_ids({*events[1]->get_id()}).at(0);
    EXPECT_EQ(alone->get_container()->get_text(), "C");
}

// Both ends of the period count as inside: for days 12 to 20, the event ending on 12 and the one
// starting on 20 are found. Containers are returned whatever their own period is, here day 100,
// and come before the plain events even when saved after them.
TEST_F(MemoryDBTest, GetEventsTakesTouchingEventsAndEveryContainer) {
    auto milestone = db.new_milestone({.time_period = days(5, 5), .text = "M"});
    db.save_event(milestone);
    event("before", 0, 10);
    event("touching end", 10, 12);
    event("touching start", 20, 25);
    event("outside", 26, 30);
    auto empty = db.new_container({.time_period = days(100, 100), .text = "empty"});
    db.save_event(empty);
    EXPECT_EQ(texts(db.get_events(days(12, 20))),
              (std::vector<std::string>{"empty", "touching end", "touching start"}));
    EXPECT_EQ(texts(db.get_events(days(40, 50))), (std::vector<std::string>{"empty"}));
    EXPECT_EQ(texts(db.get_events(days(1, 6))), (std::vector<std::string>{"M", "empty", "before"}));
}

TEST_F(MemoryDBTest, SearchIgnoresUnicodeCaseAndSpansTextAndDescription) {
    auto anger = db.new_event({.time_period = days(5, 6), .text = "ärger"});
    anger->set_description("Über alles");
    db.save_event(anger);
    event("Early", 1, 2);
    EXPECT_EQ(texts(db.search("ÄRGER")), (std::vector<std::string>{"ärger"}));
    // Matches across the join of text and description: "ärger" followed directly by "Über alles"
    // contains "gerüb" once case is ignored, with nothing put between the two.
    EXPECT_EQ(texts(db.search("GERüB")), (std::vector<std::string>{"ärger"}));
    EXPECT_EQ(texts(db.search("")), (std::vector<std::string>{"Early", "ärger"}));
    EXPECT_TRUE(db.search("nothing").empty());
}

// An empty database answers with null and -1. "one" and "two" have the same period, so they tie
// for both first start and last end, and the one saved earlier wins each time.
TEST_F(MemoryDBTest, FirstAndLastEventPreferTheOneStoredFirst) {
    EXPECT_EQ(db.get_first_event(), nullptr);
    EXPECT_EQ(db.get_max_sort_order(), -1);
    event("one", 1, 9);
    event("two", 1, 9);
    event("three", 3, 4);
    EXPECT_EQ(db.get_first_event()->get_text(), "one");
    EXPECT_EQ(db.get_last_event()->get_text(), "one");
}

TEST_F(MemoryDBTest, PlacesEventsBeforeAndAfterOthersWithinOneList) {
    event("first", 1, 2);
    event("middle", 1, 2);
    event("last", 1, 2);
    auto container = db.new_container({.time_period = days(0, 0), .text = "C"});
    db.save_event(container);
    db.save_event(
        db.new_subevent({.time_period = days(1, 2), .text = "S", .container = container}));

    const auto events = db.get_all_events();  // another read than the one placing them
    // Throws on an unknown text, so a mistyped name ends the test instead of passing a null event
    // on to be dereferenced.
    const auto by_text = [&](const std::string& text) {
        for (const auto& item : events) {
            if (item->get_text() == text) {
                return item;
            }
        }
        throw std::logic_error(text);
    };
    const std::size_t length = history_length();
    // Neither call has anything to do: "first" already stands before "last", and "S" lives in a
    // container's list while "middle" does not. Such calls must not add a history step.
    db.place_event_before_event(*by_text("first"), *by_text("last"));
    db.place_event_after_event(*by_text("S"), *by_text("middle"));
    EXPECT_EQ(history_length(), length);

    // "last" moves from 2 to 0 and the two events it passes move up by one; "S" stays behind them
    // with 3.
    db.place_event_before_event(*by_text("last"), *by_text("first"));
    EXPECT_EQ(texts(db.get_all_events()),
              (std::vector<std::string>{"last", "first", "middle", "C", "S"}));
    EXPECT_EQ(orders({"last", "first", "middle", "S"}), (std::vector<std::int64_t>{0, 1, 2, 3}));
    EXPECT_EQ(history_length(), length + 1);
}

// A covers days 0 to 10 and C starts where A ends, so the two fit into one row. B, on days 3 to 8,
// overlaps A and needs another row.
TEST_F(MemoryDBTest, CompressPutsLongEventsIntoTheLowestRows) {
    event("C", 10, 12);
    event("B", 3, 8);
    event("A", 0, 10);
    db.compress();
    EXPECT_EQ(orders({"A", "C", "B"}), (std::vector<std::int64_t>{0, 1, 2}));
}

// Categories are matched by name. The existing "Work" is used as it is and does not take over the
// parent it has in the other database. "Home" is added because an event uses it, while "Job",
// which no event has directly, is not. The whole import is one history step.
TEST_F(MemoryDBTest, ImportsEventsWithTheirCategoriesByName) {
    category("Work");
    MemoryDB other;
    auto job = other.new_category();
    job->set_name("Job");
    other.save_category(job);
    auto work = other.new_category();
    work->set_name("Work").set_parent(job);
    other.save_category(work);
    auto home = other.new_category();
    home->set_name("Home");
    other.save_category(home);
    for (const auto& [text, chosen] : {std::pair{"w", work}, std::pair{"h", home}}) {
        auto item = other.new_event({.time_period = days(1, 2), .text = text});
        item->set_category(chosen);
        other.save_event(item);
    }
    const std::size_t length = history_length();
    db.import_db(other);
    EXPECT_EQ(history_length(), length + 1);
    std::vector<std::string> names;
    for (const auto& item : db.get_categories()) {
        names.push_back(item->get_name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Work", "Home"}));
    const auto events = db.get_all_events();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0]->get_category_name(), "Work");
    EXPECT_EQ(events[0]->get_category()->get_parent(), nullptr);
    EXPECT_EQ(events[1]->get_category_name(), "Home");

    // A different time type is refused with a ValueError before anything is changed.
    MemoryDB numeric;
    numeric.set_time_type(std::make_unique<NumTimeType>());
    const ImmutableDB before = db.value();
    try {
        db.import_db(numeric);
        FAIL() << "no error";
    } catch (const ValueError& error) {
        EXPECT_STREQ(error.what(), "Import failed: time type does not match");
    }
    EXPECT_EQ(db.value(), before);
}

// The event of the deleted category moves to the parent category, and the deleted one leaves both
// view lists. Undo does not put it back there: of the two collapsed categories, one remains.
TEST_F(MemoryDBTest, DeletingACategoryMovesItsItemsAndLeavesTheViewLists) {
    const auto parent = category("Parent");
    const auto child = category("Child", parent);
    event("A", 1, 2, child);
    db.set_hidden_categories({child});
    db.set_collapsed_categories({parent, child});
    db.delete_category(*child->get_id());
    EXPECT_TRUE(db.get_hidden_categories().empty());
    EXPECT_EQ(db.get_all_events()[0]->get_category_name(), "Parent");
    db.undo();
    EXPECT_EQ(db.get_collapsed_categories().size(), 1U);

    MemoryDB other;
    auto stranger = other.new_category();
    stranger->set_name("Stranger");
    try {
        // The list is taken over entry by entry, so the parent, which comes before the unknown
        // category, is hidden although the call throws.
        db.set_hidden_categories({parent, stranger});
        FAIL() << "no error";
    } catch (const ValueError& error) {
        EXPECT_STREQ(error.what(), "Category 'Stranger' not in db.");
    }
    EXPECT_EQ(db.hidden_category_ids(), std::vector<Id>{*parent->get_id()});
}

TEST_F(MemoryDBTest, StoringTheViewSettingsWritesWithoutAHistoryStep) {
    const auto work = category("Work");
    int saves = 0;
    int notified = 0;
    // Registered after the category was saved, so the counters see the view settings alone.
    db.register_save_callback([&] { ++saves; });
    auto listener = db.listen_for_any([&] { ++notified; });
    const auto hide_all = [](const Category&) { return true; };
    const auto none = [](const Category&) { return false; };

    // The period is checked before the categories are, so the refused call hides nothing and does
    // not reach the save function.
    EXPECT_EQ(io_error([&] { db.store_view_settings(days(3, 3), hide_all, none); }),
              "Displayed period must be > 0.");
    EXPECT_TRUE(db.hidden_category_ids().empty());
    db.store_view_settings(days(3, 4), hide_all, none);
    // Without a period the stored one stays, days 3 to 4, while both category lists are rebuilt
    // from the two functions: the hidden one becomes empty and the collapsed one gets "Work".
    db.store_view_settings(std::nullopt, none, hide_all);
    EXPECT_EQ(db.get_displayed_period(), days(3, 4));
    EXPECT_TRUE(db.hidden_category_ids().empty());
    EXPECT_EQ(db.collapsed_category_ids(), std::vector<Id>{*work->get_id()});
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(history_length(), 2U);
}

// Loading copies the period and both category lists into the view; saving writes them back. A
// period of zero length is refused before the hidden list is touched, so "Home" is still hidden
// after the failed save and "Work" replaces it after the good one.
TEST_F(MemoryDBTest, ExchangesTheViewSettingsWithAViewState) {
    const auto work = category("Work");
    const auto home = category("Home");
    db.set_displayed_period(days(1, 31));
    db.set_hidden_categories({home});
    db.set_collapsed_categories({work});
    ViewProperties view;
    db.load_view_properties(view);
    EXPECT_EQ(view.get_displayed_period(), days(1, 31));
    EXPECT_TRUE(view.is_category_visible(*work));
    EXPECT_FALSE(view.is_category_visible(*home));
    EXPECT_TRUE(view.is_category_collapsed(*work));

    view.set_category_visible(*home, true);
    view.set_category_visible(*work, false);
    view.set_displayed_period(days(2, 2));
    EXPECT_EQ(io_error([&] { db.save_view_properties(view); }), "Displayed period must be > 0.");
    EXPECT_EQ(db.hidden_category_ids(), std::vector<Id>{*home->get_id()});
    view.set_displayed_period(days(2, 3));
    db.save_view_properties(view);
    EXPECT_EQ(db.hidden_category_ids(), std::vector<Id>{*work->get_id()});
    EXPECT_EQ(db.get_displayed_period(), days(2, 3));
}

// "good" comes first and is valid, yet it is not stored when "bad" fails on its unsaved category.
// It can be handed in again afterwards, and the two events then make one history step.
TEST_F(MemoryDBTest, SavesSeveralEventsInOneStepOrNone) {
    auto good = db.new_event({.time_period = days(1, 2), .text = "good"});
    auto bad = db.new_event({.time_period = days(1, 2), .text = "bad"});
    bad->set_category(db.new_category());
    EXPECT_EQ(io_error([&] {
                  db.save_events({good, bad});
              }),
              "Saving event failed: Unknown category");
    EXPECT_TRUE(db.value().events().empty());
    EXPECT_EQ(history_length(), 1U);
    db.save_events({good, db.new_event({.time_period = days(3, 4)})});
    EXPECT_EQ(db.value().events().size(), 2U);
    EXPECT_EQ(history_length(), 2U);
}

// Visibility decides whether there is a span, not how far it reaches. With "shown" on days 5 to 9
// visible, the result runs from day 1, the start of the hidden event, to day 9.
TEST_F(MemoryDBTest, TheSpanOfVisibleEventsCoversAllEventsOnceOneIsVisible) {
    const auto none = [](const Event&) { return false; };
    EXPECT_EQ(db.get_start_and_end_for_all_visible_events(none), std::nullopt);
    event("hidden", 1, 3);
    event("shown", 5, 9);
    EXPECT_EQ(db.get_start_and_end_for_all_visible_events(none), std::nullopt);
    const auto shown = [](const Event& item) { return item.get_text() == "shown"; };
    const auto span = db.get_start_and_end_for_all_visible_events(shown);
    ASSERT_TRUE(span.has_value());
    EXPECT_EQ(span->first, day(1));
    EXPECT_EQ(span->second, day(9));
}

// The gap runs from the end of the earlier event to the start of the later one: A ends on day 2
// and B starts on day 5, which gives 3 days. A and C touch on day 2 and so have no distance.
// Naming B before A gives the same 3 days.
TEST_F(MemoryDBTest, MeasuresTheGapBetweenTwoEvents) {
    const auto a = event("A", 1, 2);
    const auto b = event("B", 5, 6);
    const auto c = event("C", 2, 3);
    EXPECT_EQ(db.measure_distance_between_events({*a->get_id(), *b->get_id()}),
              Delta(GregorianDelta::from_days(3)));
    EXPECT_EQ(db.get_distance_info({*a->get_id(), *c->get_id()}),
              "Events are overlapping or distance is 0");
    EXPECT_EQ(db.get_distance_info({*b->get_id(), *a->get_id()}), "3 days");
}

}  // namespace
}  // namespace chronark
