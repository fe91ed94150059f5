#include "calendar/gregorian/julian2gregorian.h"

#include "calendar/floordiv.h"
#include "calendar/gregorian/time.h"
#include "general/errors.h"
#include "general/translation.h"

#include <type_traits>

namespace chronark {
namespace {

// Julian days this close to 0 convert on machine integers; the products below stay far
// inside 64 bits.
constexpr std::int64_t kMachineRange = std::int64_t{1} << 50;

std::int64_t to_machine(std::int64_t value) {
    return value;
}

std::int64_t to_machine(const BigInt& value) {
    return value.to_int64();
}

// a: days since 1 March of year -4800; b: 400-year cycles (146097 days); c: the day
// within the cycle; d: 4-year groups of c (1461 days); e: the day within the group,
// 0 = 1 March; m: the month, March = 0. Only b and the year are wide; c < 146097.
template <class Int>
std::tuple<BigInt, int, int> to_ymd(const Int& julian_day) {
    const Int a = julian_day + 32044;
    const Int b = floor_div(4 * a + 3, Int(146097));
    const std::int64_t c = to_machine(a - floor_div(146097 * b, Int(4)));
    const std::int64_t d = floor_div(4 * c + 3, 1461);
    const std::int64_t e = c - floor_div(1461 * d, 4);
    const std::int64_t m = floor_div(5 * e + 2, 153);
    const int day = static_cast<int>(e - floor_div(153 * m + 2, 5) + 1);
    const int month = static_cast<int>(m + 3 - 12 * floor_div(m, 10));
    const std::int64_t year_in_century = d - 4800 + floor_div(m, 10);
    if constexpr (std::is_same_v<Int, std::int64_t>) {
        return {BigInt(100 * b + year_in_century), month, day};
    } else {
        return {100 * BigInt(b) + BigInt(year_in_century), month, day};
    }
}

}  // namespace

std::tuple<BigInt, int, int> julian_day_to_gregorian_ymd(const BigInt& julian_day) {
    // The machine range lies well inside the calendar's range.
    if (const auto small = julian_day.small_value();
        small && *small > -kMachineRange && *small < kMachineRange) {
        return to_ymd(*small);
    }
    if (julian_day < GregorianTime::MIN_JULIAN_DAY()) {
        throw ValueError(
            fill("julian_day_to_gregorian_ymd only works for julian days >= %d, but was %d",
                 {GregorianTime::MIN_JULIAN_DAY().to_string(), julian_day.to_string()}));
    }
    return to_ymd(julian_day);
}

}  // namespace chronark
