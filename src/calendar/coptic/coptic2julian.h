#pragma once

#include "general/bigint.h"

namespace chronark {

// The julian day of a Coptic date. Refuses a result before the first day of the calendar
// (julian day -124, year -4996, month 1, day 1) with a ValueError.
BigInt coptic_ymd_to_julian_day(const BigInt& year, int month, int day);

}  // namespace chronark
