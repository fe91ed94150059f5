/*
 * Checks the immutable store and its records, where saving or deleting gives back a new database
 * and leaves the old value as it was. The helpers build constant records, turn a refused operation
 * into its message and list ids in store order. The tests chain calls from an empty database, and
 * the order matters: a category or container must be stored before a record refers to it. Later
 * tests cover what is shared between versions, the largest sort order, saving lists, and reading
 * or writing fields by name.
 */
#include "canvas/data/immutable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace chronark {
namespace {

// The record is handed out as pointer to const, so it cannot be changed through that pointer once
// it is stored, which lets several database versions share it.
std::shared_ptr<const ImmutableCategory> category(std::string name,
                                                  std::optional<Id> parent = std::nullopt) {
    auto record = std::make_shared<ImmutableCategory>();
    record->name = std::move(name);
    record->parent_id = parent;
    return record;
}

std::shared_ptr<const ImmutableEvent> event(std::optional<Id> category_id = std::nullopt,
                                            std::vector<Id> extra = {},
                                            std::optional<Id> container_id = std::nullopt,
                                            std::optional<std::int64_t> sort_order = std::nullopt) {
    auto record = std::make_shared<ImmutableEvent>();
    record->category_id = category_id;
    for (const Id id : extra) {
        // The map's update returns the new map, so the result has to be assigned back. The ids are
        // the keys and the values are empty: the map serves as a set.
        record->category_ids = std::move(record->category_ids).update(id, std::monostate{});
    }
    record->container_id = container_id;
    record->sort_order = sort_order;
    return record;
}

// Returns the message so that a test can compare exact texts. A call that goes through gives "no
// refusal", which matches no expected message, and other exception types are not caught here.
template <typename F>
std::string refusal(F&& operation) {
    try {
        operation();
    } catch (const InvalidOperationError& error) {
        return error.what();
    }
    return "no refusal";
}

// Follows the map's own iteration order without sorting, so comparisons made with it also check
// the store order.
template <typename Map>
std::vector<Id> ids(const Map& map) {
    std::vector<Id> result;
    for (const auto& entry : map) {
        result.push_back(entry.first);
    }
    return result;
}

TEST(ImmutableDBTest, RefusesWithTheExactTextsAndLeavesTheStoreUnchanged) {
    const ImmutableDB db = ImmutableDB{}
                               .save_category(category("Work"), 5)
                               .save_category(category("Child", 5), 6)
                               .save_event(event(), 7);
    const ImmutableDB before = db;

    EXPECT_EQ(refusal([&] { return db.save_category(category("Work"), 3); }),
              "Category name 'Work' is not unique");
    // A name with an apostrophe is put in double quotes, others in single quotes. The clash needs
    // a first save under id 3, which is why two saves are chained.
    EXPECT_EQ(refusal([&] {
                  return db.save_category(category("Bob's"), 3).save_category(category("Bob's"), 4);
              }),
              "Category name \"Bob's\" is not unique");
    // Category 5 may not be its own parent. The next check closes a longer loop: 6 is already a
    // child of 5, so giving 5 the parent 6 would lead from 5 to 6 and back to 5.
    EXPECT_EQ(refusal([&] { return db.save_category(category("Work", 5), 5); }),
              "Circular category parent");
    EXPECT_EQ(refusal([&] { return db.save_category(category("Work", 6), 5); }),
              "Circular category parent");
    EXPECT_EQ(refusal([&] { return db.save_category(category("X", 99), 3); }),
              "Category with id 99 does not exist");
    EXPECT_EQ(refusal([&] { return db.save_event(event(99), 8); }),
              "Category with id 99 does not exist");
    EXPECT_EQ(refusal([&] { return db.save_event(event(std::nullopt, {}, 42), 8); }),
              "Container with id 42 does not exist");
    EXPECT_EQ(refusal([&] { return db.delete_event(8); }), "Event with id 8 does not exist");
    // A missing id is refused like an unknown one and is printed as None.
    EXPECT_EQ(refusal([&] { return db.delete_event(std::nullopt); }),
              "Event with id None does not exist");
    // Id 7 is in use, but by an event; deleting a milestone looks among the milestones alone.
    EXPECT_EQ(refusal([&] { return db.delete_milestone(7); }),
              "Milestone with id 7 does not exist");
    EXPECT_EQ(refusal([&] { return db.delete_era(1); }), "Era with id 1 does not exist");
    EXPECT_EQ(refusal([&] { return db.delete_category(1); }), "Category with id 1 does not exist");
    EXPECT_EQ(refusal([&] { return db.delete_container(1); }),
              "Container with id 1 does not exist");
    // The refused calls above all started from db, so it must still equal the copy taken before
    // them.
    EXPECT_EQ(db, before);
    EXPECT_EQ(ids(db.categories()), (std::vector<Id>{5, 6}));
}

TEST(ImmutableDBTest, CategoryNamesAreComparedExactly) {
    const ImmutableDB db = ImmutableDB{}.save_category(category("Work"), 5);
    // Saving under the same id is a replacement, so a category does not clash with its own name.
    // Case and a trailing space make names different.
    EXPECT_NO_THROW(static_cast<void>(db.save_category(category("Work"), 5)));
    EXPECT_NO_THROW(static_cast<void>(db.save_category(category("work"), 3)));
    EXPECT_NO_THROW(static_cast<void>(db.save_category(category("Work "), 3)));
}

TEST(ImmutableDBTest, AnEventNeedsItsCategoryStoredFirst) {
    // The event is refused because category 1 is not there yet; the same event is accepted once
    // the category is saved first.
    EXPECT_THROW(static_cast<void>(ImmutableDB{}.save_event(event(1), 2)), InvalidOperationError);
    const ImmutableDB db = ImmutableDB{}.save_category(category("A"), 1).save_event(event(1), 2);
    EXPECT_EQ(db.events()[2]->category_id, 1);
}

TEST(ImmutableDBTest, DeletingAMiddleCategoryMovesChildrenAndItemsToItsParent) {
    auto container = std::make_shared<ImmutableContainer>();
    container->category_id = 2;
    auto milestone = std::make_shared<ImmutableMilestone>();
    // The milestone already holds the parent, 1, beside the category to be deleted, so the result
    // must not list 1 twice.
    milestone->category_ids = CategoryIds{{2, {}}, {1, {}}};
    const ImmutableDB db = ImmutableDB{}
                               .save_category(category("Top"), 1)
                               .save_category(category("Middle", 1), 2)
                               .save_category(category("Leaf", 2), 3)
                               .save_event(event(2, {3, 2}), 10)
                               .save_event(event(3), 11)
                               .save_milestone(milestone, 12)
                               .save_container(container, 13);

    const ImmutableDB after = db.delete_category(2);

    EXPECT_EQ(ids(after.categories()), (std::vector<Id>{1, 3}));
    // Leaf hung below Middle (2), whose parent is Top (1), so it moves up one level to 1.
    EXPECT_EQ(after.categories()[3]->parent_id, 1);
    // The primary category moves from 2 to 1, while the extra ids shrink from 3 and 2 to just 3,
    // so the new primary is not repeated among them.
    EXPECT_EQ(after.events()[10]->category_id, 1);
    EXPECT_EQ(ids(after.events()[10]->category_ids), (std::vector<Id>{3}));
    // This compares pointers: event 11 refers to category 3 alone, so its record is not rebuilt.
    EXPECT_EQ(after.events()[11], db.events()[11]);  // untouched records stay shared
    EXPECT_EQ(ids(after.milestones()[12]->category_ids), (std::vector<Id>{1}));
    EXPECT_EQ(after.containers()[13]->category_id, 1);
    EXPECT_EQ(db.events()[10]->category_id, 2);

    // Top has no parent, so what pointed to it ends up with no parent or no category.
    const ImmutableDB top_gone = after.delete_category(1);
    EXPECT_EQ(top_gone.categories()[3]->parent_id, std::nullopt);
    EXPECT_EQ(top_gone.events()[10]->category_id, std::nullopt);
}

TEST(ImmutableDBTest, DeletingAContainerLeavesItsSubEventsAsPlainEvents) {
    const ImmutableDB db = ImmutableDB{}
                               .save_container(std::make_shared<ImmutableContainer>(), 1)
                               .save_event(event(std::nullopt, {}, 1, 4), 2)
                               .save_event(event(), 3);
    const ImmutableDB after = db.delete_container(1);

    EXPECT_TRUE(after.containers().empty());
    EXPECT_EQ(after.events()[2]->container_id, std::nullopt);
    // The former sub-event loses its link to the container but keeps the sort order 4 it had
    // there.
    EXPECT_EQ(after.events()[2]->sort_order, 4);
    EXPECT_EQ(ids(after.events()), (std::vector<Id>{2, 3}));
    EXPECT_EQ(db.events()[2]->container_id, 1);
}

TEST(ImmutableDBTest, KeepsStoreOrderAndSharesWhatItDoesNotChange) {
    const ImmutableDB db =
        ImmutableDB{}.save_event(event(), 1).save_event(event(), 2).save_event(event(), 3);
    // Replacing a stored id keeps its place in the order, so 1 stays first although it is saved
    // last.
    const ImmutableDB replaced = db.save_event(event(std::nullopt, {}, std::nullopt, 9), 1);
    EXPECT_EQ(ids(replaced.events()), (std::vector<Id>{1, 2, 3}));
    EXPECT_EQ(replaced.events()[2], db.events()[2]);
    EXPECT_EQ(replaced.categories(), db.categories());

    // Deleting first gives up the place: 1 comes back at the end. The event saved again is a new
    // record, so the equality below compares contents and not pointers.
    const ImmutableDB again = db.delete_event(1).save_event(event(), 1);
    EXPECT_EQ(ids(again.events()), (std::vector<Id>{2, 3, 1}));
    EXPECT_EQ(again, db);  // the order does not count for equality
}

TEST(ImmutableDBTest, TracksTheLargestSortOrderThroughEveryChange) {
    auto milestone = std::make_shared<ImmutableMilestone>();
    milestone->sort_order = 5;
    ImmutableDB db;
    // An empty database answers -1, one below the smallest sort order used here.
    EXPECT_EQ(db.get_max_sort_order(), -1);
    // The database is moved from and assigned again in one statement, so its emptied state is
    // never read.
    db = std::move(db).save_event(event(std::nullopt, {}, std::nullopt, 3), 1);
    db = std::move(db).save_milestone(milestone, 2);
    db = std::move(db).save_event(event(std::nullopt, {}, std::nullopt, 4), 3);
    EXPECT_EQ(db.get_max_sort_order(), 5);
    // The maximum must be able to fall: without the milestone's 5, the largest value left is the 4
    // of event 3.
    db = std::move(db).delete_milestone(2);
    EXPECT_EQ(db.get_max_sort_order(), 4);
    // Replacing also lowers it: event 3 drops from 4 to 0, so the 3 of event 1 becomes the
    // largest. The database it started from still answers 4.
    const ImmutableDB lowered = db.save_event(event(std::nullopt, {}, std::nullopt, 0), 3);
    EXPECT_EQ(lowered.get_max_sort_order(), 3);
    EXPECT_EQ(db.get_max_sort_order(), 4);
    EXPECT_EQ(lowered.delete_event(1).delete_event(3).get_max_sort_order(), -1);
}

TEST(ImmutableDBTest, SavesAListOfEventsAsEachInTurnOrNoneOfThem) {
    const ImmutableDB db = ImmutableDB{}.save_category(category("A"), 1).save_event(event(), 2);
    // Mixes new ids with one that exists: 2 is replaced in place while 3 and 4 are appended, which
    // gives the order 2, 3, 4. The largest sort order comes from the first entry, 7.
    const ImmutableDB::EventsToSave records = {{event(1, {}, std::nullopt, 7), 3},
                                               {event(std::nullopt, {}, std::nullopt, 4), 2},
                                               {event(), 4}};
    ImmutableDB each = db;
    for (const auto& [record, id] : records) {
        each = std::move(each).save_event(record, id);
    }
    ImmutableDB::EventsToSave list = records;
    // The copy made here is a temporary, so the list is saved into an expiring database while db
    // keeps its contents.
    const ImmutableDB all = ImmutableDB(db).save_events(list);
    EXPECT_EQ(all, each);
    EXPECT_EQ(ids(all.events()), (std::vector<Id>{2, 3, 4}));
    EXPECT_EQ(all.get_max_sort_order(), 7);

    // The first entry is valid and the second is refused, so a save that stopped halfway would
    // leave event 5 behind.
    ImmutableDB::EventsToSave refused = {{event(), 5}, {event(99), 6}};
    ImmutableDB kept = db;
    EXPECT_EQ(refusal([&] { return std::move(kept).save_events(refused); }),
              "Category with id 99 does not exist");
    // std::move is just a cast, and the refused call must not have taken the contents, so kept can
    // still be compared after it.
    EXPECT_EQ(kept, db);
    EXPECT_FALSE(kept.events().contains(5));
}

TEST(ImmutableDBTest, ReplacesWholeMapsByName) {
    const ImmutableDB db = ImmutableDB{}.save_event(event(std::nullopt, {}, std::nullopt, 7), 1);
    const ImmutableDB emptied = db.update({{"events", EventsMap{}}});
    EXPECT_TRUE(emptied.events().empty());
    // Replacing the whole map recalculates the largest sort order too; the old 7 must not survive
    // the events it came from.
    EXPECT_EQ(emptied.get_max_sort_order(), -1);
    try {
        static_cast<void>(db.update({{"colour", EventsMap{}}}));
        FAIL() << "no error";
    } catch (const ValueError& error) {
        EXPECT_STREQ(error.what(), "'colour' is not a valid field of ImmutableDB");
    }
}

TEST(ImmutableRecordsTest, HoldTheirDefaultsInDeclarationOrder) {
    // Items come in the order in which the fields are declared, so the positions checked here
    // change when a field is added or moved.
    const auto fields = ImmutableCategory{}.items();
    ASSERT_EQ(fields.size(), 6U);
    EXPECT_EQ(fields[0].first, "name");
    EXPECT_EQ(fields[2].second, RecordValue(Color{255, 153, 153}));
    EXPECT_EQ(ImmutableMilestone{}.default_color, (Color{255, 255, 128}));
    EXPECT_EQ(ImmutableEvent::kind().field_names().size(), 18U);
    EXPECT_EQ(ImmutableEvent::kind().field_names().back(), "sort_order");
    try {
        // An unknown name is refused when a record is built by name, with the record type in the
        // message.
        static_cast<void>(ImmutableEvent::make({{"colour", Color{}}}));
        FAIL() << "no error";
    } catch (const ValueError& error) {
        EXPECT_STREQ(error.what(), "'colour' is not a valid field of ImmutableEvent");
    }
}

// The seldom-set event fields are kept out of the record: a copy shares them, a change
// gives the changed record its own value, equality compares the values, and they read and
// write by name as nothing or the value.
TEST(ImmutableRecordsTest, KeepSeldomSetEventFieldsApartAsOptionalValues) {
    ImmutableEvent record;
    EXPECT_EQ(record["alert"], RecordValue(std::monostate{}));
    record.labels = std::optional<std::string>("a, b");
    record.hyperlink = std::string("https://example.org");

    ImmutableEvent copy = record;
    // The copy gets a value of its own here; the original must still read "a, b", through the
    // member and by name.
    copy.labels = std::optional<std::string>("c");
    EXPECT_EQ(*record.labels, "a, b");
    EXPECT_EQ(record["labels"], RecordValue(std::string("a, b")));
    EXPECT_FALSE(copy == record);
    // Both records now hold "a, b", set separately, so they are equal by value and not because
    // they share storage.
    copy.labels = std::string("a, b");
    EXPECT_TRUE(copy == record);

    const Alert alert{Time(GregorianTime(BigInt(5), 0)), "wake"};
    // Within one update a value sets a field and an empty value clears it. The result is a new
    // record: the hyperlink is gone from alerted but still present in record.
    const ImmutableEvent alerted =
        record.update({{"alert", alert}, {"hyperlink", std::monostate{}}});
    EXPECT_EQ(alerted.alert->text, "wake");
    EXPECT_FALSE(alerted.hyperlink);
    EXPECT_TRUE(record.hyperlink);
    // The field also converts to an ordinary optional, so callers can keep the value apart from
    // the record.
    const std::optional<Alert> read = alerted.alert;
    EXPECT_EQ(read, alert);
    EXPECT_FALSE(record.update({{"alert", alert}}) == record);
}

}  // namespace
}  // namespace chronark
