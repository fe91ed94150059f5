/*
 * Pins down a number-based time type that tells whole numbers from real ones, so "5" and "5.0"
 * remain different texts through parsing, arithmetic and formatting. Two helpers turn plain
 * numbers into times and periods, and the fixture gives each test a fresh type to ask. Where the
 * kind of number matters, the tests compare text, because the trailing ".0" makes it visible. The
 * last two tests follow the type into its strips and its navigation functions, where fractions
 * must not be rounded away.
 */
#include "calendar/dec/timetype.h"

#include "calendar/dec/time.h"
#include "calendar/num/timetype.h"
#include "calendar/strip.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"
#include "support/captured_navigation.h"
#include "support/mock_navigation_host.h"
#include "support/time_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

using ::testing::_;
using testing::MockNavigationHost;
using ::testing::StrictMock;

Time dec(const Number& value) {
    return DecTime(value);
}

TimePeriod period(const Number& start, const Number& end) {
    return TimePeriod(dec(start), dec(end));
}

class DecTimeTypeTest : public ::testing::Test {
  protected:
    DecTimeType type;
};

// The ".0" in the expected texts is the point: whole ends would be written "-50 to 50".
TEST_F(DecTimeTypeTest, NewDocumentsShowRealEnds) {
    const TimePeriod displayed = type.get_default_time_period();
    EXPECT_TRUE(displayed.start_time().number().is_real());
    EXPECT_EQ(type.format_period(displayed), "-50.0 to 50.0");
    EXPECT_EQ(type.time_string(displayed.start_time()), "-50.0");
    EXPECT_EQ(type.time_string(displayed.end_time()), "50.0");
}

// Each text is parsed and written again and must come back letter for letter, the exponent form
// and the negative whole number included.
TEST_F(DecTimeTypeTest, TheKindSurvivesTheTimeText) {
    for (const char* text : {"5", "5.0", "-50.0", "2.5", "1e+16", "-3"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(type.time_string(type.parse_time(text)), text);
    }
    EXPECT_TRUE(type.parse_time("5").number().is_whole());
    EXPECT_TRUE(type.parse_time("5.0").number().is_real());
}

// Nothing is rounded or truncated: 7 / 2 gives 3.5, not 3, and the middle of 0 to 5 is 2.5. A
// difference takes its kind from its ends, so 4.0 - 1.0 is written "3.0" and 4 - 1 is written "3".
TEST_F(DecTimeTypeTest, ExactArithmeticKeepsFractions) {
    EXPECT_EQ(DecDelta(7) / Number(2), DecDelta(3.5));
    EXPECT_EQ(DecDelta(7) * Number(0.5), DecDelta(3.5));
    EXPECT_EQ(DecDelta(-7) * Number(0.5), DecDelta(-3.5));
    EXPECT_EQ(period(0, 5).mean_time(), dec(2.5));
    EXPECT_EQ(type.format_delta(DecDelta(2.5)), "2.5");
    EXPECT_EQ(type.format_delta(period(1.0, 4.0).delta()), "3.0");
    EXPECT_EQ(type.format_delta(period(1, 4).delta()), "3");
    // Whole times a whole factor stays whole, and is written so.
    EXPECT_EQ(type.time_string(dec(0) + Delta(DecDelta(2)) * Number(3)), "6");
}

TEST_F(DecTimeTypeTest, SharesTheNumericAnswers) {
    EXPECT_EQ(type.name(), "dectime");
    EXPECT_FALSE(type.get_min_time());
    EXPECT_EQ(type.now(), dec(0));
    EXPECT_EQ(type.get_min_zoom_delta().first, Delta(DecDelta(5)));
    EXPECT_EQ(type.get_min_zoom_delta().second, "Can't zoom deeper than 5");
    EXPECT_EQ(type.get_duration_divisor("Divide by 100", 8), 100);
    // The function is picked by its place in the list, so reordering the list breaks this line.
    // One step moves both ends by 100: 0.5 to 1.5 becomes 100.5 to 101.5.
    EXPECT_EQ(type.get_duplicate_functions()[2].step(period(0.5, 1.5), 1), period(100.5, 101.5));
    EXPECT_TRUE(type == DecTimeType());
    EXPECT_FALSE(type == NumTimeType());
}

TEST_F(DecTimeTypeTest, StripsOfTheDefaultViewAreWhole) {
    const TimePeriod displayed = type.get_default_time_period();
    const StripPair strips =
        type.choose_strip(Metrics(1000, 600, type, displayed, 0.5), WeekStart::sunday);
    std::vector<std::string> labels;
    // The walk starts at the strip that holds the left end and stops before 50.0, which gives ten
    // strips of width 10. The labels carry no ".0" although the view's ends are real.
    for (Time start = strips.minor->start(displayed.start_time()); start < displayed.end_time();
         start = strips.minor->increment(start)) {
        labels.push_back(strips.minor->label(start, false));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"-50", "-40", "-30", "-20", "-10", "0", "10", "20",
                                                "30", "40"}));
    EXPECT_EQ(strips.major->increment(dec(0)), dec(100));
}

TEST_F(DecTimeTypeTest, NavigationKeepsFractions) {
    const NavigationTable table = type.get_navigation_functions();
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0].label, "Go to &Zero\tCtrl+Z");
    // A strict mock fails the test on any host call that has no expectation.
    StrictMock<MockNavigationHost> host;
    // The width of 10 is kept and centred on zero, so -2.5 to 7.5 becomes -5.0 to 5.0. Entry 4
    // below moves forward by one width instead, from 0.5 to 1.0 on to 1.0 to 1.5.
    EXPECT_EQ(testing::navigate_once(table[0].function, host, period(-2.5, 7.5)),
              period(-5.0, 5.0));
    EXPECT_EQ(testing::navigate_once(table[4].function, host, period(0.5, 1.0)), period(1.0, 1.5));
    // The dialog is offered the middle of 0 to 5, which is 2.5. The answer 10.25 becomes the new
    // middle, with 2.5 on either side: 7.75 to 12.75.
    EXPECT_CALL(host, open_time_editor_dialog(_, dec(2.5), _, "Go to Time"))
        .WillOnce([](const TimeType& editor_type, const Time&,
                     const NavigationHost::TimeCallback& on_ok, const std::string&) {
            EXPECT_EQ(editor_type.name(), "dectime");
            on_ok(dec(10.25));
        });
    EXPECT_EQ(testing::navigate_once(table[1].function, host, period(0, 5)), period(7.75, 12.75));
}

}  // namespace
}  // namespace chronark
