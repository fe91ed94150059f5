#include "canvas/drawing/columnmax.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace chronark {
namespace {

// Random ranges raised and asked for, against the largest key kept per column by hand: once
// over columns close together (a leaf per column) and once over columns far apart (leaves
// for the given columns only), including the ends of int64.
TEST(ColumnMaxTest, AnswersTheLargestKeyRaisedOverAnyColumnOfTheRange) {
    struct Case {
        const char* name;
        std::int64_t low;
        std::int64_t high;
    };
    const Case cases[] = {
        {"close together", -8, 1930},
        {"far apart", -1000000000, 1000000000},
        {"both ends of int64", std::numeric_limits<std::int64_t>::min(),
         std::numeric_limits<std::int64_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937_64 random(7);
        std::uniform_int_distribution<std::int64_t> column(c.low, c.high);
        std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
        std::vector<std::int64_t> columns = {c.low, c.high};
        for (int i = 0; i < 3000; ++i) {
            // Mostly short ranges, so that few meet each other; every fifth a single column.
            const std::int64_t first = column(random);
            const std::uint64_t room =
                static_cast<std::uint64_t>(c.high) - static_cast<std::uint64_t>(first);
            const std::uint64_t length =
                i % 5 == 0 ? 0 : random() % ((room >> (random() % 12)) + 1);
            const auto last = static_cast<std::int64_t>(static_cast<std::uint64_t>(first) + length);
            ranges.emplace_back(first, last);
            columns.push_back(first);
            columns.push_back(last);
        }
        ranges.emplace_back(c.low, c.high);
        ColumnMax<std::int64_t> tree(columns);
        // Per raised range its key: a column's key is the largest of the ranges holding it.
        std::vector<std::pair<std::pair<std::int64_t, std::int64_t>, std::int64_t>> raised;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const auto [first, last] = ranges[i];
            std::int64_t expected = ColumnMax<std::int64_t>::none();
            for (const auto& [range, key] : raised) {
                if (range.first <= last && first <= range.second) {
                    expected = std::max(expected, key);
                }
            }
            ASSERT_EQ(tree.largest(first, last), expected) << "range " << i;
            if (i % 3 != 2) {
                const auto key = static_cast<std::int64_t>(random() % 1000);
                tree.raise(first, last, key);
                raised.push_back({ranges[i], key});
            }
        }
        EXPECT_EQ(tree.largest(c.high, c.low), ColumnMax<std::int64_t>::none());
    }
}

TEST(ColumnMaxTest, KnowsNoKeyBeforeAnyIsRaisedOrWithoutColumns) {
    ColumnMax<std::pair<std::int64_t, std::int64_t>> empty({});
    empty.raise(0, 10, {1, 1});
    EXPECT_EQ(empty.largest(0, 10), (ColumnMax<std::pair<std::int64_t, std::int64_t>>::none()));
    ColumnMax<std::int64_t> one({5, 5});
    EXPECT_EQ(one.largest(5, 5), ColumnMax<std::int64_t>::none());
    one.raise(5, 5, 3);
    EXPECT_EQ(one.largest(0, 9), 3);
    EXPECT_EQ(one.largest(6, 9), ColumnMax<std::int64_t>::none());
}

}  // namespace
}  // namespace chronark
