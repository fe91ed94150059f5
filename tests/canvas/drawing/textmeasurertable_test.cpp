/*
 * Checks TextSizeTable, which maps texts to sizes in two steps: insert gives a place and tells
 * whether the text is new, and set then stores the size at that place. One test grows the table
 * through thousands of texts, the other fills places only after all the inserts.
 */
#include "canvas/drawing/textmeasurertable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace chronark {
namespace {

TEST(TextSizeTableTest, FindsEveryTextAgainAfterGrowingWithTheSizeItWasGiven) {
    TextSizeTable table;
    std::vector<std::string> texts = {"", " ", "a", "A", "a "};
    for (int i = 0; i < 20000; ++i) {
        texts.push_back("Event " + std::to_string(i));
    }
    // Sizes too large for a compact entry are kept all the same.
    const auto size_of = [](std::size_t i) {
        // Hits indices 7, 1007, 2007 and so on, with a width and a negative height that both need
        // more than 32 bits.
        return i % 1000 == 7
                   ? Size{std::int64_t{1} << 40, -(std::int64_t{1} << 35)}
                   : Size{static_cast<std::int64_t>(i), static_cast<std::int64_t>(i % 13)};
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto [place, added] = table.insert(texts[i]);
        ASSERT_TRUE(added) << texts[i];
        // The place is used before the next insert, since no room was reserved and the table may
        // grow.
        table.set(place, size_of(i));
    }
    EXPECT_EQ(table.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(table.find(texts[i]), size_of(i)) << texts[i];
        EXPECT_FALSE(table.insert(texts[i]).second);
    }
    // The numbers end at 19999, so this text is one past the last; "Event" is merely a prefix of
    // stored texts.
    EXPECT_EQ(table.find("Event 20000"), std::nullopt);
    EXPECT_EQ(table.find("Event"), std::nullopt);
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find("a"), std::nullopt);
}

TEST(TextSizeTableTest, KeepsItsPlacesWhileAddingWhatItMadeRoomFor) {
    TextSizeTable table;
    // Needed because the places are collected first and used only after the last insert; growth in
    // between could make them stale.
    table.reserve(1000);
    std::vector<std::size_t> places;
    for (int i = 0; i < 1000; ++i) {
        places.push_back(table.insert(std::to_string(i)).first);
    }
    for (int i = 0; i < 1000; ++i) {
        table.set(places[static_cast<std::size_t>(i)], {i, 1});
    }
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(table.find(std::to_string(i)), (Size{i, 1}));
    }
}

}  // namespace
}  // namespace chronark
