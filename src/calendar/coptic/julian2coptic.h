#pragma once

#include "general/bigint.h"

#include <tuple>

namespace chronark {

// The Coptic (year, month, day) of a julian day. Refuses a julian day before the first
// day of the calendar (-124) with a ValueError.
std::tuple<BigInt, int, int> julian_day_to_coptic_ymd(const BigInt& julian_day);

}  // namespace chronark
