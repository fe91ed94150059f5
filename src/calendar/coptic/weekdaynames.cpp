#include "calendar/coptic/weekdaynames.h"

#include "general/errors.h"
#include "general/translation.h"

#include <array>
#include <string_view>

namespace chronark::coptic {
namespace {

constexpr std::array<std::string_view, 7> kAbbreviations = {"Pes", "Psh", "Pef", "Pt",
                                                            "Pso", "Psa", "Tk"};

}  // namespace

std::string abbreviated_name_of_weekday(int day_of_week) {
    if (day_of_week < 0 || day_of_week > 6) {
        throw ValueError("Invalid day of week");
    }
    return tr(kAbbreviations[day_of_week]);
}

}  // namespace chronark::coptic
