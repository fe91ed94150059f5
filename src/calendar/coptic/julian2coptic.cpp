#include "calendar/coptic/julian2coptic.h"

#include "general/errors.h"
#include "general/translation.h"

namespace chronark {

std::tuple<BigInt, int, int> julian_day_to_coptic_ymd(const BigInt& julian_day) {
    if (julian_day < BigInt(-124)) {
        throw ValueError(
            fill("julian_day_to_coptic_ymd only works for julian days >= %d, but was %d",
                 {"-124", julian_day.to_string()}));
    }
    // The general day-to-date algorithm with the Coptic parameters (j = 124, r = 4,
    // p = 1461, v = 3, s = 30, n = 13, y = 4996). e counts quarter days from the start
    // of a four-year cycle; g is the day of the year, 0 to 365.
    const BigInt e = 4 * (julian_day + 124) + 3;
    const int g = static_cast<int>(floor_div(floor_mod(e, 1461), 4).to_int64());
    const int day = g % 30 + 1;
    const int month = g / 30 % 13 + 1;
    const BigInt year = floor_div(e, 1461) - 4996;
    return {year, month, day};
}

}  // namespace chronark
