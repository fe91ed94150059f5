#pragma once

#include <string>

namespace chronark::pharaonic {

// The translated name of a day of the ten-day week, 0 to 9 ("i" to "x").
std::string abbreviated_name_of_weekday(int day_of_week);

}  // namespace chronark::pharaonic
