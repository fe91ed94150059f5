#pragma once

#include <string>
#include <string_view>

namespace chronark {

// The translated name of a Bosparanian month, 1 to 13 ("Praios" to "Nameless Days").
std::string bosp_name_of_month(int month);

// The translated abbreviation of a month, 1 to 13 ("PRA" to "NL").
std::string bosp_abbreviated_name_of_month(int month);

// The first month of 1 to 13 whose translated abbreviation equals the text exactly; any
// other text reads as month 13, the Nameless Days.
int bosp_month_from_abbreviated_name(std::string_view text);

}  // namespace chronark
