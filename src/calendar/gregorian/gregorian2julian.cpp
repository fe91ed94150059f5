#include "calendar/gregorian/gregorian2julian.h"

#include "calendar/floordiv.h"
#include "calendar/gregorian/time.h"
#include "general/errors.h"
#include "general/translation.h"

namespace chronark {

BigInt gregorian_ymd_to_julian_day_unbounded(const BigInt& year, int month, int day) {
    // Floor division throughout: with it the formula holds for negative years too.
    // |year| stays below 3 * 10^45 for days from -10^48 on, far inside 256 bits.
    const std::int64_t a = floor_div(14 - month, 12);  // 1 for January and February
    const BigInt y = year + BigInt(4800 - a);
    const std::int64_t m = month + 12 * a - 3;  // March is 0, February 11
    const BigInt julian_day = BigInt(day + floor_div(153 * m + 2, 5)) + 365 * y + floor_div(y, 4) -
                              floor_div(y, 100) + floor_div(y, 400) - 32045;
    return julian_day;
}

BigInt gregorian_ymd_to_julian_day(const BigInt& year, int month, int day) {
    const BigInt julian_day = gregorian_ymd_to_julian_day_unbounded(year, month, day);
    if (julian_day < GregorianTime::MIN_JULIAN_DAY()) {
        throw ValueError(
            fill("gregorian_ymd_to_julian_day only works for julian days >= %d, but was %d",
                 {GregorianTime::MIN_JULIAN_DAY().to_string(), julian_day.to_string()}));
    }
    return julian_day;
}

std::pair<BigInt, int> gregorian_datetime_to_julian_day_and_seconds(const WallClockTime& time) {
    return {gregorian_ymd_to_julian_day(time.year, time.month, time.day),
            time.hour * 3600 + time.minute * 60 + time.second};
}

}  // namespace chronark
