#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace chronark {

// The text form of the numbers a user types (times of day, the numeric and decimal
// pickers, durations, export sizes): one hand-written grammar over std::from_chars and
// std::to_chars, so that it reads and writes the same under any process locale.
//
// Both readers take blanks (space, tab, line breaks) around the number and an optional
// sign. A whole number is digits only; a real number is digits with an optional point
// (".5" and "5." included) and an optional exponent ("e" or "E", an optional sign,
// digits). Nothing else reads: no "inf" or "nan", no hexadecimal, no digit grouping.

// The whole number of the text; nothing for any other text and for a number outside
// 64 bits.
std::optional<std::int64_t> read_whole_number(std::string_view text);

// The real number of the text, rounded to the nearest double; nothing for any other text
// and for a number too large for a double. A number too small for one reads as zero.
std::optional<double> read_real_number(std::string_view text);

// The decimal digits, with a leading "-" when negative.
std::string whole_number_text(std::int64_t value);

// The shortest text that reads back as the same double: fixed notation with at least one
// decimal when the decimal exponent lies in -4 to 15 (2.0, 0.0001, 1234.5), else one
// digit, the further digits after a point, and "e" with a sign and at least two exponent
// digits (1e+16, 1e-05, 1.5e+20). The value must be finite.
std::string real_number_text(double value);

}  // namespace chronark
