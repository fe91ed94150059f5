#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

namespace chronark {

// A number read from a time text of the numeric and decimal axes: whole when the text has
// neither point nor exponent, else real.
using NumberText = std::variant<std::int64_t, double>;

// Reads the whole text as an optional minus, digits, optionally a point and digits,
// optionally "e", a sign and digits; nothing else (no blanks, no "+" in front, no capital
// "E"), else ValueError "Time not on correct format = '<text>'". A whole number outside
// 64 bits or a real that is not finite gives ValueError "Invalid time, time string =
// '<text>'". Independent of the process locale.
NumberText parse_number_text(std::string_view text);

}  // namespace chronark
