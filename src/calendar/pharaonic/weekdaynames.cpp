#include "calendar/pharaonic/weekdaynames.h"

#include "general/errors.h"
#include "general/translation.h"

#include <array>
#include <string_view>

namespace chronark::pharaonic {
namespace {

constexpr std::array<std::string_view, 10> kAbbreviations = {"i",  "ii",  "iii",  "iv", "v",
                                                             "vi", "vii", "viii", "ix", "x"};

}  // namespace

std::string abbreviated_name_of_weekday(int day_of_week) {
    if (day_of_week < 0 || day_of_week > 9) {
        throw ValueError("Invalid day of week");
    }
    return tr(kAbbreviations[day_of_week]);
}

}  // namespace chronark::pharaonic
