/*
 * Checks the text written for a length given as a pair of days and seconds, split over a chosen
 * list of units. Units that come to zero leave no trace in the text, and a zero length gives an
 * empty string.
 */
#include "calendar/gregorian/timetype/durationformatter.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

std::string all_units(std::int64_t days, std::int64_t seconds) {
    return DurationFormatter({BigInt(days), BigInt(seconds)})
        .format({&YEARS(), &DAYS(), &HOURS(), &MINUTES(), &SECONDS()});
}

TEST(DurationFormatterTest, WritesEveryUnitThatIsNotZero) {
    EXPECT_EQ(all_units(1, 3661), "1 day 1 hour 1 minute 1 second");
    // A year counts as 365 days: 731 = 2 * 365 + 1.
    EXPECT_EQ(all_units(731, 0), "2 years 1 day");
    // Integer division makes the day count 0, which leaves one hour.
    EXPECT_EQ(all_units(3600 / 86400, 3600), "1 hour");
    EXPECT_EQ(all_units(365, 0), "1 year");
    EXPECT_EQ(all_units(0, 59), "59 seconds");
    EXPECT_EQ(all_units(400, 7322), "1 year 35 days 2 hours 2 minutes 2 seconds");
    EXPECT_EQ(all_units(0, 0), "");
}

TEST(DurationFormatterTest, AUnitAloneTakesTheWholeLength) {
    // Two days are 48 hours; the 60 seconds do not fill an hour and are dropped.
    EXPECT_EQ(DurationFormatter({BigInt(2), BigInt(60)}).format({&HOURS()}), "48 hours");
    EXPECT_EQ(DurationFormatter({BigInt(0), BigInt(90)}).format({&MINUTES(), &SECONDS()}),
              "1 minute 30 seconds");
}

TEST(DurationFormatterTest, HandlesLengthsBeyondMachineIntegers) {
    const BigInt days = BigInt::parse("1" + std::string(48, '0'));
    EXPECT_EQ(DurationFormatter({days, BigInt(0)}).format({&DAYS()}),
              "1" + std::string(48, '0') + " days");
}

}  // namespace
}  // namespace chronark
