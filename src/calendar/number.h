#pragma once

#include "general/bigint.h"

#include <compare>
#include <cstdint>
#include <string>

namespace chronark {

// A number of the numeric and decimal axes, and the factor or divisor of any delta: whole
// (a checked 64-bit integer) or real (a finite double). The kind is kept: arithmetic on
// two whole numbers stays whole, anything that involves a real is real. Overflow of a
// whole result and a result that is not finite are ValueErrors, never undefined
// behaviour. Whole and real numbers compare by their numeric value, exactly.
class Number {
  public:
    Number(int value) : whole_(value) {}           // NOLINT: implicit by design
    Number(std::int64_t value) : whole_(value) {}  // NOLINT: implicit by design
    Number(double value);                          // NOLINT: implicit by design

    bool is_whole() const { return !real_; }
    bool is_real() const { return real_; }
    // The whole value; only for a whole number.
    std::int64_t whole() const { return whole_; }
    // The value as a double (a whole value rounded to the nearest double).
    double to_double() const { return real_ ? real_value_ : static_cast<double>(whole_); }
    bool is_zero() const { return real_ ? real_value_ == 0.0 : whole_ == 0; }

    // Whole: the decimal digits with a leading minus when negative. Real: the shortest
    // text that reads back to the same double, in fixed notation with at least one
    // decimal when the decimal exponent lies in -4..15 (50.0, 0.0001), else as
    // d.ddde±XX (1e-05, 1.5e+20). Independent of the process locale.
    std::string to_string() const;

    // Whole toward zero; ValueError when the real value lies outside 64 bits.
    Number truncated() const;
    // Whole toward minus infinity; ValueError when outside 64 bits.
    Number floored() const;

    friend Number operator+(const Number& a, const Number& b);
    friend Number operator-(const Number& a, const Number& b);
    friend Number operator*(const Number& a, const Number& b);
    // The real quotient, whatever the kinds. ValueError on a zero divisor.
    friend Number real_quotient(const Number& a, const Number& b);
    Number operator-() const;

    friend bool operator==(const Number& a, const Number& b);
    friend std::weak_ordering operator<=>(const Number& a, const Number& b);

  private:
    std::int64_t whole_ = 0;
    double real_value_ = 0.0;
    bool real_ = false;
};

// Helpers for the whole-second deltas of the julian-day calendars.
// value × factor: exact for a whole factor; for a real one formed in double precision and
// truncated toward zero.
BigInt multiply_truncated(const BigInt& value, const Number& factor);
// floor(value / divisor): exact for a whole divisor; for a real one formed in double
// precision and floored. ValueError "division by zero" on a zero divisor.
BigInt divide_floored(const BigInt& value, const Number& divisor);
// The real ratio of two big integers. ValueError "division by zero" when b is 0.
double ratio(const BigInt& a, const BigInt& b);

}  // namespace chronark
