/*
 * Checks the menu of navigation functions that the Gregorian time type offers and the pair of
 * strips it picks for a given zoom. The menu tests address rows by their position in the table, so
 * the order of the label list in the first test is what the other row numbers refer to. A chosen
 * row hands a step to a callback, and the tests apply that step to the displayed period. The strip
 * tests depend on one quantity, the width of a day in pixels, which they set through the view's
 * width and its number of days.
 */
#include "calendar/gregorian/timetype/timetype.h"

#include "calendar/clock.h"
#include "calendar/gregorian/timetype/strips/strips.h"
#include "calendar/strip.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"
#include "support/captured_navigation.h"
#include "support/gregorian_dates.h"
#include "support/mock_navigation_host.h"
#include "support/time_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace chronark {
namespace {

using ::testing::_;
using testing::CapturedNavigation;
using testing::gregorian;
using testing::gregorian_days;
using testing::MockNavigationHost;
using ::testing::NiceMock;
using ::testing::Return;

// The table has 19 rows, numbered from 0: the separators are rows 2 and 11, and the fit functions
// take rows 12 to 18.
TEST(GregorianTimeTypeTest, NavigateMenuHasSeventeenItemsAndTwoSeparators) {
    const std::vector<std::string> labels = {"Go to &Today\tCtrl+T",
                                             "Go to &Date...\tCtrl+G",
                                             "SEP",
                                             "Backward\tPgUp",
                                             "Forward\tPgDn",
                                             "Forward One Wee&k\tCtrl+K",
                                             "Back One &Week\tCtrl+W",
                                             "Forward One Mont&h\tCtrl+H",
                                             "Back One &Month\tCtrl+M",
                                             "Forward One Yea&r\tCtrl+R",
                                             "Back One &Year\tCtrl+Y",
                                             "SEP",
                                             "Fit Millennium",
                                             "Fit Century",
                                             "Fit Decade",
                                             "Fit Year",
                                             "Fit Month",
                                             "Fit Week",
                                             "Fit Day"};
    const NavigationTable table = GregorianTimeType().get_navigation_functions();
    // The sizes must agree before the loop, which uses the table's index to read `labels`.
    ASSERT_EQ(table.size(), labels.size());
    int separators = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].label, labels[i]) << i;
        EXPECT_EQ(table[i].is_separator(), labels[i] == "SEP") << i;
        separators += table[i].is_separator() ? 1 : 0;
    }
    EXPECT_EQ(separators, 2);
}

// The text before the tab is translated, while the shortcut after it and the separator's "SEP"
// stay as they are. The labels are compared after the translator has been removed, so the table
// must already hold the finished texts.
TEST(GregorianTimeTypeTest, NavigateMenuTranslatesLabelsButNotShortcuts) {
    set_translator([](std::string_view text) { return "<" + std::string(text) + ">"; });
    const NavigationTable table = GregorianTimeType().get_navigation_functions();
    set_translator(nullptr);
    EXPECT_EQ(table[0].label, "<Go to &Today>\tCtrl+T");
    EXPECT_EQ(table[2].label, "SEP");
    EXPECT_EQ(table[18].label, "<Fit Day>");
}

// Runs rows of the menu with the clock held at noon on 5 March 2024. The destructor clears the
// clock again so that the fixed time does not reach later tests.
class GregorianNavigateMenuTest : public ::testing::Test {
  protected:
    GregorianNavigateMenuTest() {
        set_clock([] { return WallClockTime{2024, 3, 5, 12, 0, 0}; });
    }
    ~GregorianNavigateMenuTest() override { set_clock({}); }

    // The period the row shows when chosen on the displayed period.
    TimePeriod choose(std::size_t row, const TimePeriod& displayed) {
        CapturedNavigation captured;
        // The row gives its step to the captured callback; the period changes when that step is
        // applied on the next line.
        table[row].function(host, displayed, captured.callback());
        return captured.apply_only_step(displayed);
    }

    // NiceMock keeps calls without an expectation from printing warnings, as most rows have no
    // interest in the host.
    NiceMock<MockNavigationHost> host;
    // Members are built before the constructor's body sets the clock, so the "today" row has to
    // read the clock when it is chosen, not when the table is made.
    NavigationTable table = GregorianTimeType().get_navigation_functions();
};

TEST_F(GregorianNavigateMenuTest, EachRowRunsItsFunction) {
    // Row 17 needs this answer to know where a week begins.
    ON_CALL(host, week_starts_on_monday()).WillByDefault(Return(true));
    // 10 to 20 January 2024; the middle, 15 January, is a Monday.
    const TimePeriod view(gregorian(2024, 1, 10), gregorian(2024, 1, 20));
    const auto shown = [](const Time& start, const Time& end) { return TimePeriod(start, end); };
    // A moved view keeps its length, since both ends shift by the same number of days.
    const auto moved = [&view](int days) { return view.move_delta(gregorian_days(days)); };
    // Row 0 centres the ten days on noon of 5 March, five days to each side, which reaches back to
    // 29 February. Rows 3 and 4 page by the view's own ten days. The month rows move 31 days, the
    // length of January going forward and of December going back. The year rows move 366 days
    // through the leap year 2024 but 365 days back through 2023. Rows 12 to 18 show the whole unit
    // that holds the middle of the view.
    const struct {
        std::size_t row;
        TimePeriod expected;
    } cases[] = {
        {0, shown(gregorian(2024, 2, 29, 12), gregorian(2024, 3, 10, 12))},
        {3, moved(-10)},
        {4, moved(10)},
        {5, moved(7)},
        {6, moved(-7)},
        {7, moved(31)},
        {8, moved(-31)},
        {9, moved(366)},
        {10, moved(-365)},
        {12, shown(gregorian(2000, 1, 1), gregorian(3000, 1, 1))},
        {13, shown(gregorian(2000, 1, 1), gregorian(2100, 1, 1))},
        {14, shown(gregorian(2020, 1, 1), gregorian(2030, 1, 1))},
        {15, shown(gregorian(2024, 1, 1), gregorian(2025, 1, 1))},
        {16, shown(gregorian(2024, 1, 1), gregorian(2024, 2, 1))},
        {17, shown(gregorian(2024, 1, 15), gregorian(2024, 1, 22))},
        {18, shown(gregorian(2024, 1, 15), gregorian(2024, 1, 16))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(choose(c.row, view), c.expected) << table[c.row].label;
    }
}

TEST_F(GregorianNavigateMenuTest, GoToDateOpensTheTimeEditor) {
    // The editor opens on the middle of the view. The mock does not call the confirm callback, so
    // no step may arrive.
    EXPECT_CALL(host, open_time_editor_dialog(_, gregorian(2024, 1, 15), _, "Go to Date"));
    CapturedNavigation captured;
    table[1].function(host, TimePeriod(gregorian(2024, 1, 10), gregorian(2024, 1, 20)),
                      captured.callback());
    EXPECT_TRUE(captured.steps().empty());
}

TEST_F(GregorianNavigateMenuTest, RealTimeRedrawGoesToToday) {
    // The view lies far from the fixed clock time, so a function that left it in place would not
    // match row 0.
    const TimePeriod view(gregorian(2000, 1, 1), gregorian(2000, 1, 11));
    EXPECT_EQ(
        testing::navigate_once(GregorianTimeType().real_time_navigation_function(), host, view),
        choose(0, view));
}

TEST_F(GregorianNavigateMenuTest, PagingPastTheLastYearIsRefused) {
    const TimePeriod last_year(gregorian(9988, 1, 1), gregorian(9989, 1, 1));
    const TimePeriod paged = choose(4, last_year);
    // This page ends exactly on 1 January 9990, which is still accepted as an end. The next page
    // would begin there and is refused.
    EXPECT_EQ(paged, TimePeriod(gregorian(9989, 1, 1), gregorian(9990, 1, 1)));
    EXPECT_THROW(choose(4, paged), TimeOutOfRangeRightError);
}

class GregorianStripChoiceTest : public ::testing::Test {
  protected:
    // The strips when one day is `pixels` wide: `width` pixels show `days` days.
    StripPair strips_at(std::int64_t width, int days, WeekStart week_start = WeekStart::monday) {
        // The day width is `width` / `days`. Both are whole numbers, so a fractional width needs
        // several days: 1201 pixels over 2 days give 600.5.
        const Time start = gregorian(2024, 3, 5);
        const Metrics metrics(width, 100, type, TimePeriod(start, start + gregorian_days(days)),
                              0.5);
        return type.choose_strip(metrics, week_start);
    }

    GregorianTimeType type;
};

// Compares the exact classes of the two strips. Since typeid on a dereferenced pointer looks at
// the object itself, a strip of a derived class would not pass. The null check comes first because
// typeid throws std::bad_typeid for a null pointer.
template <class Major, class Minor>
void expect_strips(const StripPair& strips) {
    ASSERT_TRUE(strips.major && strips.minor);
    EXPECT_EQ(typeid(*strips.major), typeid(Major));
    EXPECT_EQ(typeid(*strips.minor), typeid(Minor));
}

// The thresholds are 20000, 600, 45, 25, 1.5, 0.12 and 0.012 pixels per day. A day exactly as wide
// as a threshold falls to the next coarser pair: 20000 pixels give days and hours, and 20001 give
// hours and minutes. The pairs of calls on either side of a threshold pin down this strict
// comparison.
TEST_F(GregorianStripChoiceTest, EachRowNeedsADayStrictlyWiderThanItsThreshold) {
    using namespace gregorian;
    expect_strips<StripHour, StripMinute>(strips_at(20001, 1));
    expect_strips<StripDay, StripHour>(strips_at(20000, 1));
    expect_strips<StripDay, StripHour>(strips_at(1201, 2));  // 600.5 pixels
    expect_strips<StripWeek, StripWeekday>(strips_at(600, 1));
    expect_strips<StripWeek, StripWeekday>(strips_at(46, 1));
    expect_strips<StripMonth, StripDay>(strips_at(45, 1));
    expect_strips<StripMonth, StripDay>(strips_at(26, 1));
    expect_strips<StripYear, StripMonth>(strips_at(25, 1));
    expect_strips<StripYear, StripMonth>(strips_at(31, 20));    // 1.55 pixels
    expect_strips<StripDecade, StripYear>(strips_at(3, 2));     // 1.5 pixels
    expect_strips<StripDecade, StripYear>(strips_at(13, 100));  // 0.13 pixels
    // 12 pixels for 100 days are exactly 0.12 per day, no longer enough for single years.
    expect_strips<StripCentury, StripDecade>(strips_at(12, 100));
    expect_strips<StripCentury, StripDecade>(strips_at(13, 1000));
    expect_strips<StripCentury, StripCentury>(strips_at(12, 1000));  // 0.012 pixels
}

TEST_F(GregorianStripChoiceTest, TheWholeRangeGetsCenturiesThatStepOneAtATime) {
    // This calendar has both bounds, so the optional times can be dereferenced. A thousand pixels
    // for the whole range put a day far below the last threshold.
    const Metrics metrics(1000, 100, type, TimePeriod(*type.get_min_time(), *type.get_max_time()),
                          0.5);
    const StripPair strips = type.choose_strip(metrics, WeekStart::monday);
    expect_strips<gregorian::StripCentury, gregorian::StripCentury>(strips);
    const Time start = strips.minor->start(gregorian(1969, 7, 20));
    EXPECT_EQ(start, gregorian(1900, 1, 1));
    // As minor strips, centuries still advance by 100 years and not by a larger unit.
    EXPECT_EQ(strips.minor->increment(start), gregorian(2000, 1, 1));
}

TEST_F(GregorianStripChoiceTest, WeekStripsStartOnTheGivenDay) {
    const Time wednesday = gregorian(2024, 1, 3);
    // A day of 100 pixels lies between 45 and 600, which makes the major strip a week.
    EXPECT_EQ(strips_at(100, 1, WeekStart::monday).major->start(wednesday), gregorian(2024, 1, 1));
    EXPECT_EQ(strips_at(100, 1, WeekStart::sunday).major->start(wednesday),
              gregorian(2023, 12, 31));
}

}  // namespace
}  // namespace chronark
