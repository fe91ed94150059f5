#pragma once

#include <string>

namespace chronark {

// The translated name of a Bosparanian weekday, 0 to 6 ("Wind" to "Water").
std::string bosp_abbreviated_name_of_weekday(int day_of_week);

}  // namespace chronark
