#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace chronark {

// A signed whole number of 256 bits, wide enough for julian days, delta seconds and the
// years of dates down to -10^48. Every operation that would leave the range throws
// ValueError. Division and remainder round toward minus infinity; the remainder takes
// the sign of the divisor (unlike C++'s / and %).
class BigInt {
  public:
    using Raw = boost::multiprecision::checked_int256_t;

    constexpr BigInt() = default;
    BigInt(std::int64_t value) : value_(value) {}  // NOLINT: implicit by design
    BigInt(int value) : value_(value) {}           // NOLINT: implicit by design
    explicit BigInt(const Raw& raw) : value_(raw) {}

    // Reads optional '-' or '+' followed by decimal digits; nothing else. Throws
    // ValueError for any other text or a number out of range.
    static BigInt parse(std::string_view text);

    const Raw& raw() const { return value_; }
    std::string to_string() const;
    double to_double() const;
    // The value as int64; ValueError when it does not fit.
    std::int64_t to_int64() const;
    bool fits_int64() const;
    // The value as int64 when it fits.
    std::optional<std::int64_t> small_value() const;
    int sign() const { return value_.sign(); }

    friend BigInt operator+(const BigInt& a, const BigInt& b);
    friend BigInt operator-(const BigInt& a, const BigInt& b);
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    BigInt operator-() const;
    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }

    friend bool operator==(const BigInt& a, const BigInt& b) { return a.value_ == b.value_; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        return a.value_ < b.value_   ? std::strong_ordering::less
               : b.value_ < a.value_ ? std::strong_ordering::greater
                                     : std::strong_ordering::equal;
    }

  private:
    Raw value_ = 0;
};

// Quotient rounded toward minus infinity. ValueError on a zero divisor.
BigInt floor_div(const BigInt& a, const BigInt& b);
// Remainder with the sign of the divisor: a == floor_div(a, b) * b + floor_mod(a, b).
BigInt floor_mod(const BigInt& a, const BigInt& b);
BigInt abs(const BigInt& a);

}  // namespace chronark
