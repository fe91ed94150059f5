#pragma once

#include <string>
#include <string_view>

namespace chronark::pharaonic {

// The translated abbreviation of a month, 1 to 13.
std::string abbreviated_name_of_month(int month);

// The first month of 1 to 13 whose translated abbreviation equals the text exactly;
// ValueError "Could not find month name "<text>"." when none does.
int month_of_abbreviated_name(std::string_view text);

}  // namespace chronark::pharaonic
