#pragma once

#include "calendar/clock.h"
#include "general/bigint.h"

#include <cstdint>
#include <utility>

namespace chronark {

// The julian day of a proleptic Gregorian date (astronomical years: 0 is 1 BC). Exact for
// every date from julian day -10^48 on; a result below that is refused with a ValueError.
BigInt gregorian_ymd_to_julian_day(const BigInt& year, int month, int day);

// The same without the lower bound, for intermediate days of a computation (the start of
// week 1 of the year before the first one).
BigInt gregorian_ymd_to_julian_day_unbounded(const BigInt& year, int month, int day);

// The same on machine integers, for years and months strictly within ±2^40.
std::int64_t gregorian_ymd_to_julian_day_small(std::int64_t year, int month, int day);

// (julian day, seconds of the day) of a wall-clock date and time.
std::pair<BigInt, int> gregorian_datetime_to_julian_day_and_seconds(const WallClockTime& time);

}  // namespace chronark
