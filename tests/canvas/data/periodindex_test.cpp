/*
 * Checks the period index against answers written by hand and against a plain scan over a map of
 * the same records. A TimeOf function turns small ints into times of one kind, period_record wraps
 * two of them in a record, and build makes an index from records and their ids. replace gives a
 * new version for one changed record and leaves the version it was called on as it was. The two
 * touching overloads ask the index and the map the same question and answer in id order, so their
 * results compare directly.
 */
#include "canvas/data/periodindex.h"

#include "calendar/coptic/time.h"
#include "calendar/gregorian/time.h"
#include "calendar/num/time.h"
#include "general/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace chronark {
namespace {

using Record = std::shared_ptr<const ImmutableEvent>;
using TimeOf = Time (*)(int);

// The times an index is tried with: numbers; Gregorian times near today; Gregorian times of
// which those from 107 on lie beyond 64-bit second counts; and Gregorian times of which all
// but 0 lie beyond 64-bit day counts.
struct TimeKindCase {
    // Goes into the failure trace, since the same numbers are tried with each kind.
    const char* name;
    // Has to rise with its argument: the expected answers are reckoned on the plain ints and hold
    // for the times only if both have the same order.
    TimeOf time;
};
// Some tests pick kinds by position, 0 for numbers and 1 for Gregorian times, so new kinds belong
// at the end.
const TimeKindCase kTimeKinds[] = {
    {"numbers", [](int v) { return Time(NumTime(Number(v))); }},
    {"Gregorian",
     [](int v) {
         // Half a day apart: days and seconds both count.
         const int day = v >= 0 ? v / 2 : -((1 - v) / 2);
         // The day is rounded down also below zero, which keeps the seconds at 0 or 43200: 3 gives
         // day 1 and 43200, -1 gives day -1 and 43200, -2 gives day -1 and 0.
         return Time(GregorianTime(BigInt(2460000 + day), (v - 2 * day) * 43200));
     }},
    {"Gregorian, partly beyond 64-bit seconds",
     [](int v) { return Time(GregorianTime(BigInt(v) * BigInt(std::int64_t{1000000000000}), 0)); }},
    {"Gregorian, partly beyond 64-bit days",
     [](int v) {
         // This is 2 to the power of 64. The last factor is multiplied as BigInt because the
         // product no longer fits into 64 bits.
         const BigInt beyond = BigInt(std::int64_t{1} << 62) * BigInt(4);
         return Time(GregorianTime(BigInt(v) * beyond, 0));
     }},
};

// Sets nothing but the period. The id isn't part of the record here; it travels beside it as the
// key.
Record period_record(TimeOf time, int start, int end) {
    auto record = std::make_shared<ImmutableEvent>();
    record->time_period = TimePeriod(time(start), time(end));
    return record;
}

std::vector<Id> touching(TimeOf time, const PeriodIndex<ImmutableEvent>& index, int start,
                         int end) {
    std::vector<Id> ids;
    index.for_each_touching(TimePeriod{time(start), time(end)},
                            [&](Id id, const Record&) { ids.push_back(id); });
    // The index visits by start, so the ids are sorted to match the order of the map scan.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The plain reckoning: looks at every record, passing over null ones, which stand for removals,
// and those without a period. The map's own order makes sorting needless.
std::vector<Id> touching(TimeOf time, const std::map<Id, Record>& records, int start, int end) {
    const TimePeriod period{time(start), time(end)};
    std::vector<Id> ids;
    for (const auto& [id, record] : records) {
        if (record && record->time_period && record->time_period->inside_period(period)) {
            ids.push_back(id);
        }
    }
    return ids;
}

TEST(PeriodIndexTest, FindsThePeriodsTouchingAPeriodAtItsEdgesToo) {
    for (const auto& [name, time] : kTimeKinds) {
        SCOPED_TRACE(name);
        // 5 has no length, 6 spans nearly everything, and 7 has no period, so build must accept it
        // and no answer may hold it.
        std::map<Id, Record> records{
            {1, period_record(time, 0, 10)},         {2, period_record(time, 10, 12)},
            {3, period_record(time, 20, 25)},        {4, period_record(time, 26, 30)},
            {5, period_record(time, 15, 15)},        {6, period_record(time, -100, 100)},
            {7, std::make_shared<ImmutableEvent>()}, {8, period_record(time, 100, 200)}};
        const auto index = PeriodIndex<ImmutableEvent>::build(records);
        // 2 ends at 12 and 3 starts at 20, so both only touch the edges; 5 lies inside and 6
        // around.
        EXPECT_EQ(touching(time, index, 12, 20), (std::vector<Id>{2, 3, 5, 6}));
        EXPECT_EQ(touching(time, index, 15, 15), (std::vector<Id>{5, 6}));
        // Only 6 reaches this far, though it starts before all the others: a search can't stop at
        // records that start near the period asked for.
        EXPECT_EQ(touching(time, index, 31, 40), (std::vector<Id>{6}));
        EXPECT_EQ(touching(time, index, 101, 200), (std::vector<Id>{8}));
        EXPECT_EQ(touching(time, index, 201, 300), (std::vector<Id>{}));
        // Touches 6 at its very start; in the line for 101 to 200 it is missing because it ends at
        // 100.
        EXPECT_EQ(touching(time, index, -200, -100), (std::vector<Id>{6}));
    }
}

TEST(PeriodIndexTest, RefusesToCompareTimesOfAnotherCalendar) {
    std::map<Id, Record> records{{1, period_record(kTimeKinds[1].time, 0, 10)}};
    const auto index = PeriodIndex<ImmutableEvent>::build(records);
    // The index was built without trouble; it is the question in another kind of time that has to
    // be refused.
    EXPECT_THROW(touching(kTimeKinds[0].time, index, 0, 10), TypeError);

    // Coptic times with the same day numbers as the Gregorian ones: they are refused for their
    // calendar, not because the values lie apart.
    const TimeOf coptic = [](int v) { return Time(CopticTime(BigInt(2460000 + v), 0)); };
    for (const TimeOf other : {kTimeKinds[0].time, coptic}) {
        records[2] = period_record(other, 0, 10);
        EXPECT_THROW(PeriodIndex<ImmutableEvent>::build(records), TypeError);
    }
}

// Many equal starts in an order of their own: the index visits by start, then by id, as the
// starts and ids order plainly.
TEST(PeriodIndexTest, VisitsEqualStartsByTheirIds) {
    for (const auto& [name, time] : kTimeKinds) {
        SCOPED_TRACE(name);
        std::vector<std::pair<Id, Record>> records;
        std::vector<std::pair<int, Id>> expected;
        // The ids go in from 40 down to 1, so an index that kept the order of insertion among
        // equal starts would be found out.
        for (Id id = 40; id >= 1; --id) {
            // Gives the five starts -2 to 2, eight ids to each: 40 gives -2 and 1 gives 0. The
            // lengths vary from 0 to 2, so the ends don't follow the same order.
            const int start = static_cast<int>(id * 7 % 5) - 2;
            records.emplace_back(id, period_record(time, start, start + static_cast<int>(id % 3)));
            expected.emplace_back(start, id);
        }
        std::sort(expected.begin(), expected.end());
        // Collected as visited and not sorted, because the order itself is tested. The period
        // covers every start, so all 40 must appear.
        std::vector<Id> visited;
        PeriodIndex<ImmutableEvent>::build(records).for_each_touching(
            TimePeriod{time(-2), time(2)}, [&](Id id, const Record&) { visited.push_back(id); });
        std::vector<Id> in_order;
        for (const auto& [start, id] : expected) {
            in_order.push_back(id);
        }
        EXPECT_EQ(visited, in_order);
    }
}

// A version made by changes answers alone, once every version before it, the built one too,
// is gone.
TEST(PeriodIndexTest, AChangedVersionOutlivesTheBuiltOne) {
    const TimeOf time = kTimeKinds[1].time;
    std::map<Id, Record> records;
    for (Id id = 1; id <= 60; ++id) {
        records[id] = period_record(time, static_cast<int>(id), static_cast<int>(id) + 5);
    }
    auto index =
        std::make_unique<PeriodIndex<ImmutableEvent>>(PeriodIndex<ImmutableEvent>::build(records));
    for (Id id = 10; id <= 30; id += 10) {
        const Record moved = period_record(time, 100, 100 + static_cast<int>(id));
        // replace has finished before the assignment destroys the version it was called on, so
        // after each round only the newest one is left.
        index =
            std::make_unique<PeriodIndex<ImmutableEvent>>(index->replace(id, records[id], moved));
        records[id] = moved;
    }
    EXPECT_EQ(touching(time, *index, 0, 200), touching(time, records, 0, 200));
    // The moved periods run from 100 to 110, 120 and 130. 20 touches at 120, 30 reaches past it
    // and 10 ends too early.
    EXPECT_EQ(touching(time, *index, 120, 125), (std::vector<Id>{20, 30}));
}

// Random changes against a plain scan; every earlier version keeps its answers.
TEST(PeriodIndexTest, KeepsEveryVersionRightThroughChanges) {
    for (const auto& [name, time] : kTimeKinds) {
        SCOPED_TRACE(name);
        // A fixed seed repeats the same changes on each run, so a failure can be looked into.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> start(0, 400);
        std::uniform_int_distribution<int> length(0, 40);
        // Only the ids up to 100 are there at first; drawing one above that adds a record.
        std::uniform_int_distribution<Id> id_of(1, 150);
        std::map<Id, Record> records;
        for (Id id = 1; id <= 100; ++id) {
            const int from = start(random);
            records[id] = period_record(time, from, from + length(random));
        }
        std::vector<std::pair<PeriodIndex<ImmutableEvent>, std::map<Id, Record>>> versions;
        versions.emplace_back(PeriodIndex<ImmutableEvent>::build(records), records);
        for (int step = 0; step < 300; ++step) {
            const Id id = id_of(random);
            // replace wants the record the index holds for this id now, or null if it has none, be
            // it never added or removed earlier.
            const Record old_record = records.contains(id) ? records[id] : nullptr;
            Record new_record;
            // Every fifth step leaves the new record null, which is a removal. If the id has no
            // record either, the change goes from nothing to nothing and must leave the answers
            // alone.
            if (step % 5 != 0) {
                const int from = start(random);
                new_record = period_record(time, from, from + length(random));
            }
            records[id] = new_record;
            versions.emplace_back(versions.back().first.replace(id, old_record, new_record),
                                  records);
        }
        // All 301 versions are asked only after the last change, so a replace that altered
        // something an earlier version still uses would show here.
        for (const auto& [index, expected] : versions) {
            // 106 to 108 straddles the edge of the third kind: 106 times 10^12 days of 86400
            // seconds is about 9.16 * 10^18 and fits into 64 bits, 107 times is about 9.24 * 10^18
            // and doesn't.
            for (const auto& [from, to] :
                 {std::pair{0, 0}, {50, 60}, {106, 108}, {200, 200}, {390, 450}}) {
                ASSERT_EQ(touching(time, index, from, to), touching(time, expected, from, to));
            }
        }
    }
}

}  // namespace
}  // namespace chronark
