/*
 * Tests the Bosparanian time type: its saved now, its time texts, its navigation rows and the
 * strips that divide the time axis. The fixture passes a row's label and a displayed period to a
 * helper and compares the period that comes back. The strip tests call the strips directly: start
 * finds the boundary for a time, increment gives the next boundary, and label names the strip that
 * begins there. Expected times are built from calendar dates, so these tests lean on the date
 * conversion as well.
 */
#include "calendar/bosparanian/timetype/timetype.h"

#include "calendar/bosparanian/bosparaniandatetime.h"
#include "calendar/bosparanian/time.h"
#include "calendar/bosparanian/timetype/strips/strips.h"
#include "calendar/strip.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"
#include "support/captured_navigation.h"
#include "support/mock_navigation_host.h"
#include "support/navigation_rows.h"
#include "support/strip_choice.h"
#include "support/time_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace chronark {
namespace {

using ::testing::_;
using testing::MockNavigationHost;
using ::testing::NiceMock;
using ::testing::StrictMock;

// Expected values go through BosparanianDateTime so that they read as dates. The hour defaults to
// midnight, which is where the strip boundaries lie.
Time bosparanian(const BigInt& year, int month, int day, int hour = 0) {
    return BosparanianDateTime(year, month, day, hour).to_time();
}

TimePeriod period(const Time& start, const Time& end) {
    return TimePeriod(start, end);
}

// The starts and labels of the strips that cover a period, as the scene walks them.
std::vector<std::string> labels_over(const Strip& strip, const TimePeriod& covered,
                                     bool major = false) {
    std::vector<std::string> labels;
    // The walk begins at the strip's own boundary, which can lie before the period, and leaves out
    // a strip that starts exactly at the period's end. It terminates only because increment moves
    // strictly forward.
    for (Time start = strip.start(covered.start_time()); start < covered.end_time();
         start = strip.increment(start)) {
        labels.push_back(strip.label(start, major));
    }
    return labels;
}

// GoogleTest builds a new fixture object for each test, so a now saved on type in one test is not
// seen by the next.
class BosparanianTimeTypeTest : public ::testing::Test {
  protected:
    TimePeriod navigate(const std::string& label, const TimePeriod& displayed) {
        return testing::navigate_row(type, label, host, displayed);
    }

    BosparanianTimeType type;
    // NiceMock keeps calls without an expectation quiet. Tests that must forbid such calls create
    // a StrictMock of their own.
    NiceMock<MockNavigationHost> host;
};

TEST_F(BosparanianTimeTypeTest, KeepsASavedNowInsteadOfTheClock) {
    EXPECT_EQ(type.name(), "bosparaniantime");
    EXPECT_TRUE(type.supports_saved_now());
    EXPECT_EQ(type.now(), bosparanian(1000, 1, 1, 12));
    // The period is 30 days long with now in its middle. From noon on day 21 of month 12 there are
    // 10 days to the end of that month and 5 nameless days, which makes 15 before now, and another
    // 15 follow.
    EXPECT_EQ(type.get_default_time_period(),
              period(bosparanian(999, 12, 21, 12), bosparanian(1000, 1, 16, 12)));
    type.set_saved_now(bosparanian(-5, 13, 2));
    EXPECT_EQ(type.now(), bosparanian(-5, 13, 2));
    // A fresh instance starts from the default now and does not take over the one saved above.
    EXPECT_EQ(type.fresh_instance()->now(), bosparanian(1000, 1, 1, 12));
    // Equality leaves the saved now out: type holds a now in year -5, the new object one in year
    // 1000.
    EXPECT_TRUE(type == BosparanianTimeType());
}

TEST_F(BosparanianTimeTypeTest, TimeTextsAndSpecialDays) {
    EXPECT_EQ(type.time_string(bosparanian(-5, 13, 2, 7)), "-5-13-02 07:00:00");
    // This ties the calendar to an absolute day number. Comparing two converted dates would not
    // reveal a constant shift in the conversion.
    EXPECT_EQ(type.parse_time("1000-01-01 00:00:00"), Time(BosparanianTime(BigInt(3029497), 0)));
    EXPECT_EQ(type.time_string(*type.get_max_time()), "7411-11-22 00:00:00");
    EXPECT_FALSE(type.is_special_day(bosparanian(1000, 1, 1)));  // Market day
    EXPECT_TRUE(type.is_special_day(bosparanian(1000, 1, 2)));   // Praios day
    // Both ends lie at midnight, and the text carries no clock times.
    EXPECT_EQ(type.format_period(period(bosparanian(1000, 13, 1), bosparanian(1001, 1, 1))),
              "1 NL 1000 to 1 PRA 1001");
}

TEST_F(BosparanianTimeTypeTest, NavigateMenuOpensTheNowEditorFirst) {
    const NavigationTable table = type.get_navigation_functions();
    // ASSERT ends the test here if the size differs, so the indexing below cannot run past the
    // table.
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ(table[0].label, "Open &Now Date Editor\tCtrl+T");
    EXPECT_EQ(table[1].label, "Go to &Date...\tCtrl+G");
    EXPECT_TRUE(table[2].is_separator());
    EXPECT_TRUE(table[11].is_separator());
    EXPECT_EQ(table[12].label, "Fit Millennium");
    EXPECT_EQ(table[18].label, "Fit Day");
    EXPECT_TRUE(table[19].is_separator());

    // A StrictMock fails the test on any call without an expectation, so opening the dialog is the
    // only thing the row may ask of the host.
    StrictMock<MockNavigationHost> strict_host;
    testing::CapturedNavigation captured;
    NavigationHost::TimeCallback on_change;
    EXPECT_CALL(strict_host, open_change_now_date_dialog(_, "Change Now Date"))
        .WillOnce([&](const NavigationHost::TimeCallback& callback, const std::string&) {
            // The callback is kept so that the test can play the dialog's part after the row's
            // function has returned.
            on_change = callback;
        });
    const TimePeriod displayed = period(bosparanian(1000, 1, 1), bosparanian(1000, 1, 11));
    table[0].function(strict_host, displayed, captured.callback());
    // Every now the dialog stores moves the view along.
    on_change(bosparanian(1200, 5, 10));
    on_change(bosparanian(1300, 5, 10));
    ASSERT_EQ(captured.steps().size(), 2u);
    // A captured step is a function from a displayed period to a new one. The second step is
    // applied to the original period and must centre it on the second date, not the first.
    EXPECT_EQ(captured.steps()[1](displayed).mean_time(), bosparanian(1300, 5, 10));
}

TEST_F(BosparanianTimeTypeTest, RealTimeRedrawCentresOnTheSavedNowWithoutADialog) {
    type.set_saved_now(bosparanian(1010, 3, 3, 12));
    // No expectation is set on this host, so any call to it, such as opening a dialog, fails the
    // test.
    StrictMock<MockNavigationHost> strict_host;
    const TimePeriod moved =
        testing::navigate_once(type.real_time_navigation_function(), strict_host,
                               period(bosparanian(1000, 1, 1), bosparanian(1000, 1, 11)));
    EXPECT_EQ(moved.mean_time(), bosparanian(1010, 3, 3, 12));
}

TEST_F(BosparanianTimeTypeTest, CalendarStepsAndFits) {
    const TimePeriod view = period(bosparanian(1005, 1, 1), bosparanian(1005, 1, 11));
    // The step from month 1 leads to the nameless days of the year before, so it covers 5 days and
    // not 30.
    EXPECT_EQ(navigate("Back One &Month\tCtrl+M", view).start_time(), bosparanian(1004, 13, 1));
    EXPECT_EQ(navigate("Forward One Wee&k\tCtrl+K", view).start_time(), bosparanian(1005, 1, 8));
    EXPECT_EQ(navigate("Forward One Yea&r\tCtrl+R", view).start_time(), bosparanian(1006, 1, 1));
    // The decade strip holding 1005 starts a decade early.
    EXPECT_EQ(navigate("Fit Decade", view),
              period(bosparanian(990, 1, 1), bosparanian(1000, 1, 1)));
    EXPECT_EQ(navigate("Fit Century", view),
              period(bosparanian(1000, 1, 1), bosparanian(1100, 1, 1)));
    // A millennium around year 7000 would run past the last time, which lies in year 7411. The
    // period keeps its length of 1000 years and is moved back to end on the first day of 7411.
    EXPECT_EQ(navigate("Fit Millennium", period(bosparanian(7000, 1, 1), bosparanian(7000, 2, 1))),
              period(bosparanian(6411, 1, 1), bosparanian(7411, 1, 1)));
}

TEST_F(BosparanianTimeTypeTest, StripChoiceHasQuartersAndWeeksOfItsOwn) {
    using namespace bosparanian;
    // A row holds a number, then the expected major and minor strip types. The neighbours 61 and
    // 60 pin the change from weekdays to days. The fractions are powers of two (1/4, 1/64, 1/128),
    // which a double holds exactly.
    testing::expect_strip_choices(type, bosparanian(1000, 1, 1),
                                  {{20001, typeid(StripHour), typeid(StripMinute)},
                                   {601, typeid(StripDay), typeid(StripHour)},
                                   {61, typeid(StripMonth), typeid(StripWeekday)},
                                   {60, typeid(StripMonth), typeid(StripDay)},
                                   {11, typeid(StripMonth), typeid(StripWeek)},
                                   {2, typeid(StripYear), typeid(StripMonth)},
                                   {1, typeid(StripYear), typeid(StripQuarter)},
                                   {0.25, typeid(StripDecade), typeid(StripYear)},
                                   {0.015625, typeid(StripCentury), typeid(StripDecade)},
                                   {0.0078125, typeid(StripCentury), typeid(StripCentury)}});
}

TEST(BosparanianStripsTest, CenturiesAndDecadesOfBf) {
    using namespace bosparanian;
    const StripCentury centuries;
    EXPECT_EQ(centuries.start(bosparanian(1050, 5, 5)), bosparanian(1000, 1, 1));
    EXPECT_EQ(centuries.increment(bosparanian(1000, 1, 1)), bosparanian(1100, 1, 1));
    struct Case {
        int year;
        const char* label;
    };
    // There is no century 0: years 0 to 99 are century 1, and years -100 to -1 are century -1. The
    // year is first moved to the start of its strip, so -101 goes down to -200 and reads as
    // century -2.
    for (const Case& c :
         {Case{0, "1 century BF"}, Case{99, "1 century BF"}, Case{1000, "11 century BF"},
          Case{1099, "11 century BF"}, Case{-1, "-1 century BF"}, Case{-100, "-1 century BF"},
          Case{-101, "-2 century BF"}, Case{-200, "-2 century BF"}}) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(centuries.label(centuries.start(bosparanian(c.year, 1, 1)), true), c.label);
    }
    // As a minor strip the century has no text.
    EXPECT_EQ(centuries.label(bosparanian(1000, 1, 1), false), "");
    const StripDecade decades;
    EXPECT_EQ(decades.start(bosparanian(1005, 6, 6)), bosparanian(990, 1, 1));
    EXPECT_EQ(labels_over(decades, period(bosparanian(1005, 1, 1), bosparanian(1021, 1, 1))),
              (std::vector<std::string>{"990s", "1000s", "1010s", "1020s"}));
    EXPECT_EQ(decades.label(bosparanian(-10, 1, 1), false), "-10s");
}

TEST(BosparanianStripsTest, QuartersAndTheNamelessDays) {
    const bosparanian::StripQuarter quarters;
    // The period ends one day after the second quarter of 1001 begins, which is just enough for
    // the walk to include that "Q2".
    const TimePeriod two_years = period(bosparanian(1000, 1, 1), bosparanian(1001, 4, 2));
    EXPECT_EQ(labels_over(quarters, two_years),
              (std::vector<std::string>{"Q1", "Q2", "Q3", "Q4", "NLD", "Q1", "Q2"}));
    std::vector<Time> starts;
    for (Time start = quarters.start(two_years.start_time()); start < bosparanian(1001, 1, 1);
         start = quarters.increment(start)) {
        starts.push_back(start);
    }
    // Four quarters of 90 days fill 360 days. The 5 nameless days left over form a strip of their
    // own, so the step from month 10 leads to month 13 and the one after that to the next year.
    EXPECT_EQ(starts, (std::vector<Time>{bosparanian(1000, 1, 1), bosparanian(1000, 4, 1),
                                         bosparanian(1000, 7, 1), bosparanian(1000, 10, 1),
                                         bosparanian(1000, 13, 1)}));
    EXPECT_EQ(quarters.start(bosparanian(1000, 13, 4)), bosparanian(1000, 13, 1));
}

TEST(BosparanianStripsTest, MonthsAndWeeks) {
    using namespace bosparanian;
    const StripMonth months;
    EXPECT_EQ(months.label(bosparanian(1000, 12, 1), false), "Rahja");
    // As a minor label month 13 gets its abbreviation, while month 12 above is written in full.
    EXPECT_EQ(months.label(bosparanian(1000, 13, 1), false), "NL");
    EXPECT_EQ(months.label(bosparanian(1000, 13, 1), true), "Nameless Days 1000BF");
    EXPECT_EQ(months.label(bosparanian(1000, 1, 1), true), "Praios 1000BF");
    EXPECT_EQ(months.increment(bosparanian(1000, 13, 1)), bosparanian(1001, 1, 1));
    const StripWeek weeks;
    const Time start = weeks.start(bosparanian(1000, 1, 1));
    // Day 1 of year 1000 is a Market day, weekday 2, so its week starts two days earlier. It holds
    // days 4 and 5 of month 13 and then days 1 to 5 of month 1, which is why the label names two
    // years.
    EXPECT_EQ(start, bosparanian(999, 13, 4));
    EXPECT_EQ(weeks.increment(start), bosparanian(1000, 1, 6));
    EXPECT_EQ(weeks.label(start, true), "Week 1 (4 NL 999BF-5 PRA 1000BF)");
    EXPECT_EQ(weeks.label(start, false), "Week 1");
    EXPECT_EQ(StripYear().label(bosparanian(-5, 1, 1), true), "-5BF");
    EXPECT_EQ(StripWeekday().label(bosparanian(1000, 1, 1), true), "Market 1 PRA 1000BF");
}

TEST(BosparanianStripsTest, StripsHoldingTheEarliestDayStartThere) {
    using namespace bosparanian;
    const Time first = *BosparanianTimeType().get_min_time();
    std::vector<std::unique_ptr<Strip>> strips;
    strips.push_back(std::make_unique<StripCentury>());
    strips.push_back(std::make_unique<StripDecade>());
    strips.push_back(std::make_unique<StripQuarter>());
    strips.push_back(std::make_unique<StripWeek>());
    for (const auto& strip : strips) {
        // typeid on the dereferenced pointer gives the concrete strip class, so a failure tells
        // which strip it came from.
        SCOPED_TRACE(typeid(*strip).name());
        // The regular boundary of such a strip can lie before the first day of the calendar, where
        // no valid time exists, so start has to give the first day itself.
        EXPECT_EQ(strip->start(first), first);
        // A strip that did not advance from here would keep a walk like the one in labels_over
        // running forever.
        EXPECT_GT(strip->increment(first), first);
        EXPECT_NO_THROW(strip->label(first, true));
    }
}

}  // namespace
}  // namespace chronark
