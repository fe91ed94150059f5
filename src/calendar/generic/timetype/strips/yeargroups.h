#pragma once

#include "general/bigint.h"

namespace chronark {

// Groups of `size` years (100 for centuries, 10 for decades) in astronomical years. The
// groups on both sides of year 0 have size − 1 years: 1 to size − 1, and −(size − 2) to 0
// (the last size − 1 years BC); further back they mirror the groups after year 0.
BigInt group_start_year(const BigInt& year, int size);
// The number of the group that starts in a year: the start year after year 0, 0 for the
// two groups next to year 0, the mirrored start year (a BC count) before them.
BigInt group_number(const BigInt& start_year, int size);

}  // namespace chronark
