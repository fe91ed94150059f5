#pragma once

#include "general/bigint.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace chronark::testing {

using Ymd = std::tuple<BigInt, int, int>;

// The two julian-day conversions of a calendar with thirteen months, and its month
// lengths counted independently of them.
struct CalendarConversions {
    std::function<Ymd(const BigInt&)> to_ymd;
    std::function<BigInt(const BigInt&, int, int)> to_julian_day;
    std::function<int(const BigInt&, int)> days_in_month;
};

// Checks every julian day from first to before end: its date is the day after the date
// of the day before, and the date converts back to the same julian day.
inline void expect_days_follow(const CalendarConversions& calendar, const BigInt& first,
                               const BigInt& end) {
    Ymd expected = calendar.to_ymd(first);
    for (BigInt julian_day = first; julian_day < end; julian_day += 1) {
        const Ymd date = calendar.to_ymd(julian_day);
        ASSERT_EQ(date, expected) << "julian day " << julian_day.to_string();
        const auto& [year, month, day] = date;
        ASSERT_EQ(calendar.to_julian_day(year, month, day), julian_day);
        if (day < calendar.days_in_month(year, month)) {
            expected = {year, month, day + 1};
        } else if (month < 13) {
            expected = {year, month + 1, 1};
        } else {
            expected = {year + 1, 1, 1};
        }
    }
}

}  // namespace chronark::testing
