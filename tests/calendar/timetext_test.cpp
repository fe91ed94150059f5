/*
 * Tests format_time_text and parse_time_text, which turn six time fields into text and back with
 * no calendar given. Reading fails in two ways with different messages: a text outside the pattern
 * is not on the correct format, while a text that fits it but holds a number too large is an
 * invalid time.
 */
#include "calendar/timetext.h"

#include "general/errors.h"
#include "support/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

using testing::expect_error;

TEST(TimeTextTest, WritesTheFieldsPaddedAndTheYearPlain) {
    EXPECT_EQ(format_time_text({2024, 3, 5, 14, 7, 0}), "2024-03-05 14:07:00");
    EXPECT_EQ(format_time_text({-43, 3, 15, 0, 0, 0}), "-43-03-15 00:00:00");
    EXPECT_EQ(format_time_text({0, 12, 31, 23, 59, 59}), "0-12-31 23:59:59");
    EXPECT_EQ(format_time_text({BigInt::parse("-2737850150000000000000000000000000000000000000"), 1,
                                1, 0, 0, 0}),
              "-2737850150000000000000000000000000000000000000-01-01 00:00:00");
}

TEST(TimeTextTest, ReadsUnpaddedAndOverlongFields) {
    EXPECT_EQ(parse_time_text("2024-1-5 7:3:9"), (TimeTextFields{2024, 1, 5, 7, 3, 9}));
    EXPECT_EQ(parse_time_text("-4713-11-24 00:00:00"), (TimeTextFields{-4713, 11, 24, 0, 0, 0}));
    // Hour, minute and second are not limited one by one here.
    EXPECT_EQ(parse_time_text("2000-01-01 01:75:00"), (TimeTextFields{2000, 1, 1, 1, 75, 0}));
    // The month has 22 digits, but leading zeros do not count toward its size, so it reads as 1.
    EXPECT_EQ(parse_time_text("2000-0000000000000000000001-01 00:00:00"),
              (TimeTextFields{2000, 1, 1, 0, 0, 0}));
}

TEST(TimeTextTest, RefusesTextsOutsideThePattern) {
    // Near misses such as a second space, a plus sign or a signed minute: spaces are neither
    // trimmed nor joined, and a single minus before the year is the only sign taken.
    for (const std::string text :
         {"2024-01-05T00:00:00", "2024-01-05", "", "-", "2024-01-05 00:00", "+2024-01-05 00:00:00",
          " 2024-01-05 00:00:00", "2024-01-05 00:00:00 ", "2024-01-05  00:00:00",
          "2024--1-05 00:00:00", "2024-01-05 00:00:0x", "--2024-01-05 00:00:00",
          "2024-01-05 00:-1:00"}) {
        SCOPED_TRACE(text);
        expect_error<ValueError>([&] { parse_time_text(text); },
                                 "Time not on correct format = '" + text + "'");
    }
}

TEST(TimeTextTest, RefusesOverlongNumbersAsInvalidTimes) {
    // These texts fit the pattern, but 200 nines exceed what BigInt holds, and a month of
    // 99999999999 does not fit a 32-bit int.
    const std::string long_year = std::string(200, '9') + "-01-01 00:00:00";
    const std::string long_minute = "2000-01-01 00:" + std::string(30, '7') + ":00";
    const std::string long_month = "2000-99999999999-01 00:00:00";
    for (const std::string& text : {long_year, long_minute, long_month}) {
        expect_error<ValueError>([&] { parse_time_text(text); },
                                 "Invalid time, time string = '" + text + "'");
    }
}

}  // namespace
}  // namespace chronark
