#include "calendar/gregorian/plaintimetext.h"

#include "calendar/gregorian/timetype/timetype.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

// The general reading every calendar has: the time, or its failure's text.
struct Generic {
    std::optional<Time> time;
    std::string error;
};

Generic read_generically(std::string_view text) {
    try {
        return {GregorianTimeType().TimeType::parse_time(text), {}};
    } catch (const std::exception& error) {
        return {std::nullopt, error.what()};
    }
}

std::string two_digits(int value) {
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
}

TEST(PlainGregorianTimeTest, ReadsWhatTheCalendarReads) {
    for (const char* text : {
             "1830-08-21 17:52:40",
             "2024-02-29 00:00:00",      // leap year
             "2000-02-29 12:00:00",      // a leap year of 400
             "0000-02-29 00:00:00",      // year 0, 1 BC, is a leap year
             "0001-01-01 00:00:00",      // the first day of 1 AD
             "-1-12-31 23:59:59",        // the last second of 2 BC
             "-4-02-29 08:00:00",        // 5 BC, a leap year
             "9-1-1 1:2:3",              // fields of one digit
             "2020-01-01 00:99:00",      // minutes beyond the hour carry into it
             "1999-12-31 23:59:59",      // the last second of a day
             "123456789-06-15 08:00:00"  // the longest year taken
         }) {
        SCOPED_TRACE(text);
        const Generic generic = read_generically(text);
        ASSERT_TRUE(generic.time) << generic.error;
        EXPECT_EQ(parse_plain_gregorian_time(text), generic.time);
    }
}

TEST(PlainGregorianTimeTest, EveryDayAroundCenturiesAndTheEraMatchesTheCalendar) {
    for (const int first_year : {-401, -101, -1, 1599, 1899, 1999}) {
        for (int year = first_year; year < first_year + 3; ++year) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= 31; ++day) {
                    const std::string text = std::to_string(year) + "-" + two_digits(month) + "-" +
                                             two_digits(day) + " 23:59:59";
                    SCOPED_TRACE(text);
                    EXPECT_EQ(parse_plain_gregorian_time(text), read_generically(text).time);
                }
            }
        }
    }
}

TEST(PlainGregorianTimeTest, LeavesEveryOtherTextToTheCalendar) {
    for (const char* text : {"1900-02-29 00:00:00",        // no leap year
                             "2023-02-29 00:00:00",        // nor this
                             "2024-04-31 00:00:00",        // April has 30 days
                             "2024-13-01 00:00:00",        // no month 13
                             "2024-00-10 00:00:00",        // nor month 0
                             "2024-01-00 00:00:00",        // nor day 0
                             "2024-01-01 24:00:00",        // past the last second of the day
                             "2024-01-01 23:59:60",        // the same
                             "2024-01-01 00:00",           // a field missing
                             "2024-01-01  00:00:00",       // two blanks
                             "2024-01-01 00:00:00 ",       // something after it
                             "+2024-01-01 00:00:00",       // a sign the calendar does not take
                             "2024-001-01 00:00:00",       // a field of three digits
                             "1234567890-01-01 00:00:00",  // a year of ten digits
                             "2024/01/01 00:00:00", "", "-", "soon"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parse_plain_gregorian_time(text));
    }
    // The calendar reads the longer forms itself.
    EXPECT_TRUE(read_generically("2024-001-01 00:00:00").time);
    EXPECT_TRUE(read_generically("1234567890-01-01 00:00:00").time);
}

}  // namespace
}  // namespace chronark
