/*
 * Checks that removing duplicates keeps the first of equal items, and that a failure text can be
 * taken from an exception or an exception_ptr.
 */
#include "utils/utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

using ::testing::ElementsAre;

// Equality ignores the tag, so {"a", 1} and {"a", 3} count as duplicates, and the tag still shows
// which one was kept.
struct Item {
    std::string name;
    int tag;  // not part of equality
    friend bool operator==(const Item& a, const Item& b) { return a.name == b.name; }
};

TEST(UtilsTest, UniqueBasedOnEqKeepsTheFirstOfEqualItemsInOrder) {
    const std::vector<Item> items{{"a", 1}, {"b", 2}, {"a", 3}, {"c", 4}};
    const auto kept = unique_based_on_eq(items);
    ASSERT_EQ(kept.size(), 3U);
    EXPECT_EQ(kept[0].tag, 1);
    EXPECT_EQ(kept[1].name, "b");
    EXPECT_EQ(kept[2].name, "c");
    EXPECT_THAT(unique_based_on_eq(std::vector<int>{}), ElementsAre());
}

TEST(UtilsTest, ExMsgGivesTheFailureText) {
    EXPECT_EQ(ex_msg(std::runtime_error("Disk full")), "Disk full");
    EXPECT_EQ(ex_msg(std::make_exception_ptr(std::invalid_argument("Bad value"))), "Bad value");
    // A thrown int carries no message and a null pointer holds no exception; both give empty text.
    EXPECT_EQ(ex_msg(std::make_exception_ptr(42)), "");
    EXPECT_EQ(ex_msg(std::exception_ptr{}), "");
}

}  // namespace
}  // namespace chronark
