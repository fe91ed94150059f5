#pragma once

#include "general/bigint.h"

namespace chronark {

// The julian day of a Pharaonic date. Refuses a result before the first day of the
// calendar (julian day -47, year -3968, month 1, day 1) with a ValueError.
BigInt pharaonic_ymd_to_julian_day(const BigInt& year, int month, int day);

}  // namespace chronark
