#include "calendar/bosparanian/bosparanian2julian.h"

namespace chronark {

BigInt ymd_to_bosparanian_day(const BigInt& year, int month, int day) {
    // Day 1 of month 1 of year 0 is julian day 2664497. For months 1 to 13 the second
    // term is 0; months beyond 13 carry into the year.
    return 365 * year + 365 * floor_div(month - 1, 13) + 30 * floor_mod(month - 1, 13) + (day - 1) +
           2664497;
}

}  // namespace chronark
