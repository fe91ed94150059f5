#pragma once

#include "general/bigint.h"

#include <tuple>

namespace chronark {

// The proleptic Gregorian (year, month, day) of a julian day; the inverse of
// gregorian_ymd_to_julian_day. A julian day below -10^48 is refused with a ValueError.
std::tuple<BigInt, int, int> julian_day_to_gregorian_ymd(const BigInt& julian_day);

}  // namespace chronark
