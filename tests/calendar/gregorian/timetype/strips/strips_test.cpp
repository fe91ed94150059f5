/*
 * Checks how the strips of the Gregorian time axis cut time into pieces, from centuries down to
 * minutes. The tests use a strip as a view does: start() takes a time back to the beginning of the
 * strip that holds it, increment() goes from there to the next beginning, and label() writes the
 * long text for true and the short one for false. Year 0 is written as 1 BC, so the strips next to
 * it have irregular lengths. The last test runs the same walk from the calendar's first time.
 */
#include "calendar/gregorian/timetype/strips/strips.h"

#include "support/gregorian_dates.h"
#include "support/time_printers.h"

#include <gtest/gtest.h>

namespace chronark::gregorian {
namespace {

using testing::gregorian;

// One row of the century and decade tests: `year` lies somewhere inside the strip, `start` and
// `next` are its bounds, and `major` is the long label. The century rows leave `skipped` empty
// because their test does not read it.
struct StripCase {
    int year;
    Time start;
    Time next;
    const char* major;
    const char* skipped;  // the decade label with the skip flag
};

// The two centuries that meet at year zero last 99 years each: years 1 to 99 are "0s", and years
// -98 to 0, which are 99 BC to 1 BC, are "0s BC". Year -99 is 100 BC and so opens "100s BC", which
// has the full 100 years from -198 to -99.
TEST(GregorianStripsTest, CenturiesAroundYearZero) {
    const StripCentury strip;
    const StripCase cases[] = {
        {1999, gregorian(1900, 1, 1), gregorian(2000, 1, 1), "1900s", ""},
        {50, gregorian(1, 1, 1), gregorian(100, 1, 1), "0s", ""},
        {0, gregorian(-98, 1, 1), gregorian(1, 1, 1), "0s BC", ""},
        {-99, gregorian(-198, 1, 1), gregorian(-98, 1, 1), "100s BC", ""},
        {-199, gregorian(-298, 1, 1), gregorian(-198, 1, 1), "200s BC", ""},
    };
    for (const StripCase& c : cases) {
        // A date in mid-year at noon makes start() clear the month, the day and the hour.
        const Time start = strip.start(gregorian(c.year, 6, 15, 12));
        EXPECT_EQ(start, c.start) << c.year;
        EXPECT_EQ(strip.increment(start), c.next) << c.year;
        EXPECT_EQ(strip.label(start, true), c.major) << c.year;
        EXPECT_EQ(strip.label(start, false), "") << c.year;
    }
}

// Decades follow the same pattern with nine years on each side of zero: 1 to 9 is "0s" and -8 to 0
// is "0s BC". Year -9 is 10 BC, the latest year of "10s BC", which begins in -18.
TEST(GregorianStripsTest, DecadesAroundYearZero) {
    StripDecade strip;
    const StripCase cases[] = {
        {1995, gregorian(1990, 1, 1), gregorian(2000, 1, 1), "1990s", "1990"},
        {5, gregorian(1, 1, 1), gregorian(10, 1, 1), "0s", "0"},
        {0, gregorian(-8, 1, 1), gregorian(1, 1, 1), "0s BC", "0 BC"},
        {-9, gregorian(-18, 1, 1), gregorian(-8, 1, 1), "10s BC", "10 BC"},
    };
    for (const StripCase& c : cases) {
        // The flag is state of the strip that all rows share, so each round puts it back before
        // reading the normal labels.
        strip.set_skip_s_in_decade_text(false);
        const Time start = strip.start(gregorian(c.year, 3, 1));
        EXPECT_EQ(start, c.start) << c.year;
        EXPECT_EQ(strip.increment(start), c.next) << c.year;
        EXPECT_EQ(strip.label(start, true), c.major) << c.year;
        EXPECT_EQ(strip.label(start, false), c.major) << c.year;
        strip.set_skip_s_in_decade_text(true);
        EXPECT_EQ(strip.label(start, true), c.skipped) << c.year;
    }
}

TEST(GregorianStripsTest, YearsAndMonths) {
    const StripYear year;
    EXPECT_EQ(year.start(gregorian(2024, 7, 4, 5)), gregorian(2024, 1, 1));
    // Year 0 is a real year on this axis, so the step from it leads to year 1 without a gap.
    EXPECT_EQ(year.increment(gregorian(0, 1, 1)), gregorian(1, 1, 1));
    EXPECT_EQ(year.label(gregorian(0, 1, 1), true), "1 BC");
    EXPECT_EQ(year.label(gregorian(2024, 1, 1), false), "2024");
    const StripMonth month;
    EXPECT_EQ(month.start(gregorian(2024, 2, 15)), gregorian(2024, 2, 1));
    EXPECT_EQ(month.increment(gregorian(2024, 2, 1)), gregorian(2024, 3, 1));
    // The long label carries the year, the short one leaves it out.
    EXPECT_EQ(month.label(gregorian(2024, 2, 1), true), "Feb 2024");
    EXPECT_EQ(month.label(gregorian(2024, 2, 1), false), "Feb");
}

// 3 January 2024 is a Wednesday, so its week begins two days earlier on Monday or three days
// earlier on Sunday, in the year before. The label names the last day inside the week, not the
// next start: 29 January plus six days is 4 February. Weeks from Sunday are written without a week
// number.
TEST(GregorianStripsTest, WeeksFromMondayAndFromSunday) {
    const StripWeek monday(WeekStart::monday);
    const Time start = monday.start(gregorian(2024, 1, 3, 10));
    EXPECT_EQ(start, gregorian(2024, 1, 1));
    EXPECT_EQ(monday.increment(start), gregorian(2024, 1, 8));
    EXPECT_EQ(monday.label(start, true), "Week 1 (1-7 Jan 2024)");
    EXPECT_EQ(monday.label(start, false), "");
    EXPECT_EQ(monday.label(gregorian(2024, 1, 29), true), "Week 5 (29 Jan-4 Feb 2024)");
    const StripWeek sunday(WeekStart::sunday);
    EXPECT_EQ(sunday.start(gregorian(2024, 1, 3, 10)), gregorian(2023, 12, 31));
    EXPECT_EQ(sunday.label(gregorian(2023, 12, 31), true), "31 Dec 2023-6 Jan 2024");
    // A time that is already a beginning stays where it is.
    EXPECT_EQ(sunday.start(gregorian(2024, 1, 7)), gregorian(2024, 1, 7));
}

TEST(GregorianStripsTest, DaysAndWeekdays) {
    const StripDay day;
    EXPECT_TRUE(day.is_day());
    EXPECT_EQ(day.start(gregorian(2024, 3, 5, 14, 37)), gregorian(2024, 3, 5));
    // 2024 is a leap year, so the step from 29 February has to reach 1 March.
    EXPECT_EQ(day.increment(gregorian(2024, 2, 29)), gregorian(2024, 3, 1));
    EXPECT_EQ(day.label(gregorian(2024, 3, 5), true), "5 Mar 2024");
    EXPECT_EQ(day.label(gregorian(2024, 3, 5), false), "5");
    EXPECT_EQ(day.label(gregorian(0, 1, 1), true), "1 Jan 1 BC");
    const StripWeekday weekday;
    EXPECT_TRUE(weekday.is_day());
    EXPECT_EQ(weekday.label(gregorian(2024, 3, 5), true), "Tue 5 Mar 2024");
    EXPECT_EQ(weekday.label(gregorian(2024, 3, 5), false), "Tue 5");
    EXPECT_FALSE(StripMonth().is_day());
}

TEST(GregorianStripsTest, HoursAndMinutes) {
    const StripHour hour;
    const Time start = hour.start(gregorian(2024, 3, 5, 14, 37, 12));
    EXPECT_EQ(start, gregorian(2024, 3, 5, 14));
    // The step after 23 h carries over into the next day.
    EXPECT_EQ(hour.increment(gregorian(2024, 3, 5, 23)), gregorian(2024, 3, 6));
    EXPECT_EQ(hour.label(start, false), "14");
    EXPECT_EQ(hour.label(start, true), "5 Mar 2024: 14h");
    const StripMinute minute;
    const Time minute_start = minute.start(gregorian(2024, 3, 5, 14, 7, 59));
    EXPECT_EQ(minute_start, gregorian(2024, 3, 5, 14, 7));
    EXPECT_EQ(minute.increment(minute_start), gregorian(2024, 3, 5, 14, 8));
    // Minutes are written without a leading zero, in the long label as well.
    EXPECT_EQ(minute.label(minute_start, false), "7");
    EXPECT_EQ(minute.label(minute_start, true), "5 Mar 2024: 14:7");
}

TEST(GregorianStripsTest, EveryKindStartsAndStepsAtTheCalendarMinimum) {
    // A view may begin at the calendar's first time; the strip that holds it begins
    // before it, so it starts at the first time and steps to the next regular start.
    const Time first = GregorianTime::min();
    const StripCentury century;
    const StripDecade decade;
    const StripYear year;
    const StripMonth month;
    const StripWeek week(WeekStart::monday);
    const StripDay day;
    // The loop goes through the base class, so one body covers six kinds of strip.
    for (const Strip* strip :
         std::initializer_list<const Strip*>{&century, &decade, &year, &month, &week, &day}) {
        const Time start = strip->start(first);
        EXPECT_EQ(start, first);
        const Time next = strip->increment(start);
        EXPECT_GT(next, start);
        // The second strip must begin on a regular boundary again, which shows as start() leaving
        // it unchanged.
        EXPECT_EQ(strip->start(next), next);
        EXPECT_NO_THROW(strip->label(start, true));
    }
}

}  // namespace
}  // namespace chronark::gregorian
