#include "calendar/bosparanian/weekdaynames.h"

#include "calendar/generic/nametable.h"

namespace chronark {
namespace {

constexpr NameTable<7, 0> kNames({"Wind", "Earth", "Market", "Praios", "Rohal", "Fire", "Water"});

}  // namespace

std::string bosp_abbreviated_name_of_weekday(int day_of_week) {
    return kNames.name(day_of_week, "Invalid day of week");
}

}  // namespace chronark
