/*
 * Implements arithmetic and ordering for a value that is either a 64-bit whole number or a finite
 * double. Two whole operands give a whole sum, difference or product, and overflow throws; one
 * real operand makes the result real, and the constructor then rejects infinity and NaN. The
 * BigInt helpers at the end take a Number as factor or divisor and choose exact or double
 * arithmetic by its kind.
 */
#include "calendar/number.h"

#include "general/errors.h"
#include "utils/numbertext.h"

#include <cmath>
#include <limits>

namespace chronark {
namespace {

// A double holds 2^63 exactly but not the 64-bit maximum 2^63 - 1, so this serves as an exclusive
// upper limit.
constexpr double kTwoTo63 = 9223372036854775808.0;

[[noreturn]] void throw_out_of_range() {
    throw ValueError("number out of range");
}

[[noreturn]] void throw_division_by_zero() {
    throw ValueError("division by zero");
}

double checked_real(double value) {
    if (!std::isfinite(value)) {
        throw_out_of_range();
    }
    return value;
}

std::int64_t to_int64_exactly(double integral) {
    // The negated test also rejects NaN, and it must precede the cast, which is undefined for
    // values out of range.
    if (!(integral >= -kTwoTo63 && integral < kTwoTo63)) {
        throw_out_of_range();
    }
    return static_cast<std::int64_t>(integral);
}

// Orders a whole number against a finite double without rounding either.
std::weak_ordering compare_whole_real(std::int64_t whole, double real) {
    if (real >= kTwoTo63) {
        return std::weak_ordering::less;
    }
    if (real < -kTwoTo63) {
        return std::weak_ordering::greater;
    }
    // The range checks above make this cast valid. Comparing as integers keeps 2^53 + 1 distinct
    // from 2^53, which conversion to double would not.
    const double integral = std::trunc(real);
    const auto integral_whole = static_cast<std::int64_t>(integral);
    if (whole != integral_whole) {
        return whole < integral_whole ? std::weak_ordering::less : std::weak_ordering::greater;
    }
    // The whole parts are equal, so the fraction decides: 3 is less than 3.5, and -3 is greater
    // than -3.5.
    const double fraction = real - integral;
    if (fraction > 0) {
        return std::weak_ordering::less;
    }
    if (fraction < 0) {
        return std::weak_ordering::greater;
    }
    return std::weak_ordering::equivalent;
}

}  // namespace

Number::Number(double value) : real_value_(checked_real(value)), real_(true) {}

std::string Number::to_string() const {
    return real_ ? real_number_text(real_value_) : whole_number_text(whole_);
}

// Cuts toward zero, so -2.7 becomes -2, where floored gives -3.
Number Number::truncated() const {
    return real_ ? Number(to_int64_exactly(std::trunc(real_value_))) : *this;
}

Number Number::floored() const {
    return real_ ? Number(to_int64_exactly(std::floor(real_value_))) : *this;
}

Number operator+(const Number& a, const Number& b) {
    if (a.real_ || b.real_) {
        return Number(a.to_double() + b.to_double());
    }
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.whole_, b.whole_, &sum)) {
        throw_out_of_range();
    }
    return Number(sum);
}

Number operator-(const Number& a, const Number& b) {
    if (a.real_ || b.real_) {
        return Number(a.to_double() - b.to_double());
    }
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.whole_, b.whole_, &difference)) {
        throw_out_of_range();
    }
    return Number(difference);
}

Number operator*(const Number& a, const Number& b) {
    if (a.real_ || b.real_) {
        return Number(a.to_double() * b.to_double());
    }
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a.whole_, b.whole_, &product)) {
        throw_out_of_range();
    }
    return Number(product);
}

Number real_quotient(const Number& a, const Number& b) {
    // Tested first so that a zero divisor reports division by zero rather than the constructor's
    // range error.
    if (b.is_zero()) {
        throw_division_by_zero();
    }
    return Number(a.to_double() / b.to_double());
}

Number Number::operator-() const {
    // Subtracting from zero sends the 64-bit minimum through the overflow check; negating it
    // directly would be undefined.
    return real_ ? Number(-real_value_) : Number(0) - *this;
}

bool operator==(const Number& a, const Number& b) {
    // Equality follows the ordering across kinds, so whole 2 equals real 2.0.
    return (a <=> b) == 0;
}

std::weak_ordering operator<=>(const Number& a, const Number& b) {
    if (!a.real_ && !b.real_) {
        return a.whole_ <=> b.whole_;
    }
    if (a.real_ && b.real_) {
        // The constructor keeps NaN out, so two reals where neither is less are equal.
        return a.real_value_ < b.real_value_   ? std::weak_ordering::less
               : b.real_value_ < a.real_value_ ? std::weak_ordering::greater
                                               : std::weak_ordering::equivalent;
    }
    if (!a.real_) {
        return compare_whole_real(a.whole_, b.real_value_);
    }
    // The helper expects the whole number first; comparing 0 with its result reverses the order
    // back.
    return 0 <=> compare_whole_real(b.whole_, a.real_value_);
}

BigInt multiply_truncated(const BigInt& value, const Number& factor) {
    if (factor.is_whole()) {
        return value * BigInt(factor.whole());
    }
    // A real factor takes the product through double, so digits beyond its precision are lost; a
    // whole factor stays exact.
    return BigInt::truncate(value.to_double() * factor.to_double());
}

BigInt divide_floored(const BigInt& value, const Number& divisor) {
    if (divisor.is_zero()) {
        throw_division_by_zero();
    }
    if (divisor.is_whole()) {
        return floor_div(value, BigInt(divisor.whole()));
    }
    // The floor comes before the conversion: -7 divided by 2.0 gives -3.5, then -4, where
    // truncation alone would give -3.
    return BigInt::truncate(std::floor(value.to_double() / divisor.to_double()));
}

double ratio(const BigInt& a, const BigInt& b) {
    if (b.sign() == 0) {
        throw_division_by_zero();
    }
    return a.to_double() / b.to_double();
}

}  // namespace chronark
