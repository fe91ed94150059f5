/*
 * Checks the time type whose times are plain numbers: its texts, arithmetic, navigation and
 * strips. Numbers keep their kind, whole or real, on the way through parsing, periods and strips,
 * and several tests check the kind beside the value. Whole results that exceed 64 bits raise a
 * ValueError. The axis has no bounds and no clock, so navigation is centred on zero or on a time
 * the user enters. Strips have sizes that are powers of ten, chosen from the view's length and its
 * width in pixels.
 */
#include "calendar/num/timetype.h"

#include "calendar/dec/timetype.h"
#include "calendar/num/strip.h"
#include "calendar/num/time.h"
#include "calendar/strip.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"
#include "general/errors.h"
#include "support/captured_navigation.h"
#include "support/error_text.h"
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

Time num(const Number& value) {
    return NumTime(value);
}

TimePeriod period(const Number& start, const Number& end) {
    return TimePeriod(num(start), num(end));
}

// The labels of the minor strips that cover the displayed period, as the scene walks them.
std::vector<std::string> minor_labels(const Strip& strip, const TimePeriod& displayed) {
    std::vector<std::string> labels;
    // The first strip may begin before the view, so its label can lie to the left of it. A strip
    // that begins exactly at the end is left out. The loop relies on increment() moving forward.
    for (Time start = strip.start(displayed.start_time()); start < displayed.end_time();
         start = strip.increment(start)) {
        labels.push_back(strip.label(start, false));
    }
    return labels;
}

class NumTimeTypeTest : public ::testing::Test {
  protected:
    NumTimeType type;
};

TEST_F(NumTimeTypeTest, TimeTextsKeepTheKindOfTheNumber) {
    struct Case {
        const char* text;
        const char* written;
        bool whole;
    };
    // The written text may differ from the one read: "007" loses its zeros and "2e+3" becomes
    // "2000.0". The ".0" has to stay, as without it the text would be read back as a whole number.
    for (const Case& c : {
             Case{"42", "42", true},
             Case{"-7", "-7", true},
             Case{"007", "7", true},
             Case{"3.25", "3.25", false},
             Case{"2e+3", "2000.0", false},
             Case{"1e-05", "1e-05", false},
             Case{"0.0001", "0.0001", false},
             Case{"50.0", "50.0", false},
             Case{"1e+16", "1e+16", false},
             Case{"1.5e+20", "1.5e+20", false},
         }) {
        SCOPED_TRACE(c.text);
        const Time time = type.parse_time(c.text);
        EXPECT_EQ(time.number().is_whole(), c.whole);
        EXPECT_EQ(type.time_string(time), c.written);
        // Writing and reading again must give the same time.
        EXPECT_EQ(type.parse_time(type.time_string(time)), time);
    }
}

TEST_F(NumTimeTypeTest, RefusesTextsOutsideTheGrammarAndNumbersOutOfRange) {
    // The messages are the same as those of parse_number_text, so the user sees the text that was
    // typed.
    for (const char* text : {"1,5", "1x5", ".5", "5.", "+5", " 5", "1E+5", ""}) {
        SCOPED_TRACE(text);
        testing::expect_error<ValueError>(
            [&] { type.parse_time(text); },
            "Time not on correct format = '" + std::string(text) + "'");
    }
    for (const char* text : {"9223372036854775808", "1e+999"}) {
        SCOPED_TRACE(text);
        testing::expect_error<ValueError>(
            [&] { type.parse_time(text); },
            "Invalid time, time string = '" + std::string(text) + "'");
    }
}

TEST_F(NumTimeTypeTest, PeriodAndLengthTexts) {
    const TimePeriod default_period = type.get_default_time_period();
    EXPECT_EQ(default_period, period(-50, 50));
    EXPECT_TRUE(default_period.start_time().number().is_whole());
    EXPECT_EQ(type.format_period(default_period), "-50 to 50");
    // A period without length is written as a single number.
    EXPECT_EQ(type.format_period(period(5, 5)), "5");
    EXPECT_EQ(type.format_period(period(0.5, 2)), "0.5 to 2");
    struct Case {
        Number length;
        const char* text;
    };
    // Lengths are cut towards zero, so -7.9 gives "-7", and -0.5 gives "0" without a minus sign. A
    // real length beyond the 64-bit range is still written digit by digit.
    for (const Case& c : {Case{7.9, "7"}, Case{-7.9, "-7"}, Case{-0.5, "0"}, Case{12, "12"},
                          Case{1e20, "100000000000000000000"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(type.format_delta(NumDelta(c.length)), c.text);
    }
}

TEST_F(NumTimeTypeTest, WholeNumberArithmeticOfPeriods) {
    // The middle of a whole period stays whole: 2.5 becomes 2.
    EXPECT_EQ(period(0, 5).mean_time(), num(2));
    // Multiplying a whole length by a real factor cuts towards zero, so 3.5 gives 3 and -3.5 gives
    // -3. Dividing by a whole number rounds down instead, which turns -3.5 into -4. The ratio of
    // two lengths is real and keeps its fraction.
    EXPECT_EQ(NumDelta(7) * Number(0.5), NumDelta(3));
    EXPECT_EQ(NumDelta(-7) * Number(0.5), NumDelta(-3));
    EXPECT_EQ(NumDelta(-7) / Number(2), NumDelta(-4));
    EXPECT_EQ(NumDelta(7) / NumDelta(2), 3.5);
    // Twice this length is 1.8e19, above the 64-bit limit of about 9.22e18, and the product must
    // fail rather than wrap around.
    EXPECT_THROW(Delta(NumDelta(9'000'000'000'000'000'000)) * Number(2), ValueError);
}

TEST_F(NumTimeTypeTest, AnAxisWithoutBoundsClockOrDates) {
    EXPECT_EQ(type.name(), "numtime");
    EXPECT_FALSE(type.get_min_time());
    EXPECT_FALSE(type.get_max_time());
    // With no clock behind the axis, "now" is the fixed point zero.
    EXPECT_EQ(type.now(), num(0));
    EXPECT_FALSE(type.supports_saved_now());
    const auto [min_delta, text] = type.get_min_zoom_delta();
    EXPECT_EQ(min_delta, Delta(NumDelta(5)));
    EXPECT_EQ(text, "Can't zoom deeper than 5");
    // Two separate objects of the same type count as equal, while another numeric type does not.
    EXPECT_TRUE(type == NumTimeType());
    EXPECT_FALSE(type == DecTimeType());
    EXPECT_TRUE(type != DecTimeType());
}

TEST_F(NumTimeTypeTest, DurationDivisorsIgnoreTheWorkday) {
    EXPECT_EQ(type.get_duration_types(),
              (std::vector<std::string>{"Divide by 1", "Divide by 10", "Divide by 100",
                                        "Divide by 1000", "Divide by 10000"}));
    // The second argument is the length of a workday; 8 and 0 are both accepted and leave the
    // divisors as their labels say.
    EXPECT_EQ(type.get_duration_divisor("Divide by 1", 8), 1);
    EXPECT_EQ(type.get_duration_divisor("Divide by 1000", 0), 1000);
    EXPECT_EQ(type.get_duration_divisor("Divide by 10000", 8), 10000);
    EXPECT_THROW(type.get_duration_divisor("Hours", 8), ValueError);
}

TEST_F(NumTimeTypeTest, DuplicateStepsMoveByMultiplesOfTen) {
    const std::vector<DuplicateStep> steps = type.get_duplicate_functions();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].label, "1-period");
    EXPECT_EQ(steps[3].label, "1000-period");
    // The shift is the count times the size of the step: -2 * 10 takes 5 to 30 back to -15 to 10.
    EXPECT_EQ(steps[1].step(period(5, 30), -2), period(-15, 10));
    EXPECT_EQ(steps[3].step(period(5, 30), 3), period(3005, 3030));
    // 10^16 steps of 1000 make 10^19, more than 64 bits can hold.
    EXPECT_THROW(steps[3].step(period(5, 30), 10'000'000'000'000'000), ValueError);
}

TEST_F(NumTimeTypeTest, NavigationTable) {
    const NavigationTable table = type.get_navigation_functions();
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0].label, "Go to &Zero\tCtrl+Z");
    EXPECT_EQ(table[1].label, "Go to &Time\tCtrl+T");
    EXPECT_TRUE(table[2].is_separator());
    EXPECT_EQ(table[2].label, "SEP");
    EXPECT_EQ(table[3].label, "Backward\tPgUp");
    EXPECT_EQ(table[4].label, "Forward\tPgDn");

    // A strict mock fails the test on a call that was not expected, so these three rows must
    // manage without the host.
    StrictMock<MockNavigationHost> host;
    // The view keeps its length of 10 and is centred on zero.
    EXPECT_EQ(testing::navigate_once(table[0].function, host, period(10, 20)), period(-5, 5));
    EXPECT_EQ(testing::navigate_once(table[3].function, host, period(0, 100)), period(-100, 0));
    EXPECT_EQ(testing::navigate_once(table[4].function, host, period(-100, 0)), period(0, 100));
}

TEST_F(NumTimeTypeTest, GoToTimeCentresOnTheTimeEntered) {
    const NavigationTable table = type.get_navigation_functions();
    StrictMock<MockNavigationHost> host;
    // The editor is offered 15, the middle of the view. The mock confirms at once, inside the
    // call, so the step is there when the function returns. The entered 100 then becomes the
    // middle of a view that is still 10 long.
    EXPECT_CALL(host, open_time_editor_dialog(_, num(15), _, "Go to Time"))
        .WillOnce([](const TimeType& editor_type, const Time&,
                     const NavigationHost::TimeCallback& on_ok, const std::string&) {
            EXPECT_EQ(editor_type.name(), "numtime");
            on_ok(num(100));
        });
    EXPECT_EQ(testing::navigate_once(table[1].function, host, period(10, 20)), period(95, 105));
}

TEST_F(NumTimeTypeTest, StripsOfPowersOfTen) {
    // -50 to 50 on 1000 pixels: L = 100, e starts at 3 and ends at 1.
    const TimePeriod displayed = type.get_default_time_period();
    // One unit is 10 pixels wide here. Strips of 10 take 100 pixels, but strips of 1 would take
    // just 10, under the limit of 30, so the narrowing stops at 10.
    const Metrics metrics(1000, 600, type, displayed, 0.5);
    const StripPair strips = type.choose_strip(metrics, WeekStart::monday);
    EXPECT_EQ(strips.major->label(num(0), true), "0");
    // Major strips are ten times the minor size. The one that holds -50 begins at -100, outside
    // the view.
    EXPECT_EQ(minor_labels(*strips.major, displayed), (std::vector<std::string>{"-100", "0"}));
    EXPECT_EQ(
        minor_labels(*strips.minor, displayed),
        (std::vector<std::string>{"-50", "-40", "-30", "-20", "-10", "0", "10", "20", "30", "40"}));
}

// In double arithmetic ln(1000) / ln(10) comes out slightly below 3, while log10(1000) is exactly
// 3, so the two ways round to different exponents.
TEST_F(NumTimeTypeTest, StripExponentCountsDigitsWithNaturalLogarithms) {
    // On one pixel nothing is narrowed: L = 1000 gives e = 3 (log10 would give 4).
    const TimePeriod displayed = period(0, 1000);
    const StripPair strips =
        type.choose_strip(Metrics(1, 600, type, displayed, 0.5), WeekStart::monday);
    EXPECT_EQ(minor_labels(*strips.minor, displayed), (std::vector<std::string>{"0"}));
    EXPECT_EQ(strips.minor->increment(num(0)), num(1000));
    EXPECT_EQ(strips.major->increment(num(0)), num(10000));
}

TEST_F(NumTimeTypeTest, ShortAndEmptyViews) {
    // A view shorter than 0.01 starts below 10^0 and narrows to real sizes while the next
    // smaller one is wider than 30 pixels: 0.0001 would be 20 pixels wide.
    const TimePeriod short_view = period(0.0, 0.005);
    const StripPair fine =
        type.choose_strip(Metrics(1000, 600, type, short_view, 0.5), WeekStart::monday);
    // Strips of 0.001 are 200 pixels wide in this view, and the major strips are again ten times
    // as large.
    EXPECT_EQ(fine.minor->increment(num(0)), num(0.001));
    EXPECT_EQ(fine.major->increment(num(0)), num(0.01));
    // A zero-length view never reaches a logarithm: minor strips of 1, major of 10.
    const StripPair empty =
        type.choose_strip(Metrics(1000, 600, type, period(7, 7), 0.5), WeekStart::monday);
    EXPECT_EQ(empty.minor->increment(num(0)), num(1));
    EXPECT_EQ(empty.major->increment(num(0)), num(10));
}

TEST(NumStripTest, StartsOnMultiplesOfTheSize) {
    const NumStrip strip(10);
    struct Case {
        Number time;
        Number start;
        bool whole;
    };
    // Starts are rounded down and not towards zero: -15 goes to -20 and -0.5 to -10. The kind
    // follows the size of the strip, so the real time 12.5 gets the whole start 10.
    for (const Case& c : {Case{-15, -20, true}, Case{-10, -10, true}, Case{12.5, 10, true},
                          Case{0, 0, true}, Case{-0.5, -10, true}}) {
        SCOPED_TRACE(c.time.to_string());
        const Time start = strip.start(num(c.time));
        EXPECT_EQ(start, num(c.start));
        EXPECT_EQ(start.number().is_whole(), c.whole);
    }
    EXPECT_EQ(strip.increment(num(-20)), num(-10));
    // The label does not depend on whether the strip is major or minor.
    EXPECT_EQ(strip.label(num(-20), true), strip.label(num(-20), false));
    EXPECT_FALSE(strip.is_day());
    const NumStrip tenth(0.1);
    // With a real size the start is real too, and its label shows the short form "0.2".
    EXPECT_EQ(tenth.start(num(0.25)), num(0.2));
    EXPECT_EQ(tenth.label(num(0.2), false), "0.2");
}

}  // namespace
}  // namespace chronark
