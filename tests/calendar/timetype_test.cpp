/*
 * Tests a time type through GregorianTimeType: reading and writing times, formatting periods and
 * lengths, bounds, the current time, duration units and the steps that duplicate events.
 * TimeTypeTest holds the type, and FixedClockTest derives from it and replaces the global clock
 * for as long as a test runs. A duplicate step that has no valid date gives an empty optional,
 * while a text or unit that cannot be used raises ValueError.
 */
#include "calendar/timetype.h"

#include "calendar/clock.h"
#include "calendar/generic/datetime.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "general/errors.h"
#include "support/error_text.h"
#include "support/fake_catalogue.h"
#include "support/gregorian_dates.h"
#include "support/time_printers.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace chronark {
namespace {

using testing::expect_error;
using testing::gregorian;
using testing::gregorian_days;
using testing::gregorian_seconds;

class TimeTypeTest : public ::testing::Test {
  protected:
    GregorianTimeType type;
};

TEST_F(TimeTypeTest, WritesTimesInTheCalendarsOwnFields) {
    EXPECT_EQ(type.time_string(gregorian(2024, 3, 5, 14, 7, 0)), "2024-03-05 14:07:00");
    EXPECT_EQ(type.time_string(gregorian(-43, 3, 15)), "-43-03-15 00:00:00");
    EXPECT_EQ(type.time_string(GregorianTime(BigInt(0), 0)), "-4713-11-24 00:00:00");
    EXPECT_EQ(type.time_string(*type.get_max_time()), "9990-01-01 00:00:00");
}

TEST_F(TimeTypeTest, ReadsBackEveryTimeItWrites) {
    // A fixed seed gives the same times on each run, so a failure can be repeated.
    std::mt19937_64 random(20240305);
    std::vector<Time> times = {*type.get_min_time(), *type.get_max_time(),
                               GregorianTime(BigInt(0), 0), GregorianTime(BigInt(-32045), 86399)};
    const BigInt min_day = type.get_min_time()->julian_day();
    for (int i = 0; i < 300; ++i) {
        // Odd rounds keep this day, from 0 to 9999999. It can lie after get_max_time, whose day is
        // 5369833, and must read back all the same.
        BigInt julian_day(static_cast<std::int64_t>(random() % 10'000'000));
        if (i % 2 == 0) {
            // Days before 0 of every magnitude down to the earliest day.
            BigInt magnitude(1);
            // Up to 48 steps give powers of ten from 1 to 10^48, so small and huge distances are
            // drawn about equally often.
            for (std::uint64_t d = random() % 49; d > 0; --d) {
                magnitude *= BigInt(10);
            }
            BigInt wide(1);
            // Three factors below 2^63 make a number of up to 189 bits, more than the 160 that
            // 10^48 needs; one draw alone would not fill the larger magnitudes.
            for (int part = 0; part < 3; ++part) {
                wide *= BigInt(static_cast<std::int64_t>(random() >> 1));
            }
            // The remainder lies from 0 to magnitude - 1, so a magnitude of 1000 gives days from
            // -999 to 0. The maximum stops the day from falling below the earliest one.
            julian_day = std::max(-floor_mod(wide, magnitude), min_day);
        }
        times.push_back(GregorianTime(julian_day, static_cast<int>(random() % SECONDS_IN_DAY)));
    }
    for (const Time& time : times) {
        SCOPED_TRACE(time.debug_text());
        EXPECT_EQ(type.parse_time(type.time_string(time)), time);
    }
}

TEST_F(TimeTypeTest, ReadsUnpaddedFieldsAndCarriesMinutesIntoHours) {
    EXPECT_EQ(type.parse_time("2024-1-5 7:3:9"), gregorian(2024, 1, 5, 7, 3, 9));
    // 1 hour and 75 minutes are 3600 + 4500 = 8100 seconds, which is 02:15.
    EXPECT_EQ(type.parse_time("2000-01-01 01:75:00"), GregorianTime(BigInt(2451545), 8100));
    EXPECT_EQ(type.parse_time("9990-01-01 00:00:00"), *type.get_max_time());
}

TEST_F(TimeTypeTest, RefusesTextsThatNameNoTime) {
    const std::string far_past = "-" + std::string(47, '9') + "-01-01 00:00:00";
    // These texts fit the pattern but name no time. Hour 24 is refused though minute 75 is not, as
    // 24 hours already reach the next day. c_str() gives the list a single element type, const
    // char*.
    for (const std::string text :
         {"2024-02-30 00:00:00", "2023-02-29 00:00:00", "2000-01-01 24:00:00",
          "2000-13-01 00:00:00", "2000-00-01 00:00:00", far_past.c_str()}) {
        SCOPED_TRACE(text);
        expect_error<ValueError>([&] { type.parse_time(text); },
                                 "Invalid time, time string = '" + text + "'");
    }
    expect_error<ValueError>([&] { type.parse_time("2024-01-05T00:00:00"); },
                             "Time not on correct format = '2024-01-05T00:00:00'");
    expect_error<ValueError>([&] { type.parse_time("2024-01-05"); },
                             "Time not on correct format = '2024-01-05'");
}

TEST_F(TimeTypeTest, FormatsPeriodsWithTimeOnlyWhereAnEndHasOne) {
    const struct {
        Time start;
        Time end;
        const char* text;
    } cases[] = {
        {gregorian(2024, 3, 5), gregorian(2024, 3, 7, 12, 30),
         "5 Mar 2024 00:00 to 7 Mar 2024 12:30"},
        {gregorian(2024, 3, 5), gregorian(2024, 3, 7), "5 Mar 2024 to 7 Mar 2024"},
        {gregorian(2024, 3, 5), gregorian(2024, 3, 5), "5 Mar 2024"},
        {gregorian(2024, 3, 5, 9, 5), gregorian(2024, 3, 5, 9, 5), "5 Mar 2024 09:05"},
    };
    // A time at one end puts times at both, so the midnight start of the first case shows 00:00.
    // Equal ends are written once.
    for (const auto& c : cases) {
        EXPECT_EQ(type.format_period(TimePeriod(c.start, c.end)), c.text);
    }
    // Years before 1 are written as numbers, without a BC mark.
    EXPECT_EQ(type.format_period(TimePeriod(gregorian(-43, 3, 15), gregorian(0, 1, 1))),
              "15 Mar -43 to 1 Jan 0");
}

TEST_F(TimeTypeTest, TranslatesMonthNamesOfPeriods) {
    const std::map<std::string, std::string, std::less<>> entries = {{"Mar", "Mär"}};
    const testing::FakeCatalogue catalogue(entries);
    EXPECT_EQ(type.format_period(TimePeriod(gregorian(2024, 3, 5), gregorian(2024, 3, 5))),
              "5 Mär 2024");
}

TEST_F(TimeTypeTest, WritesTheAbsoluteLengthOfADelta) {
    // A year counts as 365 days here: 400 = 365 + 35. The sign is dropped, units of zero are left
    // out, and a delta of 0 therefore gives an empty text.
    EXPECT_EQ(type.format_delta(gregorian_days(400)), "1 year 35 days");
    EXPECT_EQ(type.format_delta(gregorian_seconds(-90)), "1 minute 30 seconds");
    EXPECT_EQ(type.format_delta(gregorian(2024, 1, 2, 1, 1, 1) - gregorian(2024, 1, 1)),
              "1 day 1 hour 1 minute 1 second");
    EXPECT_EQ(type.format_delta(gregorian_seconds(0)), "");
}

TEST_F(TimeTypeTest, HasTheBoundsOfTheJulianDayTimes) {
    EXPECT_EQ(*type.get_min_time(), GregorianTime::min());
    EXPECT_EQ(*type.get_max_time(), GregorianTime(BigInt(5369833), 0));
    EXPECT_EQ(type.months_in_year(), 12);
    EXPECT_EQ(type.days_in_week(gregorian(2024, 3, 5)), 7);
}

TEST_F(TimeTypeTest, GivesTheBoundsAsToolkitDates) {
    // The predicates say whether the toolkit accepts a date. ToolkitDate counts months from 0, so
    // {1, 0, 9990} is 1 January.
    const auto any = [](const ToolkitDate&) { return true; };
    const auto none = [](const ToolkitDate&) { return false; };
    // The expected minimum takes its day and month from the earliest time but has the year -4712,
    // although that time itself lies far earlier.
    const DateTime earliest = DateTime::from_time(type.date_time_class(), *type.get_min_time());
    EXPECT_EQ(type.get_min_wx_time(any),
              (ToolkitDate{earliest.day(), earliest.month() - 1, -4712}));
    // Julian day 0 is 24 November 4714 BC.
    EXPECT_EQ(type.get_min_wx_time(none), (ToolkitDate{24, 10, -4713}));
    EXPECT_EQ(type.get_max_wx_time(any), (ToolkitDate{1, 0, 9990}));
    EXPECT_EQ(type.get_max_wx_time(none), std::nullopt);
}

class FixedClockTest : public TimeTypeTest {
  protected:
    FixedClockTest() {
        set_clock([] { return WallClockTime{2024, 3, 5, 14, 7, 9}; });
    }
    // The clock is global, so the fixed one must be taken out before other tests run.
    ~FixedClockTest() override { set_clock({}); }
};

TEST_F(FixedClockTest, NowIsTheLocalWallClock) {
    EXPECT_EQ(type.now(), gregorian(2024, 3, 5, 14, 7, 9));
}

TEST_F(FixedClockTest, DefaultPeriodIsThirtyDaysAroundNow) {
    // Fifteen days on each side of now; back from 5 March that is 19 February, as February 2024
    // has 29 days.
    EXPECT_EQ(type.get_default_time_period(),
              TimePeriod(gregorian(2024, 2, 19, 14, 7, 9), gregorian(2024, 3, 20, 14, 7, 9)));
}

TEST_F(TimeTypeTest, ZoomsNoDeeperThanAMinute) {
    const auto [delta, text] = type.get_min_zoom_delta();
    EXPECT_EQ(delta, gregorian_seconds(60));
    EXPECT_EQ(text, "Can't zoom deeper than 1 minute");
}

TEST_F(TimeTypeTest, NamesTheDurationUnitsAndTheirSeconds) {
    EXPECT_EQ(type.get_duration_types(),
              (std::vector<std::string>{"Hours", "Workdays", "Days", "Minutes", "Seconds"}));
    const struct {
        const std::string& label;
        std::int64_t seconds;
    } units[] = {{TimeType::DURATION_TYPE_SECONDS(), 1},
                 {TimeType::DURATION_TYPE_MINUTES(), 60},
                 {TimeType::DURATION_TYPE_HOURS(), 3600},
                 {TimeType::DURATION_TYPE_DAYS(), 86400},
                 {TimeType::DURATION_TYPE_WORKDAYS(), 28800}};
    for (const auto& unit : units) {
        // The 8 is the length of a workday in hours: 8 * 3600 = 28800.
        EXPECT_EQ(type.get_duration_divisor(unit.label, 8), unit.seconds) << unit.label;
    }
    EXPECT_EQ(type.get_duration_divisor("Workdays", 10), 36000);
}

TEST_F(TimeTypeTest, RefusesAZeroDivisorAndUnknownUnits) {
    expect_error<ValueError>([&] { type.get_duration_divisor("Workdays", 0); },
                             "A work day must be longer than 0 hours.");
    EXPECT_THROW(type.get_duration_divisor("Divide by 10", 8), ValueError);
}

TEST_F(TimeTypeTest, DuplicatesByDaysWeeksMonthsAndYears) {
    const std::vector<DuplicateStep> steps = type.get_duplicate_functions();
    // ASSERT stops the test here on a wrong size, as the lines below index four steps.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].label, "Day");
    EXPECT_EQ(steps[1].label, "Week");
    EXPECT_EQ(steps[2].label, "Month");
    EXPECT_EQ(steps[3].label, "Year");
    const TimePeriod event(gregorian(2024, 1, 31, 10), gregorian(2024, 2, 1, 12));
    EXPECT_EQ(steps[0].step(event, -2),
              TimePeriod(gregorian(2024, 1, 29, 10), gregorian(2024, 1, 30, 12)));
    EXPECT_EQ(steps[1].step(event, 1),
              TimePeriod(gregorian(2024, 2, 7, 10), gregorian(2024, 2, 8, 12)));
    EXPECT_EQ(steps[3].step(event, -2025),
              TimePeriod(gregorian(-1, 1, 31, 10), gregorian(-1, 2, 1, 12)));

    // Monthly from 31 January: only March has a 31st.
    const TimePeriod day(gregorian(2024, 1, 31), gregorian(2024, 1, 31));
    int missing = 0;
    std::vector<TimePeriod> copies;
    // A step whose month has no day 31 returns no period, so February and April are counted as
    // missing.
    for (int index = 1; index <= 3; ++index) {
        if (const auto copy = steps[2].step(day, index)) {
            copies.push_back(*copy);
        } else {
            ++missing;
        }
    }
    EXPECT_EQ(copies, (std::vector{TimePeriod(gregorian(2024, 3, 31), gregorian(2024, 3, 31))}));
    EXPECT_EQ(missing, 2);
    EXPECT_EQ(steps[2].step(day, -13),
              TimePeriod(gregorian(2022, 12, 31), gregorian(2022, 12, 31)));
}

TEST_F(TimeTypeTest, DuplicatesNothingWhereADateIsMissingOrBelowTheMinimum) {
    const std::vector<DuplicateStep> steps = type.get_duplicate_functions();
    const TimePeriod leap_day(gregorian(2024, 2, 29), gregorian(2024, 2, 29));
    // 29 February 2025 does not exist, and the step neither moves to a nearby day nor throws.
    EXPECT_EQ(steps[3].step(leap_day, 1), std::nullopt);
    EXPECT_EQ(steps[3].step(leap_day, 4),
              TimePeriod(gregorian(2028, 2, 29), gregorian(2028, 2, 29)));
    const TimePeriod earliest(*type.get_min_time(), *type.get_min_time() + gregorian_days(3));
    // The period starts at the minimum, so each step back would begin before it.
    EXPECT_EQ(steps[0].step(earliest, -1), std::nullopt);
    EXPECT_EQ(steps[1].step(earliest, -1), std::nullopt);
    EXPECT_EQ(steps[2].step(earliest, -1), std::nullopt);
    EXPECT_EQ(steps[3].step(earliest, -1), std::nullopt);
}

TEST_F(TimeTypeTest, TimeTypesOfOneCalendarAreEqual) {
    EXPECT_TRUE(type == GregorianTimeType());
    // A fresh instance is another object of the same calendar, so equality goes by calendar and
    // not by address.
    EXPECT_FALSE(type != *type.fresh_instance());
}

}  // namespace
}  // namespace chronark
