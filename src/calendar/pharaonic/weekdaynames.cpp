#include "calendar/pharaonic/weekdaynames.h"

#include "calendar/generic/nametable.h"

namespace chronark::pharaonic {
namespace {

constexpr NameTable<10, 0> kAbbreviations({"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix",
                                           "x"});

}  // namespace

std::string abbreviated_name_of_weekday(int day_of_week) {
    return kAbbreviations.name(day_of_week, "Invalid day of week");
}

}  // namespace chronark::pharaonic
