#include "calendar/pharaonic/julian2pharaonic.h"

#include "general/errors.h"
#include "general/translation.h"

namespace chronark {

std::tuple<BigInt, int, int> julian_day_to_pharaonic_ymd(const BigInt& julian_day) {
    if (julian_day < BigInt(-47)) {
        throw ValueError(
            fill("julian_day_to_pharaonic_ymd only works for julian days >= %d, but was %d",
                 {"-47", julian_day.to_string()}));
    }
    // The general day-to-date algorithm with the Egyptian parameters (j = 47, r = 1,
    // p = 365, v = 0, s = 30, n = 13, y = 3968): every year has 365 days, and g, the day
    // of the year, runs from 0 to 364, so no date has a sixth day in month 13.
    const BigInt e = julian_day + 47;
    const int g = static_cast<int>(floor_mod(e, 365).to_int64());
    const int day = g % 30 + 1;
    const int month = g / 30 % 13 + 1;
    const BigInt year = floor_div(e, 365) - 3968;
    return {year, month, day};
}

}  // namespace chronark
