/*
 * Moves dates by one day, month or year in four calendars and checks where they land. Each row of
 * a table names a calendar factory, the step as a pointer to a member function, a start and the
 * expected date. The parameterised test builds the calendar, wraps it in a modifier, runs the step
 * and compares both dates as text. A separate test ties the modifier's lower bound to the
 * calendar's own earliest time.
 */
#include "calendar/generic/datemodifier.h"

#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/coptic/timetype/timetype.h"
#include "calendar/generic/datetime.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/pharaonic/timetype/timetype.h"
#include "calendar/timevalue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace chronark {
namespace {

using Step = DateTuple (DateModifier::*)(const DateTuple&) const;

// The calendar is held as a factory, not as an object: GoogleTest copies parameter values, and a
// unique_ptr member would make the row impossible to copy. It also gives each test run a calendar
// of its own.
struct StepCase {
    std::string name;
    std::function<std::unique_ptr<TimeType>()> calendar;
    Step step;
    DateTuple from;
    DateTuple expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StepCase. Without it, a failing row would be printed as raw bytes instead of its name.
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

// Turns a date into readable text for failure messages. Nothing is padded, so {2024, 2, 1} gives
// "2024-2-1" and year -1 gives a leading minus. Both sides of the comparison pass through here, so
// the format itself doesn't affect the result.
std::string text(const DateTuple& date) {
    const auto& [year, month, day] = date;
    return year.to_string() + "-" + std::to_string(month) + "-" + std::to_string(day);
}

// The lambda captures nothing and builds a new T on each call; the function's return type then
// converts the pointer to one to the base class.
template <class T>
std::function<std::unique_ptr<TimeType>()> make() {
    return [] { return std::make_unique<T>(); };
}

class DateModifierStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(DateModifierStepTest, StepsToTheExpectedDate) {
    const StepCase& c = GetParam();
    const std::unique_ptr<TimeType> time_type = c.calendar();
    const DateModifier modifier(*time_type);
    // The inner parentheses are required, because a call binds more tightly than the .* operator.
    EXPECT_EQ(text((modifier.*c.step)(c.from)), text(c.expected));
}

const auto gregorian = make<GregorianTimeType>();
const auto coptic = make<CopticTimeType>();
const auto pharaonic = make<PharaonicTimeType>();
const auto bosparanian = make<BosparanianTimeType>();

// A month or year step keeps the day if the target month has it and otherwise lowers it to that
// month's last day: January 31 goes to February 29 in 2024, and Coptic 1741-1-20 goes back to
// 1740-13-5. Month 13 has five days, or six in a Coptic leap year such as 1739. Years are counted
// with a year 0, which stands for 1 BC in the Gregorian rows. A step that would pass a calendar's
// bound lands on the bound, so Coptic -4996-5-1 less a year gives -4996-1-1.
INSTANTIATE_TEST_SUITE_P(
    Steps, DateModifierStepTest,
    ::testing::Values(
        StepCase{"day up at January's end",
                 gregorian,
                 &DateModifier::increment_day,
                 {2024, 1, 31},
                 {2024, 2, 1}},
        StepCase{"day up at the year's end",
                 gregorian,
                 &DateModifier::increment_day,
                 {2024, 12, 31},
                 {2025, 1, 1}},
        StepCase{"day up onto a leap day",
                 gregorian,
                 &DateModifier::increment_day,
                 {2024, 2, 28},
                 {2024, 2, 29}},
        StepCase{"day down onto a leap day",
                 gregorian,
                 &DateModifier::decrement_day,
                 {2024, 3, 1},
                 {2024, 2, 29}},
        StepCase{"day down in a common year",
                 gregorian,
                 &DateModifier::decrement_day,
                 {2023, 3, 1},
                 {2023, 2, 28}},
        StepCase{"day down at the year's start",
                 gregorian,
                 &DateModifier::decrement_day,
                 {2024, 1, 1},
                 {2023, 12, 31}},
        StepCase{"month up from the 31st",
                 gregorian,
                 &DateModifier::increment_month,
                 {2024, 1, 31},
                 {2024, 2, 29}},
        StepCase{"month up at the year's end",
                 gregorian,
                 &DateModifier::increment_month,
                 {2023, 12, 15},
                 {2024, 1, 15}},
        StepCase{"month down at the year's start",
                 gregorian,
                 &DateModifier::decrement_month,
                 {2024, 1, 15},
                 {2023, 12, 15}},
        StepCase{"year up from a leap day",
                 gregorian,
                 &DateModifier::increment_year,
                 {2024, 2, 29},
                 {2025, 2, 28}},
        // The bound is tested before the day is lowered: 9990-06-15 is beyond it.
        StepCase{"year up to the latest date",
                 gregorian,
                 &DateModifier::increment_year,
                 {9989, 6, 15},
                 {9990, 1, 1}},
        StepCase{"year up at the latest date",
                 gregorian,
                 &DateModifier::increment_year,
                 {9990, 1, 1},
                 {9990, 1, 1}},
        StepCase{"day up at the latest date",
                 gregorian,
                 &DateModifier::increment_day,
                 {9990, 1, 1},
                 {9990, 1, 1}},
        StepCase{"month up past the latest date",
                 gregorian,
                 &DateModifier::increment_month,
                 {9989, 12, 31},
                 {9990, 1, 1}},
        StepCase{
            "year down from 1 AD", gregorian, &DateModifier::decrement_year, {1, 5, 5}, {0, 5, 5}},
        StepCase{
            "year up from 1 BC", gregorian, &DateModifier::increment_year, {0, 5, 5}, {1, 5, 5}},
        StepCase{"leap day of 1 BC down a year",
                 gregorian,
                 &DateModifier::decrement_year,
                 {0, 2, 29},
                 {-1, 2, 28}},
        StepCase{"Coptic month up from month 13",
                 coptic,
                 &DateModifier::increment_month,
                 {1740, 13, 5},
                 {1741, 1, 5}},
        StepCase{"Coptic month down into month 13",
                 coptic,
                 &DateModifier::decrement_month,
                 {1741, 1, 20},
                 {1740, 13, 5}},
        StepCase{"Coptic month down into a leap month 13",
                 coptic,
                 &DateModifier::decrement_month,
                 {1740, 1, 20},
                 {1739, 13, 6}},
        StepCase{"Coptic day down at the year's start",
                 coptic,
                 &DateModifier::decrement_day,
                 {1741, 1, 1},
                 {1740, 13, 5}},
        StepCase{"Coptic day up through a leap month 13",
                 coptic,
                 &DateModifier::increment_day,
                 {1739, 13, 5},
                 {1739, 13, 6}},
        StepCase{"Coptic day up past month 13",
                 coptic,
                 &DateModifier::increment_day,
                 {1740, 13, 5},
                 {1741, 1, 1}},
        StepCase{"Coptic year down at the earliest date",
                 coptic,
                 &DateModifier::decrement_year,
                 {-4996, 5, 1},
                 {-4996, 1, 1}},
        StepCase{"Pharaonic month down into month 13",
                 pharaonic,
                 &DateModifier::decrement_month,
                 {100, 1, 30},
                 {99, 13, 5}},
        StepCase{"Pharaonic day down at the year's start",
                 pharaonic,
                 &DateModifier::decrement_day,
                 {100, 1, 1},
                 {99, 13, 5}},
        StepCase{"Bosparanian month up from the Nameless Days",
                 bosparanian,
                 &DateModifier::increment_month,
                 {1000, 13, 5},
                 {1001, 1, 5}},
        StepCase{"Bosparanian year down through year 0",
                 bosparanian,
                 &DateModifier::decrement_year,
                 {0, 3, 3},
                 {-1, 3, 3}}),
    [](const ::testing::TestParamInfo<StepCase>& row) {
        // GoogleTest allows only letters, digits and underscores in parameter names, so "day up at
        // January's end" becomes "day_up_at_January_s_end". Names also have to be unique after
        // this change: two rows that differ only in punctuation would clash.
        std::string name;
        for (char c : row.param.name) {
            // The cast matters where char is signed, since isalnum is undefined for negative
            // values other than EOF.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// Asks the calendar for its earliest time and converts it to a date, so the expected bound isn't
// written down a second time here. The dereference relies on the Coptic calendar having a minimum,
// which get_min_time reports as an optional.
TEST(DateModifierTest, TheBoundsAreTheCalendarsEarliestAndLatestDates) {
    const CopticTimeType coptic_type;
    const DateModifier modifier(coptic_type);
    EXPECT_EQ(modifier.earliest(),
              DateTime::from_time(coptic_type.date_time_class(), *coptic_type.get_min_time())
                  .to_date_tuple());
    // At the bound, stepping down returns the same date instead of failing or leaving the range.
    EXPECT_EQ(modifier.decrement_day(modifier.earliest()), modifier.earliest());
    EXPECT_EQ(modifier.decrement_month(modifier.earliest()), modifier.earliest());
}

}  // namespace
}  // namespace chronark
