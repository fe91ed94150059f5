#pragma once

#include "calendar/gregorian/time.h"
#include "calendar/timevalue.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

namespace chronark {

// A Gregorian time as its seconds since julian day 0, when that count fits int64 with room
// to spare (julian days within about ±10^14): one plain number of the same order, and the
// difference of two is exactly the seconds of their delta. Nothing for other calendars
// and for times beyond that range.
inline std::optional<std::int64_t> gregorian_second_count(const Time& time) {
    constexpr std::int64_t kLargestDay = std::numeric_limits<std::int64_t>::max() / 86400 - 1;
    const auto* gregorian = std::get_if<GregorianTime>(&time.variant());
    if (gregorian == nullptr || !gregorian->julian_day().fits_int64()) {
        return std::nullopt;
    }
    const std::int64_t day = gregorian->julian_day().to_int64();
    if (day > kLargestDay || day < -kLargestDay) {
        return std::nullopt;
    }
    // |day × 86400| stays below 2^63 - 2 × 86400; the seconds are 0 to 86399.
    return day * 86400 + gregorian->seconds();
}

}  // namespace chronark
