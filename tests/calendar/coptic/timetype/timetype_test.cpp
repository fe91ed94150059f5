/*
 * Tests the Coptic time type from its time texts through its navigation rows to its strips. The
 * menu has the same labels as the Gregorian one, so the tests concentrate on what differs:
 * thirteen months, a last month of five or six days, and the calendar's own first and last day.
 * Navigation tests run a row on a displayed period and compare the resulting period. Strip tests
 * call start, increment and label on the strip objects directly.
 */
#include "calendar/coptic/timetype/timetype.h"

#include "calendar/coptic/copticdatetime.h"
#include "calendar/coptic/time.h"
#include "calendar/coptic/timetype/strips/strips.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/strip.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"
#include "general/errors.h"
#include "support/captured_navigation.h"
#include "support/error_text.h"
#include "support/mock_navigation_host.h"
#include "support/navigation_rows.h"
#include "support/strip_choice.h"
#include "support/time_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace chronark {
namespace {

using testing::MockNavigationHost;
using ::testing::NiceMock;

// Builds expected times from Coptic dates. A date that does not exist throws, so a mistyped
// expectation cannot pass unnoticed.
Time coptic(const BigInt& year, int month, int day, int hour = 0, int minute = 0) {
    return CopticDateTime(year, month, day, hour, minute).to_time();
}

class CopticTimeTypeTest : public ::testing::Test {
  protected:
    TimePeriod navigate(const std::string& label, const TimePeriod& displayed) {
        return testing::navigate_row(type, label, host, displayed);
    }

    // The fixture is built anew for each test, so type and host carry nothing over from one test
    // to another.
    CopticTimeType type;
    NiceMock<MockNavigationHost> host;
};

TEST_F(CopticTimeTypeTest, TimeTextsInCopticDates) {
    EXPECT_EQ(type.name(), "coptic");
    EXPECT_EQ(type.months_in_year(), 13);
    EXPECT_EQ(type.time_string(CopticTime(BigInt(2451545), 3 * 3600 + 7 * 60 + 9)),
              "1716-04-22 03:07:09");
    EXPECT_EQ(type.parse_time("1739-13-06 00:00:00"), Time(CopticTime(BigInt(2460199), 0)));
    // The first day of the calendar is still accepted, while the day before it, -4997-13-06, is
    // refused below.
    EXPECT_EQ(type.parse_time("-4996-01-01 00:00:00"), *type.get_min_time());
    EXPECT_EQ(type.time_string(*type.get_max_time()), "9706-02-23 00:00:00");
    // This day is missing from the calendar, as 1740 is not a leap year. The date in the next
    // check does exist in a leap year but lies before the first day. Both end in the same message,
    // which quotes the whole text.
    testing::expect_error<ValueError>([&] { type.parse_time("1740-13-06 00:00:00"); },
                                      "Invalid time, time string = '1740-13-06 00:00:00'");
    testing::expect_error<ValueError>([&] { type.parse_time("-4997-13-06 00:00:00"); },
                                      "Invalid time, time string = '-4997-13-06 00:00:00'");
    EXPECT_TRUE(type == CopticTimeType());
    // Time types are equal by kind: two separate Coptic objects match, a Gregorian one does not.
    EXPECT_FALSE(type == GregorianTimeType());
}

TEST_F(CopticTimeTypeTest, PeriodTextsUseTheMonthTable) {
    // Only the end has a time other than midnight, yet the text gives the clock time for both
    // ends.
    EXPECT_EQ(type.format_period(TimePeriod(coptic(1716, 13, 1), coptic(1717, 1, 2, 12, 30))),
              "1 - - 1716 00:00 to 2 I Akhet 1717 12:30");
}

TEST_F(CopticTimeTypeTest, NavigateMenuIsTheGregorianOne) {
    const NavigationTable coptic_table = type.get_navigation_functions();
    const NavigationTable gregorian_table = GregorianTimeType().get_navigation_functions();
    ASSERT_EQ(coptic_table.size(), 19u);
    // The sizes are compared with ASSERT first, so one index is valid for both tables in the loop.
    // The index is added to a failure to show the row.
    ASSERT_EQ(coptic_table.size(), gregorian_table.size());
    for (std::size_t i = 0; i < coptic_table.size(); ++i) {
        EXPECT_EQ(coptic_table[i].label, gregorian_table[i].label) << i;
        EXPECT_EQ(coptic_table[i].is_separator(), gregorian_table[i].is_separator()) << i;
    }
}

TEST_F(CopticTimeTypeTest, StepsCountThirteenMonthsAndLeapYears) {
    const TimePeriod month_1 = TimePeriod(coptic(1740, 1, 1), coptic(1740, 1, 11));
    // Month 13 of the leap year 1739 has six days.
    EXPECT_EQ(navigate("Back One &Month\tCtrl+M", month_1).start_time(), coptic(1739, 13, 1));
    EXPECT_EQ(
        navigate("Back One &Month\tCtrl+M", TimePeriod(coptic(1741, 1, 1), coptic(1741, 1, 2)))
            .start_time(),
        coptic(1740, 13, 1));
    // The year back covers the 366 days of 1739, the year forward below the 365 days of 1740.
    EXPECT_EQ(navigate("Back One &Year\tCtrl+Y", month_1).start_time(), coptic(1739, 1, 1));
    EXPECT_EQ(navigate("Forward One Yea&r\tCtrl+R", month_1).start_time(), coptic(1741, 1, 1));
    // A period of one whole month moves on to the next whole month, though that has 5 days and not
    // 30. A shift by the period's length would end in month 1 of 1741.
    EXPECT_EQ(navigate("Forward\tPgDn", TimePeriod(coptic(1740, 12, 1), coptic(1740, 13, 1))),
              TimePeriod(coptic(1740, 13, 1), coptic(1741, 1, 1)));
}

TEST_F(CopticTimeTypeTest, FitRowsUseCopticStrips) {
    const TimePeriod view(coptic(1716, 4, 20), coptic(1716, 4, 24));
    EXPECT_EQ(navigate("Fit Month", view), TimePeriod(coptic(1716, 4, 1), coptic(1716, 5, 1)));
    EXPECT_EQ(navigate("Fit Year", view), TimePeriod(coptic(1716, 1, 1), coptic(1717, 1, 1)));
    EXPECT_EQ(navigate("Fit Decade", view), TimePeriod(coptic(1710, 1, 1), coptic(1720, 1, 1)));
    EXPECT_EQ(navigate("Fit Century", view), TimePeriod(coptic(1700, 1, 1), coptic(1800, 1, 1)));
    // The view runs from day 20 to day 24, and the day fitted is the one at its middle, day 22.
    EXPECT_EQ(navigate("Fit Day", view), TimePeriod(coptic(1716, 4, 22), coptic(1716, 4, 23)));
}

TEST_F(CopticTimeTypeTest, FitMillenniumStaysInsideTheCalendar) {
    // A millennium around 9500 would run past the last day, which lies in year 9706. The period
    // keeps its 1000 years and is moved back to end on the first day of 9706.
    EXPECT_EQ(navigate("Fit Millennium", TimePeriod(coptic(9500, 1, 1), coptic(9500, 2, 1))),
              TimePeriod(coptic(8706, 1, 1), coptic(9706, 1, 1)));
    EXPECT_EQ(navigate("Fit Millennium", TimePeriod(coptic(-4996, 1, 1), coptic(-4996, 2, 1))),
              TimePeriod(coptic(-4995, 1, 1), coptic(-3995, 1, 1)));
}

TEST_F(CopticTimeTypeTest, StripChoiceFollowsTheGregorianThresholds) {
    using namespace coptic;
    // A row holds a number and the expected major and minor strip types. The close pair 45.5 and
    // 45 pins the change from weeks with weekdays to months with days.
    testing::expect_strip_choices(type, coptic(1716, 1, 1),
                                  {{20001, typeid(StripHour), typeid(StripMinute)},
                                   {601, typeid(StripDay), typeid(StripHour)},
                                   {45.5, typeid(StripWeek), typeid(StripWeekday)},
                                   {45, typeid(StripMonth), typeid(StripDay)},
                                   {2, typeid(StripYear), typeid(StripMonth)},
                                   {0.2, typeid(StripDecade), typeid(StripYear)},
                                   {0.02, typeid(StripCentury), typeid(StripDecade)},
                                   {0.01, typeid(StripCentury), typeid(StripCentury)}});
}

TEST(CopticStripsTest, LabelsUseCopticNamesAndYears) {
    using namespace coptic;
    const Time new_year = coptic(1740, 1, 1);
    EXPECT_EQ(StripMonth().label(new_year, true), "I Akhet 1740");
    EXPECT_EQ(StripMonth().label(coptic(1739, 13, 1), false), "- -");
    // From month 13 the next month starts a new year, here after six days.
    EXPECT_EQ(StripMonth().increment(coptic(1739, 13, 1)), new_year);
    EXPECT_EQ(StripWeekday().label(new_year, true), "Psh 1 I Akhet 1740");
    // Year 0 appears as 1 BC in strip labels too.
    EXPECT_EQ(StripDay().label(coptic(0, 2, 3), true), "3 II Akhet 1 BC");
    EXPECT_EQ(StripYear().label(coptic(-4, 1, 1), false), "5 BC");
    EXPECT_EQ(StripCentury().label(coptic(0, 5, 1), true), "0s BC");
    // The decade is taken from the BC number: year -9 is 10 BC and gives "10s BC".
    EXPECT_EQ(StripDecade().label(coptic(-9, 5, 1), true), "10s BC");
    // The week of 1740-01-01 starts on 1739-13-06, the first day of week 1 of 1740.
    const StripWeek monday_weeks(WeekStart::monday);
    EXPECT_EQ(monday_weeks.start(new_year), coptic(1739, 13, 6));
    // The seven days are day 6 of month 13 and days 1 to 6 of month 1. Since the week crosses a
    // new year, both ends carry their year.
    EXPECT_EQ(monday_weeks.label(coptic(1739, 13, 6), true), "Week 1 (6 - - 1739-6 I Akhet 1740)");
    const StripWeek sunday_weeks(WeekStart::sunday);
    EXPECT_EQ(sunday_weeks.start(new_year), coptic(1739, 13, 5));
    // With Sunday as the first day the week starts one day earlier, and the label has the dates
    // but no week number.
    EXPECT_EQ(sunday_weeks.label(coptic(1739, 13, 5), true), "5 - - 1739-5 I Akhet 1740");
}

TEST(CopticStripsTest, TheEarliestWeekHasALabel) {
    // Its Monday would lie two days before the calendar's first day.
    const coptic::StripWeek weeks(WeekStart::monday);
    const Time first_day = *CopticTimeType().get_min_time();
    // The first day is weekday 2, so start stops at the calendar's edge instead of going back to
    // the Monday.
    EXPECT_EQ(weeks.start(first_day), first_day);
    // Only five days are left in this week, 1 to 5. They share month and year, so both are written
    // once.
    EXPECT_EQ(weeks.label(first_day, true), "Week 1 (1-5 I Akhet 4997 BC)");
    // The next week begins on the regular Monday, five days on. Adding seven days to the shortened
    // start would land on day 8.
    EXPECT_EQ(weeks.increment(first_day), coptic(-4996, 1, 6));
}

}  // namespace
}  // namespace chronark
