/*
 * Checks the functions that move, page and fit the displayed period on the Gregorian calendar.
 * Each one receives the time type, a host, the period on display and a callback, to which it
 * passes a step that turns one period into another. Errors can therefore come from the function
 * itself or later from its step, and the tests tell the two apart. Going to a date has one more
 * stage: the host opens an editor, and the step follows when the user confirms.
 */
#include "calendar/navigation.h"

#include "calendar/clock.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "general/errors.h"
#include "support/captured_navigation.h"
#include "support/gregorian_dates.h"
#include "support/mock_navigation_host.h"
#include "support/time_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace chronark {
namespace {

using ::testing::_;
using testing::CapturedNavigation;
using ::testing::Eq;
using testing::gregorian;
using testing::gregorian_days;
using testing::MockNavigationHost;
using ::testing::NiceMock;
using ::testing::Return;

using Function = void (*)(const TimeType&, NavigationHost&, const TimePeriod&,
                          const NavigationCallback&);

class NavigationTest : public ::testing::Test {
  protected:
    // Runs one function on a period and gives back the period that results. The lambda supplies
    // the fixture's time type, because navigate_once works with functions that take just a host, a
    // period and a callback.
    TimePeriod navigate(Function function, const TimePeriod& displayed) {
        return testing::navigate_once([&](NavigationHost& h, const TimePeriod& p,
                                          const NavigationCallback& c) { function(type, h, p, c); },
                                      host, displayed);
    }

    GregorianTimeType type;
    // The nice mock lets functions call the host without an expectation and without warnings.
    NiceMock<MockNavigationHost> host;
};

TimePeriod period(const Time& start, const Time& end) {
    return TimePeriod(start, end);
}

TEST_F(NavigationTest, PagesByWholeYearsWholeMonthsOrTheLength) {
    // Paging puts the new period directly against the old one. Whole years from January move by
    // years, whole months by months, and other periods by their exact length. November 2024 to
    // February 2025 is three months, so paging back gives August to November, although the two
    // spans differ in days. The view of one minute steps back over New Year to 23:59.
    const struct {
        Function function;
        TimePeriod from;
        TimePeriod to;
    } cases[] = {
        {forward_fn, period(gregorian(2020, 1, 1), gregorian(2022, 1, 1)),
         period(gregorian(2022, 1, 1), gregorian(2024, 1, 1))},
        {backward_fn, period(gregorian(2020, 1, 1), gregorian(2022, 1, 1)),
         period(gregorian(2018, 1, 1), gregorian(2020, 1, 1))},
        {forward_fn, period(gregorian(2024, 3, 1), gregorian(2024, 5, 1)),
         period(gregorian(2024, 5, 1), gregorian(2024, 7, 1))},
        {backward_fn, period(gregorian(2024, 11, 1), gregorian(2025, 2, 1)),
         period(gregorian(2024, 8, 1), gregorian(2024, 11, 1))},
        {forward_fn, period(gregorian(2024, 11, 1), gregorian(2025, 2, 1)),
         period(gregorian(2025, 2, 1), gregorian(2025, 5, 1))},
        // A month step that ends in December keeps the year.
        {forward_fn, period(gregorian(2024, 9, 1), gregorian(2024, 12, 1)),
         period(gregorian(2024, 12, 1), gregorian(2025, 3, 1))},
        // Whole years that do not start in January page by months.
        {forward_fn, period(gregorian(2024, 3, 1), gregorian(2025, 3, 1)),
         period(gregorian(2025, 3, 1), gregorian(2026, 3, 1))},
        {forward_fn, period(gregorian(2024, 3, 1, 10), gregorian(2024, 3, 3, 10)),
         period(gregorian(2024, 3, 3, 10), gregorian(2024, 3, 5, 10))},
        {backward_fn, period(gregorian(2024, 1, 1), gregorian(2024, 1, 1, 0, 1)),
         period(gregorian(2023, 12, 31, 23, 59), gregorian(2024, 1, 1))},
        {forward_fn, period(gregorian(9988, 1, 1), gregorian(9989, 1, 1)),
         period(gregorian(9989, 1, 1), gregorian(9990, 1, 1))},
    };
    for (const auto& c : cases) {
        // The trace names the starting period of a failing row, since the rows share one check.
        SCOPED_TRACE(c.from.debug_text());
        EXPECT_EQ(navigate(c.function, c.from), c.to);
    }
}

TEST_F(NavigationTest, PagingStopsAtTheCalendarsBounds) {
    // The upper bound holds for both kinds of paging: here the view is a whole year, and in the
    // next check a single month.
    EXPECT_THROW(navigate(forward_fn, period(gregorian(9989, 1, 1), gregorian(9990, 1, 1))),
                 TimeOutOfRangeRightError);
    EXPECT_THROW(navigate(forward_fn, period(gregorian(9989, 12, 1), gregorian(9990, 1, 1))),
                 TimeOutOfRangeRightError);
    // Two years after the earliest day's year: paging back by two years leaves the range.
    const BigInt first_year = get_min_year_containing_jan_1(type);
    const TimePeriod early(gregorian(first_year, 1, 1), gregorian(first_year + 2, 1, 1));
    // Two years back from the first year would lie before the calendar begins, although the
    // displayed period itself is valid.
    EXPECT_THROW(navigate(backward_fn, early), TimeOutOfRangeLeftError);
    // Being near the lower bound does not hinder paging the other way.
    EXPECT_EQ(navigate(forward_fn, early),
              period(gregorian(first_year + 2, 1, 1), gregorian(first_year + 4, 1, 1)));
}

// The step is applied to a month in 2000, yet the result follows the year 2020. The target is
// fixed when the function is called, and the step does not use the period it is given.
TEST_F(NavigationTest, PagingComputesFromThePeriodWhenChosen) {
    CapturedNavigation captured;
    forward_fn(type, host, period(gregorian(2020, 1, 1), gregorian(2021, 1, 1)),
               captured.callback());
    EXPECT_EQ(captured.apply_only_step(period(gregorian(2000, 1, 1), gregorian(2000, 2, 1))),
              period(gregorian(2021, 1, 1), gregorian(2022, 1, 1)));
}

// Both ends of the period move by the same number of days, so its length is kept. Forward takes
// the length of the month the period starts in, and backward that of the month before: from 31
// March 2024 these are 31 days and the 29 days of February. Years work alike: 2024 gives 366 days
// forward, 2023 gives 365 back, and from the start of 2021 going back takes the 366 days of 2020.
TEST_F(NavigationTest, StepsByTheDaysOfAWeekMonthOrYear) {
    const TimePeriod march_31(gregorian(2024, 3, 31), gregorian(2024, 4, 2));
    const TimePeriod leap_day(gregorian(2024, 2, 29, 6), gregorian(2024, 3, 1));
    const TimePeriod new_year(gregorian(2021, 1, 1), gregorian(2021, 1, 2));
    const struct {
        Function function;
        TimePeriod from;
        int days;
    } cases[] = {
        {forward_one_week_fn, march_31, 7},     {backward_one_week_fn, march_31, -7},
        {forward_one_month_fn, march_31, 31},   {backward_one_month_fn, march_31, -29},
        {forward_one_month_fn, leap_day, 29},   {backward_one_month_fn, new_year, -31},
        {forward_one_year_fn, leap_day, 366},   {backward_one_year_fn, leap_day, -365},
        {backward_one_year_fn, new_year, -366}, {forward_one_year_fn, new_year, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.debug_text() + " by " + std::to_string(c.days));
        EXPECT_EQ(navigate(c.function, c.from), c.from.move_delta(gregorian_days(c.days)));
    }
}

// The function itself must return normally here. Unlike paging, it does not notice the bound until
// its step is applied, and then the step throws a ValueError.
TEST_F(NavigationTest, AStepBelowTheMinimumFailsInsideTheStep) {
    const Time earliest = *type.get_min_time();
    const TimePeriod first_days(earliest, earliest + gregorian_days(2));
    CapturedNavigation captured;
    backward_one_week_fn(type, host, first_days, captured.callback());
    EXPECT_THROW(captured.apply_only_step(first_days), ValueError);
}

// Sunday is the day on which the two settings differ most. A week from Sunday begins on that very
// day, 7 January, while a week from Monday began six days earlier, on 1 January.
TEST_F(NavigationTest, FitsTheWeekOfTheMiddleFromSundayOrMonday) {
    // The middle of the view is Sunday 7 January 2024 at 12:00.
    const TimePeriod view(gregorian(2024, 1, 7, 6), gregorian(2024, 1, 7, 18));
    // WillOnce also demands that the call happens exactly once, so each fit must ask the host
    // afresh. The newest expectation is tried first, which lets the second answer follow the
    // first.
    EXPECT_CALL(host, week_starts_on_monday()).WillOnce(Return(false));
    EXPECT_EQ(navigate(fit_week_fn, view), period(gregorian(2024, 1, 7), gregorian(2024, 1, 14)));
    EXPECT_CALL(host, week_starts_on_monday()).WillOnce(Return(true));
    EXPECT_EQ(navigate(fit_week_fn, view), period(gregorian(2024, 1, 1), gregorian(2024, 1, 8)));
    // Saturday 6 January.
    const TimePeriod saturday(gregorian(2024, 1, 6, 6), gregorian(2024, 1, 6, 18));
    EXPECT_CALL(host, week_starts_on_monday()).WillOnce(Return(false));
    EXPECT_EQ(navigate(fit_week_fn, saturday),
              period(gregorian(2023, 12, 31), gregorian(2024, 1, 7)));
}

TEST_F(NavigationTest, FitsTheMillenniumOfTheMiddleWithinTheBounds) {
    // June to August puts the middle of the view around the start of July, well inside the wanted
    // year.
    const auto around = [](const BigInt& year) {
        return period(gregorian(year, 6, 1), gregorian(year, 8, 1));
    };
    EXPECT_EQ(navigate(fit_millennium_fn, around(1969)),
              period(gregorian(1000, 1, 1), gregorian(2000, 1, 1)));
    // The start is rounded down for negative years as well: -1 belongs to -1000 to 0, not to the
    // millennium after zero.
    EXPECT_EQ(navigate(fit_millennium_fn, around(-1)),
              period(gregorian(-1000, 1, 1), gregorian(0, 1, 1)));
    // The millennium from 9000 would end in 10000, past the calendar. The period moves back to end
    // in 9990 and keeps its 1000 years.
    EXPECT_EQ(navigate(fit_millennium_fn, around(9500)),
              period(gregorian(8990, 1, 1), gregorian(9990, 1, 1)));
    EXPECT_EQ(get_millenium_max_year(type), BigInt(8990));
    const BigInt first_year = get_min_year_containing_jan_1(type);
    // At the other end the period begins with the first year that has its 1 January in range,
    // again with the full 1000 years.
    EXPECT_EQ(navigate(fit_millennium_fn, around(first_year)),
              period(gregorian(first_year, 1, 1), gregorian(first_year + 1000, 1, 1)));
}

TEST_F(NavigationTest, GoesToTodayOnTheClocksNow) {
    set_clock([] { return WallClockTime{2024, 3, 5, 12, 0, 0}; });
    // The view of two days is centred on the clock's time, with one day on each side, so it begins
    // and ends at noon and not at midnight.
    EXPECT_EQ(navigate(go_to_today_fn, period(gregorian(2000, 1, 1), gregorian(2000, 1, 3))),
              period(gregorian(2024, 3, 4, 12), gregorian(2024, 3, 6, 12)));
    // The clock outlives the fixture, so it is cleared before the next test.
    set_clock({});
}

TEST_F(NavigationTest, GoesToTheDateTheUserConfirms) {
    const TimePeriod view(gregorian(2024, 1, 1), gregorian(2024, 1, 3));
    // Keeps the confirm callback so that the test can act as the user after go_to_date_fn has
    // returned. The callback must not depend on locals of that call.
    NavigationHost::TimeCallback confirm;
    // std::cref makes the matcher refer to the fixture's time type instead of copying it. The
    // editor is offered the middle of the view, 2 January.
    EXPECT_CALL(host, open_time_editor_dialog(Eq(std::cref(type)), Eq(gregorian(2024, 1, 2)), _,
                                              "Go to Date"))
        .WillOnce([&](const TimeType&, const Time&, const NavigationHost::TimeCallback& on_ok,
                      const std::string&) { confirm = on_ok; });
    CapturedNavigation captured;
    go_to_date_fn(type, host, view, captured.callback());
    // Opening the editor alone moves nothing.
    EXPECT_TRUE(captured.steps().empty());
    ASSERT_TRUE(confirm);
    // The chosen time becomes the middle of the view, whose two days then reach one day to either
    // side of 20:17.
    confirm(gregorian(1969, 7, 20, 20, 17));
    EXPECT_EQ(captured.apply_only_step(view),
              period(gregorian(1969, 7, 19, 20, 17), gregorian(1969, 7, 21, 20, 17)));
}

TEST_F(NavigationTest, GoToDateDoesNothingWhenCancelled) {
    // The mock's default action ignores the confirm callback, which is what a cancelled dialog
    // looks like to the function. The expectation still demands that the dialog is opened once.
    EXPECT_CALL(host, open_time_editor_dialog(_, _, _, _));
    CapturedNavigation captured;
    go_to_date_fn(type, host, period(gregorian(2024, 1, 1), gregorian(2024, 1, 3)),
                  captured.callback());
    EXPECT_TRUE(captured.steps().empty());
}

// A count is year * 12 + month with months from 1 to 12, so a multiple of 12 is December of the
// year before: 2025 * 12 = 2024 * 12 + 12. The rule holds below zero too: -1 = -1 * 12 + 11 is
// November of year -1, and 0 is December of that year.
TEST_F(NavigationTest, ConvertsMonthCountsToYearAndMonth) {
    EXPECT_EQ(months_to_year_and_month(type, BigInt(2024 * 12 + 3)), std::pair(BigInt(2024), 3));
    EXPECT_EQ(months_to_year_and_month(type, BigInt(2025 * 12)), std::pair(BigInt(2024), 12));
    EXPECT_EQ(months_to_year_and_month(type, BigInt(-1)), std::pair(BigInt(-1), 11));
    EXPECT_EQ(months_to_year_and_month(type, BigInt(0)), std::pair(BigInt(-1), 12));
}

}  // namespace
}  // namespace chronark
