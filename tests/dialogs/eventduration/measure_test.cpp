/*
 * Checks how a sum of time lengths is divided by a unit and written as text, with one table of
 * cases that runs across the Gregorian, numeric and decimal time axes.
 */
#include "dialogs/eventduration/measure.h"

#include "calendar/dec/time.h"
#include "calendar/num/time.h"
#include "support/gregorian_dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

using testing::gregorian_seconds;

// An empty list returns a sum to which no length was ever added, so it has no time axis to take
// its number format from.
DurationSum sum_of(const std::vector<Delta>& parts) {
    DurationSum sum;
    for (const auto& part : parts) {
        sum.add(part);
    }
    return sum;
}

TEST(DurationText, RoundsTheBinaryValueAndWritesTheShortestForm) {
    struct Case {
        const char* name;
        std::vector<Delta> parts;
        std::int64_t divisor;
        int decimals;
        const char* text;
    };
    // 450 s / 3600 is exactly 0.125, a tie that goes to 0.12. 9630 s / 3600 is 2.675, stored
    // slightly lower in binary, hence 2.67. With zero decimals, 35 / 10 floors to "3" on the whole
    // axis, while 30.75 / 10 gives "3.0" on the decimal one.
    const std::vector<Case> cases = {
        {"36 hours in hours", {gregorian_seconds(36 * 3600)}, 3600, 1, "36.0"},
        {"36 hours in days, floored", {gregorian_seconds(36 * 3600)}, 86400, 0, "1"},
        {"36 hours in days", {gregorian_seconds(36 * 3600)}, 86400, 2, "1.5"},
        {"20 hours in 8-hour workdays", {gregorian_seconds(20 * 3600)}, 8 * 3600, 1, "2.5"},
        {"an exact half goes to the even neighbour", {gregorian_seconds(450)}, 3600, 2, "0.12"},
        {"2.675 is below the half in binary", {gregorian_seconds(9630)}, 3600, 2, "2.67"},
        {"a small result in exponent form", {gregorian_seconds(1)}, 86400, 5, "1e-05"},
        {"rounded to nothing", {gregorian_seconds(1)}, 86400, 3, "0.0"},
        {"two parts", {gregorian_seconds(3600), gregorian_seconds(1800)}, 3600, 1, "1.5"},
        {"a whole axis floors", {Delta(NumDelta(35))}, 10, 0, "3"},
        {"a whole axis with decimals", {Delta(NumDelta(35))}, 10, 1, "3.5"},
        {"a decimal axis floors to a whole real",
         {Delta(DecDelta(30.5)), Delta(DecDelta(0.25))},
         10,
         0,
         "3.0"},
        {"no items, no decimals", {}, 3600, 0, "0"},
        {"no items, decimals", {}, 3600, 3, "0.0"},
        {"a huge sum",
         {gregorian_seconds(BigInt(1000000000000000) * BigInt(1000000000000000))},
         1,
         2,
         "1e+30"},
    };
    for (const auto& row : cases) {
        // The trace adds the row's name to a failure message, as all rows share one check.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(duration_text(sum_of(row.parts), row.divisor, row.decimals), row.text);
    }
}

}  // namespace
}  // namespace chronark
