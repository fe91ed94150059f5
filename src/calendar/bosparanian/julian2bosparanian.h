#pragma once

#include "general/bigint.h"

#include <tuple>

namespace chronark {

// The Bosparanian (year, month, day) of any julian day.
std::tuple<BigInt, int, int> bosparanian_day_to_ymd(const BigInt& julian_day);

}  // namespace chronark
