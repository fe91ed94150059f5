/*
 * Turns a julian day into a date by counting from day 1 of year 0.
 */
#include "calendar/bosparanian/julian2bosparanian.h"

namespace chronark {

std::tuple<BigInt, int, int> bosparanian_day_to_ymd(const BigInt& julian_day) {
    const BigInt days = julian_day - 2664497;
    // Floor division keeps day_of_year non-negative: 2664496 gives days -1, year -1, offset 364,
    // month 13, day 5.
    const BigInt year = floor_div(days, 365);
    const int day_of_year = static_cast<int>((days - 365 * year).to_int64());  // 0 to 364
    if (day_of_year >= 360) {
        return {year, 13, day_of_year - 359};
    }
    return {year, day_of_year / 30 + 1, day_of_year % 30 + 1};
}

}  // namespace chronark
