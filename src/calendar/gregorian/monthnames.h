#pragma once

#include <string>
#include <string_view>

namespace chronark::gregorian {

// The translated abbreviation of a month, 1 to 12 ("Jan" to "Dec").
std::string abbreviated_name_of_month(int month);

// The first month of 1 to 12 whose translated abbreviation equals the text exactly (case
// counts); ValueError "Could not find month name %s." when none does.
int month_of_abbreviated_name(std::string_view text);

}  // namespace chronark::gregorian
