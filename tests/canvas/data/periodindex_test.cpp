#include "canvas/data/periodindex.h"

#include "calendar/num/time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace chronark {
namespace {

using Record = std::shared_ptr<const ImmutableEvent>;

Record period_record(int start, int end) {
    auto record = std::make_shared<ImmutableEvent>();
    record->time_period = TimePeriod(NumTime(Number(start)), NumTime(Number(end)));
    return record;
}

std::vector<Id> touching(const PeriodIndex<ImmutableEvent>& index, int start, int end) {
    std::vector<Id> ids;
    index.for_each_touching(TimePeriod{NumTime(Number(start)), NumTime(Number(end))},
                            [&](Id id, const Record&) { ids.push_back(id); });
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<Id> touching(const std::map<Id, Record>& records, int start, int end) {
    const TimePeriod period{NumTime(Number(start)), NumTime(Number(end))};
    std::vector<Id> ids;
    for (const auto& [id, record] : records) {
        if (record && record->time_period && record->time_period->inside_period(period)) {
            ids.push_back(id);
        }
    }
    return ids;
}

TEST(PeriodIndexTest, FindsThePeriodsTouchingAPeriodAtItsEdgesToo) {
    std::map<Id, Record> records{{1, period_record(0, 10)},
                                 {2, period_record(10, 12)},
                                 {3, period_record(20, 25)},
                                 {4, period_record(26, 30)},
                                 {5, period_record(15, 15)},
                                 {6, period_record(-100, 100)},
                                 {7, std::make_shared<ImmutableEvent>()}};
    const auto index = PeriodIndex<ImmutableEvent>::build(records);
    EXPECT_EQ(touching(index, 12, 20), (std::vector<Id>{2, 3, 5, 6}));
    EXPECT_EQ(touching(index, 15, 15), (std::vector<Id>{5, 6}));
    EXPECT_EQ(touching(index, 31, 40), (std::vector<Id>{6}));
    EXPECT_EQ(touching(index, 101, 200), (std::vector<Id>{}));
    EXPECT_EQ(touching(index, -200, -100), (std::vector<Id>{6}));
}

// Random changes against a plain scan; every earlier version keeps its answers.
TEST(PeriodIndexTest, KeepsEveryVersionRightThroughChanges) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> start(0, 400);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<Id> id_of(1, 150);
    std::map<Id, Record> records;
    for (Id id = 1; id <= 100; ++id) {
        const int from = start(random);
        records[id] = period_record(from, from + length(random));
    }
    std::vector<std::pair<PeriodIndex<ImmutableEvent>, std::map<Id, Record>>> versions;
    versions.emplace_back(PeriodIndex<ImmutableEvent>::build(records), records);
    for (int step = 0; step < 300; ++step) {
        const Id id = id_of(random);
        const Record old_record = records.contains(id) ? records[id] : nullptr;
        Record new_record;
        if (step % 5 != 0) {
            const int from = start(random);
            new_record = period_record(from, from + length(random));
        }
        records[id] = new_record;
        versions.emplace_back(versions.back().first.replace(id, old_record, new_record), records);
    }
    for (const auto& [index, expected] : versions) {
        for (const auto& [from, to] : {std::pair{0, 0}, {50, 60}, {200, 200}, {390, 450}}) {
            ASSERT_EQ(touching(index, from, to), touching(expected, from, to));
        }
    }
}

}  // namespace
}  // namespace chronark
