#include "calendar/gregorian/weekdaynames.h"

#include "general/errors.h"
#include "general/translation.h"

#include <array>
#include <string_view>

namespace chronark::gregorian {
namespace {

constexpr std::array<std::string_view, 7> kAbbreviations = {"Mon", "Tue", "Wed", "Thu",
                                                            "Fri", "Sat", "Sun"};

}  // namespace

std::string abbreviated_name_of_weekday(int day_of_week) {
    if (day_of_week < 0 || day_of_week > 6) {
        throw ValueError("Invalid weekday");
    }
    return tr(kAbbreviations[static_cast<std::size_t>(day_of_week)]);
}

}  // namespace chronark::gregorian
