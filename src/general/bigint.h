#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace chronark {

// A signed whole number in ±(2^256 - 1), wide enough for julian days, delta seconds and
// the years of dates down to -10^48. Every operation that would leave the range throws
// ValueError. Division and remainder round toward minus infinity; the remainder takes
// the sign of the divisor (unlike C++'s / and %).
//
// A value that fits int64 is held inline and computed on with plain int64 arithmetic;
// only a larger one lives on the heap. Each value has one form: a heap number never
// holds a value that fits int64, so both forms compare by their own fields.
class BigInt {
  public:
    constexpr BigInt() = default;
    constexpr BigInt(std::int64_t value) : small_(value) {}  // NOLINT: implicit by design
    constexpr BigInt(int value) : small_(value) {}           // NOLINT: implicit by design

    BigInt(const BigInt& other)
        : small_(other.small_), wide_(other.wide_ ? copy_wide(*other.wide_) : nullptr) {}
    constexpr BigInt(BigInt&& other) noexcept
        : small_(other.small_), wide_(std::exchange(other.wide_, nullptr)) {}
    BigInt& operator=(const BigInt& other) {
        if (wide_ == nullptr && other.wide_ == nullptr) {
            small_ = other.small_;
            return *this;
        }
        BigInt copy(other);
        swap(copy);
        return *this;
    }
    constexpr BigInt& operator=(BigInt&& other) noexcept {
        swap(other);
        return *this;
    }
    constexpr ~BigInt() {
        if (wide_ != nullptr) {
            release_wide(wide_);
        }
    }

    // Reads optional '-' or '+' followed by decimal digits; nothing else. Throws
    // ValueError for any other text or a number out of range.
    static BigInt parse(std::string_view text);
    // The whole part of a value, rounded toward zero; ValueError when it is not finite
    // or out of range.
    static BigInt truncate(double value);

    std::string to_string() const;
    double to_double() const {
        return wide_ == nullptr ? static_cast<double>(small_) : wide_to_double();
    }
    // The value as int64; ValueError when it does not fit.
    std::int64_t to_int64() const {
        if (wide_ != nullptr) {
            throw_out_of_range();
        }
        return small_;
    }
    bool fits_int64() const { return wide_ == nullptr; }
    // The value as int64 when it fits.
    std::optional<std::int64_t> small_value() const {
        return wide_ == nullptr ? std::optional<std::int64_t>(small_) : std::nullopt;
    }
    int sign() const { return wide_ == nullptr ? (small_ > 0) - (small_ < 0) : wide_sign(); }

    friend BigInt operator+(const BigInt& a, const BigInt& b) {
        std::int64_t sum = 0;
        if (a.both_small(b) && !__builtin_add_overflow(a.small_, b.small_, &sum)) {
            return sum;
        }
        return add_wide(a, b);
    }
    friend BigInt operator-(const BigInt& a, const BigInt& b) {
        std::int64_t difference = 0;
        if (a.both_small(b) && !__builtin_sub_overflow(a.small_, b.small_, &difference)) {
            return difference;
        }
        return subtract_wide(a, b);
    }
    friend BigInt operator*(const BigInt& a, const BigInt& b) {
        std::int64_t product = 0;
        if (a.both_small(b) && !__builtin_mul_overflow(a.small_, b.small_, &product)) {
            return product;
        }
        return multiply_wide(a, b);
    }
    BigInt operator-() const {
        std::int64_t negated = 0;
        if (wide_ == nullptr && !__builtin_sub_overflow(std::int64_t{0}, small_, &negated)) {
            return negated;
        }
        return negate_wide(*this);
    }
    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }

    friend bool operator==(const BigInt& a, const BigInt& b) {
        if (a.both_small(b)) {
            return a.small_ == b.small_;
        }
        return compare_wide(a, b) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        if (a.both_small(b)) {
            return a.small_ <=> b.small_;
        }
        return compare_wide(a, b) <=> 0;
    }

    friend BigInt floor_div(const BigInt& a, const BigInt& b);
    friend BigInt floor_mod(const BigInt& a, const BigInt& b);

  private:
    struct Wide;
    friend struct WideAccess;

    constexpr void swap(BigInt& other) noexcept {
        std::swap(small_, other.small_);
        std::swap(wide_, other.wide_);
    }
    bool both_small(const BigInt& other) const {
        return wide_ == nullptr && other.wide_ == nullptr;
    }

    static Wide* copy_wide(const Wide& wide);
    static void release_wide(Wide* wide) noexcept;
    [[noreturn]] static void throw_out_of_range();
    [[noreturn]] static void throw_division_by_zero();
    double wide_to_double() const;
    int wide_sign() const;
    static BigInt add_wide(const BigInt& a, const BigInt& b);
    static BigInt subtract_wide(const BigInt& a, const BigInt& b);
    static BigInt multiply_wide(const BigInt& a, const BigInt& b);
    static BigInt negate_wide(const BigInt& a);
    // Negative, zero or positive as a is less than, equal to or greater than b.
    static int compare_wide(const BigInt& a, const BigInt& b);
    static BigInt floor_div_wide(const BigInt& a, const BigInt& b);
    static BigInt floor_mod_wide(const BigInt& a, const BigInt& b);

    std::int64_t small_ = 0;  // the value, while wide_ is null
    Wide* wide_ = nullptr;    // the value when it does not fit int64
};

// Quotient rounded toward minus infinity. ValueError on a zero divisor.
inline BigInt floor_div(const BigInt& a, const BigInt& b) {
    // INT64_MIN / -1 is the one quotient of two int64 that leaves int64.
    if (a.both_small(b) && b.small_ != 0 && b.small_ != -1) {
        std::int64_t quotient = a.small_ / b.small_;
        if (a.small_ % b.small_ != 0 && ((a.small_ < 0) != (b.small_ < 0))) {
            --quotient;
        }
        return quotient;
    }
    return BigInt::floor_div_wide(a, b);
}

// Remainder with the sign of the divisor: a == floor_div(a, b) * b + floor_mod(a, b).
inline BigInt floor_mod(const BigInt& a, const BigInt& b) {
    // Dividing by -1 leaves no remainder, and INT64_MIN % -1 is undefined.
    if (a.both_small(b) && b.small_ != 0 && b.small_ != -1) {
        std::int64_t remainder = a.small_ % b.small_;
        if (remainder != 0 && ((remainder < 0) != (b.small_ < 0))) {
            remainder += b.small_;
        }
        return remainder;
    }
    return BigInt::floor_mod_wide(a, b);
}

inline BigInt abs(const BigInt& a) {
    return a.sign() < 0 ? -a : a;
}

}  // namespace chronark
