/*
 * Checks stepping a time of day by one unit, reading it from text groups and writing it back as
 * groups. The steps are plain functions from one time to another, so a table can hold them as
 * pointers. Reading takes a flag for the seconds and a validator for the ranges, and answers
 * nullopt for whatever it refuses.
 */
#include "calendar/generic/timeofday.h"

#include "calendar/generic/datetime.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace chronark {

// Stands outside the unnamed namespace so that argument-dependent lookup finds it next to
// TimeOfDay. The traces and failure messages below use it.
void PrintTo(const TimeOfDay& time, std::ostream* out) {
    *out << time.hour << ":" << time.minute << ":" << time.second;
}

namespace {

using Step = TimeOfDay (*)(const TimeOfDay&);

// Minutes carry into the hour and leave the seconds alone, so 9:59:30 becomes 10:00:30. At
// midnight the carry is dropped, as there is no date to pass it to.
TEST(TimeOfDayTest, StepsWrapAroundWithinTheDay) {
    struct Case {
        Step step;
        TimeOfDay from;
        TimeOfDay expected;
    };
    const std::vector<Case> cases = {
        {increment_minute, {23, 59, 0}, {0, 0, 0}},
        {decrement_minute, {0, 0, 0}, {23, 59, 0}},
        {increment_hour, {23, 15, 0}, {0, 15, 0}},
        {decrement_hour, {0, 15, 7}, {23, 15, 7}},
        {increment_minute, {7, 5, 0}, {7, 6, 0}},
        {increment_minute, {9, 59, 30}, {10, 0, 30}},
        {increment_second, {23, 59, 59}, {0, 0, 0}},
        {decrement_second, {0, 0, 0}, {23, 59, 59}},
        {increment_second, {10, 20, 30}, {10, 20, 31}},
        {decrement_second, {10, 0, 0}, {9, 59, 59}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.from));
        EXPECT_EQ(c.step(c.from), c.expected);
    }
}

TEST(TimeOfDayTest, ReadsGroupsAsWholeNumbersTheValidatorAccepts) {
    const TimeOfDayValidator valid = DateTime::is_valid_time;
    EXPECT_EQ(read_time_of_day({"7", "5"}, false, valid), (TimeOfDay{7, 5, 0}));
    // Surrounding blanks and a plus sign are accepted as part of a whole number.
    EXPECT_EQ(read_time_of_day({" 23", "+59 "}, false, valid), (TimeOfDay{23, 59, 0}));
    EXPECT_EQ(read_time_of_day({"10", "20", "30"}, true, valid), (TimeOfDay{10, 20, 30}));
    const std::vector<std::vector<std::string>> two_group_refusals = {
        {"24", "00"},
        {"12", "60"},
        {"-1", "00"},
        {"12abc", "00"},
        {"", "00"},
        {"1.5", "00"},
        {"99999999999999999999999", "00"},
        {"12"},
        {"1", "2", "3"}};
    for (const auto& groups : two_group_refusals) {
        SCOPED_TRACE(groups[0]);
        EXPECT_EQ(read_time_of_day(groups, false, valid), std::nullopt);
    }
    // The number of groups has to match the flag: three with seconds, two without. The next line
    // has the right count but fails on its range.
    EXPECT_EQ(read_time_of_day({"12", "30"}, true, valid), std::nullopt);
    EXPECT_EQ(read_time_of_day({"12", "30", "60"}, true, valid), std::nullopt);
}

TEST(TimeOfDayTest, GroupsHaveAtLeastTwoDigits) {
    EXPECT_EQ(time_of_day_groups({9, 5, 0}, true), (std::vector<std::string>{"09", "05", "00"}));
    EXPECT_EQ(time_of_day_groups({23, 59, 7}, false), (std::vector<std::string>{"23", "59"}));
}

}  // namespace
}  // namespace chronark
