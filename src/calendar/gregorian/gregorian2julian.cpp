/*
 * Converts Gregorian dates to julian day numbers with one formula, run on machine integers for
 * years near 0 and on BigInt beyond. The bounded function calls the unbounded one and then tests
 * the result. The date itself is not validated: 30 February 2024 gives the same day as 1 March
 * 2024.
 */
#include "calendar/gregorian/gregorian2julian.h"

#include "calendar/floordiv.h"
#include "calendar/gregorian/time.h"
#include "general/errors.h"
#include "general/translation.h"

namespace chronark {
namespace {

// Years this close to 0 convert on machine integers; 365 × y stays far inside 64 bits.
constexpr std::int64_t kMachineRange = std::int64_t{1} << 40;

// Floor division throughout: with it the formula holds for negative years too.
template <class Int>
Int to_julian_day(const Int& year, int month, int day) {
    // Years are counted from March, so that a leap day comes last and does not shift the months
    // after it. For 1 January 2000, a is 1, y is 6799 and m is 10.
    const std::int64_t a = floor_div(14 - month, 12);  // 1 for January and February
    const Int y = year + Int(4800 - a);
    const std::int64_t m = month + 12 * a - 3;  // March is 0, February 11
    // (153 * m + 2) / 5 is the number of days before month m: 0 for March, 31 for April, 61 for
    // May. For 1 January 2000 the sum is 307 + 2481635 + 1699 - 67 + 16 - 32045 = 2451545.
    return Int(day + floor_div(153 * m + 2, 5)) + 365 * y + floor_div(y, Int(4)) -
           floor_div(y, Int(100)) + floor_div(y, Int(400)) - 32045;
}

}  // namespace

BigInt gregorian_ymd_to_julian_day_unbounded(const BigInt& year, int month, int day) {
    if (const auto small = year.small_value(); small && *small > -kMachineRange &&
                                               *small < kMachineRange && month > -kMachineRange &&
                                               month < kMachineRange) {
        return BigInt(gregorian_ymd_to_julian_day_small(*small, month, day));
    }
    return to_julian_day(year, month, day);
}

// Does no range check of its own; the caller must keep the year within the machine range.
std::int64_t gregorian_ymd_to_julian_day_small(std::int64_t year, int month, int day) {
    return to_julian_day(year, month, day);
}

BigInt gregorian_ymd_to_julian_day(const BigInt& year, int month, int day) {
    // The limit is a julian day, not a year, so it can be tested only after the conversion.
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
