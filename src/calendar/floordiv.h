#pragma once

#include <cstdint>

namespace chronark {

// Floor division and modulo on machine integers, for the small parts of calendar
// arithmetic (days within a cycle, seconds of the day). The quotient rounds toward minus
// infinity and the remainder takes the sign of the divisor, as for BigInt. The divisor
// is a non-zero constant of the calendar.
constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? quotient - 1 : quotient;
}

constexpr std::int64_t floor_mod(std::int64_t a, std::int64_t b) {
    const std::int64_t remainder = a % b;
    return (remainder != 0 && ((remainder < 0) != (b < 0))) ? remainder + b : remainder;
}

}  // namespace chronark
