#include "calendar/bosparanian/weekdaynames.h"

#include "general/errors.h"
#include "general/translation.h"

#include <array>
#include <string_view>

namespace chronark {
namespace {

constexpr std::array<std::string_view, 7> kNames = {"Wind",  "Earth", "Market", "Praios",
                                                    "Rohal", "Fire",  "Water"};

}  // namespace

std::string bosp_abbreviated_name_of_weekday(int day_of_week) {
    if (day_of_week < 0 || day_of_week > 6) {
        throw ValueError("Invalid day of week");
    }
    return tr(kNames[day_of_week]);
}

}  // namespace chronark
