/*
 * Tests the conversion between julian day numbers and Gregorian dates, and the date objects built
 * on it. The conversion is checked from several sides: fixed reference points, runs of consecutive
 * days, random round trips and a comparison with the calendar of std::chrono. The remaining tests
 * cover leap years, validation, replacing single fields, week numbers and translated names. Years
 * include a year 0, and days reach down to a minimum of -10^48, so the numbers are held in BigInt.
 */
#include "calendar/gregorian/gregoriandatetime.h"

#include "calendar/gregorian/gregorian2julian.h"
#include "calendar/gregorian/julian2gregorian.h"
#include "calendar/gregorian/monthnames.h"
#include "calendar/gregorian/weekdaynames.h"
#include "general/errors.h"
#include "support/error_text.h"
#include "support/fake_catalogue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

namespace chronark {
namespace {

using Ymd = std::tuple<BigInt, int, int>;

const BigInt& minimum() {
    return GregorianTime::MIN_JULIAN_DAY();
}

// The date after a date, counted by the calendar's month lengths alone.
Ymd next_day(const Ymd& date) {
    const auto& [year, month, day] = date;
    if (day < GregorianDateTime::nbr_of_days_in_month(year, month)) {
        return {year, month, day + 1};
    }
    // Adding one to the year is right across the era too, because year -1 is followed by year 0
    // and then by year 1.
    return month < 12 ? Ymd{year, month + 1, 1} : Ymd{year + 1, 1, 1};
}

// Every day of [first, first + count): the date converts back, follows the date of the day
// before, and its weekday is one after the day before's.
void expect_consecutive_days(const BigInt& first, int count) {
    // The starting date and weekday come from the code under test, so a run proves that days
    // follow each other but not that they are placed correctly. The reference points and the
    // chrono comparison settle that.
    Ymd expected = julian_day_to_gregorian_ymd(first);
    int weekday = GregorianTime(first, 0).day_of_week();
    for (int i = 0; i < count; ++i) {
        const BigInt julian_day = first + i;
        const Ymd date = julian_day_to_gregorian_ymd(julian_day);
        // A failing ASSERT leaves only this helper, which ends the run at its first bad day; the
        // calling test goes on with its next range.
        ASSERT_EQ(date, expected) << julian_day.to_string();
        const auto& [year, month, day] = date;
        ASSERT_EQ(gregorian_ymd_to_julian_day(year, month, day), julian_day);
        ASSERT_EQ(GregorianTime(julian_day, 0).day_of_week(), weekday);
        expected = next_day(date);
        weekday = (weekday + 1) % 7;
    }
}

TEST(GregorianConversionTest, ReferencePoints) {
    EXPECT_EQ(julian_day_to_gregorian_ymd(BigInt(0)), Ymd(BigInt(-4713), 11, 24));
    EXPECT_EQ(julian_day_to_gregorian_ymd(BigInt(2451545)), Ymd(BigInt(2000), 1, 1));
    EXPECT_EQ(julian_day_to_gregorian_ymd(BigInt(2440588)), Ymd(BigInt(1970), 1, 1));
    EXPECT_EQ(julian_day_to_gregorian_ymd(BigInt(5369833)), Ymd(BigInt(9990), 1, 1));
    // Year -4800 is divisible by 400 and thus a leap year, so the day before its 1 March, -32045,
    // must be 29 February.
    EXPECT_EQ(gregorian_ymd_to_julian_day(BigInt(-4800), 3, 1), BigInt(-32044));
    EXPECT_EQ(julian_day_to_gregorian_ymd(BigInt(-32045)), Ymd(BigInt(-4800), 2, 29));
}

TEST(GregorianConversionTest, ConsecutiveDaysAcrossTheWholeRange) {
    // This run starts at the minimum itself, since earlier days are refused. The later ones start
    // 1500 days before a point of interest and so pass over it.
    expect_consecutive_days(minimum(), 3000);
    expect_consecutive_days(BigInt(-32045 - 1500), 3000);  // where truncating division breaks
    expect_consecutive_days(BigInt(-1500), 3000);
    expect_consecutive_days(BigInt(1721060 - 1500), 3000);  // around year 0
    expect_consecutive_days(BigInt(5369833 - 1500), 3000);
}

TEST(GregorianConversionTest, SeededRoundTripFromTheMinimumUpward) {
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 random(20240229);
    const BigInt span = BigInt(10'000'000) - minimum();
    for (int i = 0; i < 20000; ++i) {
        // A random 256-bit draw reduced into [minimum, 10^7].
        BigInt draw = 0;
        for (int limb = 0; limb < 3; ++limb) {
            // The shift by two leaves 62 bits, which fit a signed 64-bit integer without turning
            // negative. Three rounds give up to 186 bits, more than the roughly 160 needed to
            // cover a span of about 10^48.
            draw = draw * BigInt(std::int64_t{1} << 62) +
                   BigInt(static_cast<std::int64_t>(random() >> 2));
        }
        // Taking the remainder by span + 1 makes both ends reachable: 0 gives the minimum and span
        // gives 10^7.
        const BigInt julian_day = minimum() + floor_mod(draw, span + 1);
        const auto [year, month, day] = julian_day_to_gregorian_ymd(julian_day);
        ASSERT_EQ(gregorian_ymd_to_julian_day(year, month, day), julian_day)
            << julian_day.to_string();
    }
}

// Checks one day against the standard library's proleptic Gregorian calendar.
void expect_civil_date(std::chrono::sys_days day) {
    namespace chrono = std::chrono;
    const int epoch_julian_day = 2440588;  // 1970-01-01
    const chrono::year_month_day civil(day);
    // The standard library counts days from 1970-01-01, negative before it, so the two counts
    // differ by a constant. For 2000-01-01 that is 10957 + 2440588 = 2451545.
    const BigInt julian_day(std::int64_t{day.time_since_epoch().count()} + epoch_julian_day);
    const Ymd expected(BigInt(static_cast<int>(civil.year())),
                       static_cast<int>(static_cast<unsigned>(civil.month())),
                       static_cast<int>(static_cast<unsigned>(civil.day())));
    ASSERT_EQ(julian_day_to_gregorian_ymd(julian_day), expected) << julian_day.to_string();
    // The ISO encoding runs from Monday 1 to Sunday 7, while day_of_week starts with Monday at 0.
    ASSERT_EQ(GregorianTime(julian_day, 0).day_of_week(),
              static_cast<int>(chrono::weekday(day).iso_encoding()) - 1);
}

TEST(GregorianConversionTest, AgreesWithTheStandardCivilCalendar) {
    namespace chrono = std::chrono;
    // The whole span the standard calendar covers, every 97th day, and every day of two
    // centuries.
    const chrono::sys_days first = chrono::year(-32767) / 1 / 1;
    const chrono::sys_days last = chrono::year(32767) / 12 / 31;
    // 97 shares no factor with 7, so the samples pass through all weekdays instead of sticking to
    // one.
    for (chrono::sys_days day = first; day <= last; day += chrono::days(97)) {
        expect_civil_date(day);
    }
    // These two centuries hold both kinds of century year: 1900 without a leap day and 2000 with
    // one.
    for (chrono::sys_days day = chrono::year(1900) / 1 / 1; day < chrono::year(2100) / 1 / 1;
         day += chrono::days(1)) {
        expect_civil_date(day);
    }
}

TEST(GregorianConversionTest, RefusesDaysBelowTheMinimum) {
    const std::string min_text = "-1" + std::string(48, '0');
    // One below -10^48 is written as -1, 47 zeros and a final 1. The message must show such
    // numbers in full.
    testing::expect_error<ValueError>([] { julian_day_to_gregorian_ymd(minimum() - 1); },
                                      "julian_day_to_gregorian_ymd only works for julian days >= " +
                                          min_text + ", but was -1" + std::string(47, '0') + "1");
    const auto [year, month, day] = julian_day_to_gregorian_ymd(minimum());
    EXPECT_EQ(gregorian_ymd_to_julian_day(year, month, day), minimum());
    // The opposite direction keeps the same limit.
    EXPECT_THROW(gregorian_ymd_to_julian_day(year, month, day - 1), ValueError);
}

TEST(GregorianDateTimeTest, LeapYearsAndMonthLengths) {
    // 0, -400 and 2000 are divisible by 400; 2024 and -4 are divisible by 4 but not by 100. The
    // rule holds unchanged for negative years.
    for (const int year : {0, -400, 2000, 2024, -4}) {
        EXPECT_TRUE(GregorianDateTime::year_is_leap_year(BigInt(year))) << year;
        EXPECT_TRUE(GregorianDateTime::is_valid(BigInt(year), 2, 29)) << year;
    }
    // -100 and 1900 are century years not divisible by 400; the other two are not divisible by 4.
    for (const int year : {-100, 1900, 2023, -1}) {
        EXPECT_FALSE(GregorianDateTime::year_is_leap_year(BigInt(year))) << year;
        EXPECT_FALSE(GregorianDateTime::is_valid(BigInt(year), 2, 29)) << year;
    }
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(GregorianDateTime::nbr_of_days_in_month(BigInt(2023), month), lengths[month - 1]);
    }
    EXPECT_EQ(GregorianDateTime(BigInt(2024), 3, 1).days_in_year(), 366);
    EXPECT_EQ(GregorianDateTime(BigInt(2023), 3, 1).days_in_year(), 365);
    EXPECT_FALSE(GregorianDateTime::is_valid(BigInt(2023), 13, 1));
    EXPECT_FALSE(GregorianDateTime::is_valid(BigInt(2023), 4, 31));
}

TEST(GregorianDateTimeTest, FromTimeAndToTime) {
    const GregorianDateTime first = GregorianDateTime::from_time(GregorianTime(BigInt(0), 0));
    EXPECT_EQ(first.to_tuple(), std::make_tuple(BigInt(-4713), 11, 24, 0, 0, 0));
    // The text counts without a year 0, so -4713 becomes 1 + 4713 = 4714 BC.
    EXPECT_EQ(first.formatted_year(), "4714 " + bc_text());
    EXPECT_TRUE(first.is_bc());
    EXPECT_EQ(GregorianDateTime(BigInt(2000), 1, 1).to_time(),
              Time(GregorianTime(BigInt(2451545), 0)));
    // Minutes above 59 carry over: 3600 + 75 * 60 = 8100 seconds. What counts is that the total
    // stays within the day, which 24:00:00, at 86400 seconds, does not.
    EXPECT_EQ(GregorianDateTime(BigInt(2000), 1, 1, 1, 75, 0).to_time(),
              Time(GregorianTime(BigInt(2451545), 8100)));
    EXPECT_THROW(GregorianDateTime(BigInt(2000), 1, 1, 24, 0, 0).to_time(), ValueError);
    EXPECT_THROW(GregorianDateTime(BigInt(2000), 1, 1, 0, 0, -1).to_time(), ValueError);
    EXPECT_EQ(GregorianDateTime(BigInt(2000), 1, 1, 13, 5, 9).debug_text(),
              "GregorianDateTime<2000-01-01 13:05:09>");
    EXPECT_EQ(GregorianDateTime(BigInt(1999), 12, 31).formatted_year(), "1999");
}

TEST(GregorianDateTimeTest, InvalidDatesAndReplace) {
    testing::expect_error<ValueError>([] { GregorianDateTime(BigInt(2023), 2, 29); },
                                      "Invalid gregorian date 2023-2-29");
    const GregorianDateTime leap_day(BigInt(2024), 2, 29, 10, 0, 0);
    // The replaced date is validated as a whole, so a leap day cannot move to a common year.
    testing::expect_error<ValueError>([&] { leap_day.replace({.year = BigInt(2023)}); },
                                      "Invalid gregorian date 2023-2-29");
    // Fields that are not named keep their values; here hour 10 and second 0 survive.
    const DateTime moved = leap_day.replace({.year = BigInt(2028), .minute = 30});
    EXPECT_EQ(moved, GregorianDateTime(BigInt(2028), 2, 29, 10, 30, 0));
    // Comparing addresses shows that the result still refers to the one Gregorian calendar object.
    EXPECT_EQ(&moved.date_time_class(), &GregorianDateTime::calendar());
    // A day that the new month lacks is refused, not shortened to the month's last day.
    EXPECT_THROW(GregorianDateTime(BigInt(2024), 1, 31).replace({.month = 2}), ValueError);
}

TEST(GregorianDateTimeTest, FirstDaysAndTimeValidator) {
    EXPECT_TRUE(GregorianDateTime(BigInt(2024), 1, 1).is_first_day_in_year());
    // The check includes the time of day: one second past midnight no longer counts.
    EXPECT_FALSE(GregorianDateTime(BigInt(2024), 1, 1, 0, 0, 1).is_first_day_in_year());
    EXPECT_TRUE(GregorianDateTime(BigInt(2024), 5, 1).is_first_of_month());
    EXPECT_FALSE(GregorianDateTime(BigInt(2024), 5, 2).is_first_of_month());
    EXPECT_TRUE(DateTime::is_valid_time(23, 59, 59));
    EXPECT_FALSE(DateTime::is_valid_time(24, 0, 0));
    EXPECT_FALSE(DateTime::is_valid_time(0, 60, 0));
    EXPECT_FALSE(DateTime::is_valid_time(0, 0, -1));
}

TEST(GregorianDateTimeTest, IsoWeekNumbers) {
    // Each row is year, month, day and expected week. A week belongs to the year of its Thursday:
    // 2021-01-01 is a Friday, so it falls in week 53 of 2020, while 2024-12-31 is a Tuesday and
    // already in week 1 of 2025.
    const std::tuple<int, int, int, int> cases[] = {
        {2021, 1, 1, 53},  {2021, 1, 3, 53},   {2021, 1, 4, 1},    {2024, 12, 31, 1},
        {2025, 12, 29, 1}, {2024, 1, 4, 1},    {2020, 12, 31, 53}, {2024, 1, 29, 5},
        {2026, 1, 4, 1},   {2026, 12, 31, 53}, {0, 1, 1, 52},      {-1, 12, 31, 52},
    };
    for (const auto& [year, month, day, week] : cases) {
        EXPECT_EQ(GregorianDateTime(BigInt(year), month, day).week_number(), week)
            << year << "-" << month << "-" << day;
    }
    // The first days of the calendar: week 1 of their year may start below the minimum.
    const GregorianDateTime first = GregorianDateTime::from_time(GregorianTime::min());
    // The assertion is loose, but an exception raised while working out the week would fail the
    // test as well.
    EXPECT_GE(first.week_number(), 1);
}

TEST(GregorianDateTimeTest, NamesPassThroughTheCatalogue) {
    EXPECT_EQ(gregorian::month_of_abbreviated_name("Dec"), 12);
    testing::expect_error<ValueError>([] { gregorian::month_of_abbreviated_name("dec"); },
                                      "Could not find month name dec.");
    EXPECT_EQ(GregorianDateTime(BigInt(2000), 1, 1).abbreviated_weekday_name(), "Sat");
    EXPECT_EQ(gregorian::abbreviated_name_of_weekday(0), "Mon");
    // While these translations apply, names are both written and looked up in translated form, so
    // "Dec" stops matching.
    const testing::FakeCatalogue catalogue({{"Dec", "Dez"}, {"Sat", "Sa"}});
    EXPECT_EQ(gregorian::month_of_abbreviated_name("Dez"), 12);
    EXPECT_THROW(gregorian::month_of_abbreviated_name("Dec"), ValueError);
    EXPECT_EQ(GregorianDateTime(BigInt(2000), 12, 1).abbreviated_month_name(), "Dez");
    EXPECT_EQ(GregorianDateTime(BigInt(2000), 1, 1).abbreviated_weekday_name(), "Sa");
}

TEST(GregorianConversionTest, WallClockDateTime) {
    // The time part becomes seconds since midnight: 3600 + 2 * 60 + 3 = 3723.
    EXPECT_EQ(gregorian_datetime_to_julian_day_and_seconds({2000, 1, 1, 1, 2, 3}),
              std::make_pair(BigInt(2451545), 3723));
}

}  // namespace
}  // namespace chronark
