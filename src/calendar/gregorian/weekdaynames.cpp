#include "calendar/gregorian/weekdaynames.h"

#include "calendar/generic/nametable.h"

namespace chronark::gregorian {
namespace {

constexpr NameTable<7, 0> kAbbreviations({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"});

}  // namespace

std::string abbreviated_name_of_weekday(int day_of_week) {
    return kAbbreviations.name(day_of_week, "Invalid weekday");
}

}  // namespace chronark::gregorian
