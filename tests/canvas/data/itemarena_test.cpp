// Item groups: objects made together in one block stay valid and findable when their group
// is taken into another one.
#include "canvas/data/itemarena.h"

#include "calendar/gregorian/time.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/subevent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace chronark {
namespace {

TimePeriod days(int start, int end) {
    return TimePeriod(GregorianTime(BigInt(2460000 + start), 0),
                      GregorianTime(BigInt(2460000 + end), 0));
}

// The read's containers come in one block; linking one of them to an item of a larger group
// moves the block there, and the container still makes the sub-events of its own read after
// everything else of that read is gone.
TEST(ItemArenaTest, ABlockOfContainersMovesIntoALargerGroupAndKeepsItsRead) {
    MemoryDB db;
    auto work = db.new_category();
    work->set_name("work");
    db.save_category(work);
    auto journey = db.new_container({.time_period = days(0, 0), .text = "journey"});
    journey->set_category(work);
    db.save_event(journey);
    db.save_event(db.new_subevent({.time_period = days(1, 3), .text = "S1", .container = journey}));
    db.save_event(db.new_subevent({.time_period = days(2, 4), .text = "S2", .container = journey}));
    for (int i = 0; i < 20; ++i) {
        db.save_event(db.new_event({.time_period = days(100 + i, 101 + i), .text = "far"}));
    }

    std::shared_ptr<Container> held;
    {
        const auto answer = db.get_events(days(50, 60));
        ASSERT_EQ(answer.size(), 1U);
        held = std::static_pointer_cast<Container>(answer.handle(0));
    }
    const auto larger = db.get_events(days(100, 120));
    ASSERT_GT(larger.size(), 3U);
    larger.front()->set_category(held->get_category());
    EXPECT_EQ(&ItemArena::group_of(*held), &ItemArena::group_of(*larger.front()));

    const auto kept = held;
    held.reset();
    ASSERT_EQ(kept->subevent_list().size(), 2U);
    EXPECT_EQ(kept->subevent_list().front()->get_text(), "S1");
    EXPECT_EQ(kept->subevent_list().front()->get_container(), kept);
    EXPECT_EQ(kept->get_category()->get_name(), "work");
    EXPECT_EQ(&ItemArena::group_of(*kept->subevent_list().back()), &ItemArena::group_of(*kept));
}

// A read's group lets go of the objects that never came to own anything without destroying
// them one by one; what the others came to own (a changed record, the sub-events and the
// strategy of a container looked into, or both) goes with the group, once.
TEST(ItemArenaTest, AReadReleasesWhatItsObjectsCameToOwn) {
    MemoryDB db;
    for (const std::string text : {"changed", "looked into", "changed, looked into", "untouched"}) {
        auto made = db.new_container({.time_period = days(0, 0), .text = text});
        db.save_event(made);
        db.save_event(
            db.new_subevent({.time_period = days(1, 3), .text = text + " S", .container = made}));
    }
    db.save_event(db.new_event({.time_period = days(1, 2), .text = "E"}));

    std::vector<std::weak_ptr<const ImmutableEvent>> own_records;
    {
        const auto answer = db.get_events(days(0, 10));
        for (Event* item : answer) {
            const std::string text = item->get_text();
            const bool both = text == "changed, looked into";
            if (both || text == "changed" || text == "E") {
                item->set_description("own");
                own_records.push_back(item->record_ptr());
            }
            if (both || text == "looked into") {
                ASSERT_EQ(static_cast<Container*>(item)->subevent_list().size(), 1U);
                static_cast<Container*>(item)->allow_ends_today_on_subevents();
            }
        }
        ASSERT_EQ(own_records.size(), 3U);
        for (const auto& record : own_records) {
            EXPECT_FALSE(record.expired());
        }
    }
    for (const auto& record : own_records) {
        EXPECT_TRUE(record.expired());
    }
}

// What an object of a read came to own before its group was taken into another one goes
// with that other group, as does what it comes to own afterwards.
TEST(ItemArenaTest, WhatABlockObjectOwnsGoesWithTheGroupItWasMergedInto) {
    MemoryDB db;
    auto journey = db.new_container({.time_period = days(0, 0), .text = "journey"});
    db.save_event(journey);
    db.save_event(db.new_subevent({.time_period = days(1, 3), .text = "S", .container = journey}));
    for (int i = 0; i < 5; ++i) {
        db.save_event(db.new_event({.time_period = days(100 + i, 101 + i), .text = "far"}));
    }

    std::weak_ptr<const ImmutableEvent> before;
    std::weak_ptr<const ImmutableEvent> after;
    {
        const auto small = db.get_events(days(50, 60));
        ASSERT_EQ(small.size(), 1U);
        small.front()->set_text("renamed");
        before = small.front()->record_ptr();
        const auto large = db.get_events(days(100, 120));
        ASSERT_GT(large.size(), small.size());
        ItemArena::join(*small.front(), *large.front());
        ASSERT_EQ(&ItemArena::group_of(*small.front()), &ItemArena::group_of(*large.front()));
        large.back()->set_text("renamed too");
        after = large.back()->record_ptr();
        EXPECT_EQ(static_cast<Container*>(small.front())->subevent_list().size(), 1U);
    }
    EXPECT_TRUE(before.expired());
    EXPECT_TRUE(after.expired());
}

}  // namespace
}  // namespace chronark
