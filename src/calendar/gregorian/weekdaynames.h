#pragma once

#include <string>

namespace chronark::gregorian {

// The translated abbreviation of a weekday, 0 = Monday ("Mon") to 6 = Sunday ("Sun").
std::string abbreviated_name_of_weekday(int day_of_week);

}  // namespace chronark::gregorian
