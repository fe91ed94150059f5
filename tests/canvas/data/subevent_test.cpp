/*
 * Builds a container with three sub-events in a MemoryDB, edits two of them through the container
 * read back from the document, and saves one; the stored state is then compared after the save and
 * after an undo.
 */
#include "canvas/data/subevent.h"

#include "calendar/gregorian/time.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "features/experimental/experimentalfeatures.h"

#include <gtest/gtest.h>

#include <memory>

namespace chronark {
namespace {

constexpr int kEpoch = 2460000;

TimePeriod days(int start, int end) {
    return TimePeriod(GregorianTime(BigInt(kEpoch + start), 0),
                      GregorianTime(BigInt(kEpoch + end), 0));
}

// Saving one sub-event stores each sibling that differs from what the document holds, and
// leaves the others as they are.
TEST(SubeventTest, SavingOneStoresTheSiblingsThatChanged) {
    EXTENDED_CONTAINER_STRATEGY().set_active(false);
    MemoryDB db;
    auto journey = db.new_container({.time_period = days(0, 0), .text = "journey"});
    db.save_event(journey);
    for (const auto& [text, start] : {std::pair{"S1", 1}, {"S2", 10}, {"S3", 20}}) {
        db.save_event(db.new_subevent(
            {.time_period = days(start, start + 2), .text = text, .container = journey}));
    }
    const auto read =
        std::static_pointer_cast<Container>(db.find_event_with_id(*journey->get_id()));
    const auto members = read->subevents();
    // Looks the event up by id in the current document at each call, so one index shows the new
    // state after the save and the old one after the undo.
    const auto stored = [&](std::size_t index) {
        return db.value().events()[*members[index]->get_id()];
    };
    const auto untouched = stored(2);
    members[1]->set_text("renamed");
    members[0]->set_time_period(days(2, 4));
    db.save_event(members[0]);
    EXPECT_EQ(stored(1)->text, "renamed");
    EXPECT_EQ(stored(0)->time_period, days(2, 4));
    EXPECT_EQ(stored(2), untouched);
    // A single undo brings back both the name and the period, so the save has to put the two
    // siblings into the history as one step.
    db.undo();
    EXPECT_EQ(stored(1)->text, "S2");
    EXPECT_EQ(stored(0)->time_period, days(1, 3));
}

}  // namespace
}  // namespace chronark
