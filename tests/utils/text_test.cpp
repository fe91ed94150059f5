/*
 * Checks integer parsing, splitting and trimming, mainly on edge cases such as empty, blank and
 * oversized input.
 */
#include "utils/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chronark {
namespace {

using ::testing::ElementsAre;

TEST(TextTest, ParseIntTakesSignedDecimalsWithBlanksOnly) {
    EXPECT_EQ(parse_int(" 42 "), 42);
    EXPECT_EQ(parse_int("+7"), 7);
    EXPECT_EQ(parse_int("\t-3\n"), -3);
    // 2147483648 is one above the largest 32-bit int and must be refused, not wrapped.
    for (const char* text : {"", " ", "+", "-", "+-1", "4 2", "0x10", "1e3", "2147483648", "٣"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parse_int(text), std::nullopt);
    }
}

TEST(TextTest, SplitKeepsEmptyPiecesAndTrimDropsOuterBlanks) {
    // Three separators give four pieces; by the same rule, empty text gives one empty piece.
    EXPECT_THAT(split("a;;b;", ';'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ';'), ElementsAre(""));
    EXPECT_EQ(trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(trim("   "), "");
}

}  // namespace
}  // namespace chronark
