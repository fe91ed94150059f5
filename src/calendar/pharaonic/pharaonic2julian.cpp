#include "calendar/pharaonic/pharaonic2julian.h"

#include "general/errors.h"
#include "general/translation.h"

namespace chronark {

BigInt pharaonic_ymd_to_julian_day(const BigInt& year, int month, int day) {
    // The general date-to-day algorithm with the Egyptian parameters: y = 3968, j = 47,
    // m = 0, n = 13, r = 1, p = 365, q = 0, u = 1, s = 30, t = 0. For months 1 to 13 it
    // reduces to 365 (year + 3968) + 30 (month - 1) + day - 48.
    const BigInt h = month;
    const BigInt g = year + 3968 - floor_div(13 - h, 13);
    const BigInt f = floor_mod(h - 1 + 13, 13);
    const BigInt e = 365 * g + day - 1 - 47;
    const BigInt julian_day = e + 30 * f;
    if (julian_day < BigInt(-47)) {
        throw ValueError(
            fill("pharaonic_ymd_to_julian_day only works for julian days >= %d, but was %d",
                 {"-47", julian_day.to_string()}));
    }
    return julian_day;
}

}  // namespace chronark
