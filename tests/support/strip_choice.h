#pragma once

#include "calendar/strip.h"
#include "calendar/timetype.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <typeinfo>

namespace chronark::testing {

// The strip kinds a julian-day calendar chooses at one width of a day.
struct StripChoice {
    double day_width;
    const std::type_info& major;
    const std::type_info& minor;
};

// Checks the choices on a view of 2^17 days from `start` (so that the widths are exact).
inline void expect_strip_choices(const TimeType& type, const Time& start,
                                 std::initializer_list<StripChoice> choices) {
    constexpr std::int64_t kDays = 131'072;
    const TimePeriod displayed(start, start + Delta::from_days(type.time_kind(), kDays));
    for (const StripChoice& choice : choices) {
        SCOPED_TRACE(choice.day_width);
        const StripPair strips = type.choose_strip(
            Metrics(static_cast<std::int64_t>(choice.day_width * kDays), 600, type, displayed, 0.5),
            WeekStart::monday);
        EXPECT_EQ(typeid(*strips.major), choice.major);
        EXPECT_EQ(typeid(*strips.minor), choice.minor);
    }
}

}  // namespace chronark::testing
