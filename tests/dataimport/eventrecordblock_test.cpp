#include "dataimport/eventrecordblock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace chronark {
namespace {

// Enough records to fill several rooms, their largest among them.
constexpr int MANY = 1500;

TEST(EventRecordBlockTest, RecordsAreNewEachAndOutliveTheirBlockGoingOnAnyThread) {
    std::vector<std::shared_ptr<ImmutableEvent>> records;
    {
        EventRecordBlock block;
        for (int i = 0; i < MANY; ++i) {
            records.push_back(block.make());
            ASSERT_EQ(*records.back(), ImmutableEvent{}) << i;
            records.back()->text = "Event " + std::to_string(i) + std::string(40, 'x');
        }
    }
    // Every other record goes on another thread, copies of the rest stay in a state.
    std::vector<std::shared_ptr<const ImmutableEvent>> kept;
    std::vector<std::shared_ptr<ImmutableEvent>> leaving;
    for (int i = 0; i < MANY; ++i) {
        if (i % 2 == 0) {
            kept.push_back(records[i]);
        } else {
            leaving.push_back(records[i]);
        }
    }
    records.clear();
    std::thread([gone = std::move(leaving)]() mutable { gone.clear(); }).join();
    for (int i = 0; i < MANY; i += 2) {
        EXPECT_EQ(*kept[i / 2]->text, "Event " + std::to_string(i) + std::string(40, 'x'));
    }
}

}  // namespace
}  // namespace chronark
