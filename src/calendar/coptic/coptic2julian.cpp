#include "calendar/coptic/coptic2julian.h"

#include "general/errors.h"
#include "general/translation.h"

namespace chronark {

BigInt coptic_ymd_to_julian_day(const BigInt& year, int month, int day) {
    // The general date-to-day algorithm with the Coptic parameters: y = 4996, j = 124,
    // m = 0, n = 13, r = 4, p = 1461, q = 0, u = 1, s = 30, t = 0. For months 1 to 13 it
    // reduces to floor(1461 (year + 4996) / 4) + 30 (month - 1) + day - 125.
    const BigInt h = month;
    const BigInt g = year + 4996 - floor_div(13 - h, 13);
    const BigInt f = floor_mod(h - 1 + 13, 13);
    const BigInt e = floor_div(1461 * g, 4) + day - 1 - 124;
    const BigInt julian_day = e + 30 * f;
    if (julian_day < BigInt(-124)) {
        throw ValueError(
            fill("coptic_ymd_to_julian_day only works for julian days >= %d, but was %d",
                 {"-124", julian_day.to_string()}));
    }
    return julian_day;
}

}  // namespace chronark
