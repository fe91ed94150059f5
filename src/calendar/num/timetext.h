#pragma once

#include "calendar/number.h"

#include <string_view>

namespace chronark {

// The number of a time text of the numeric and decimal axes. The whole text must be an
// optional minus, digits, optionally a point and digits, optionally "e", a sign and
// digits; nothing else (no blanks, no "+" in front, no capital "E"), else ValueError
// "Time not on correct format = '<text>'". Whole when the text has neither point nor
// exponent, else real. A whole number outside 64 bits or a real that is not finite gives
// ValueError "Invalid time, time string = '<text>'". Independent of the process locale.
Number parse_number_text(std::string_view text);

}  // namespace chronark
