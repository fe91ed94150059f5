#pragma once

#include "general/bigint.h"

namespace chronark {

// The julian day of a Bosparanian date. Every year has 365 days; there is no bound check
// (the time value refuses days before its minimum).
BigInt ymd_to_bosparanian_day(const BigInt& year, int month, int day);

}  // namespace chronark
