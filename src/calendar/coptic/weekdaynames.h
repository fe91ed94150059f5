#pragma once

#include <string>

namespace chronark::coptic {

// The translated abbreviation of a weekday, 0 (the Gregorian Monday) to 6.
std::string abbreviated_name_of_weekday(int day_of_week);

}  // namespace chronark::coptic
