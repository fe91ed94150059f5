#include "calendar/coptic/weekdaynames.h"

#include "calendar/generic/nametable.h"

namespace chronark::coptic {
namespace {

constexpr NameTable<7, 0> kAbbreviations({"Pes", "Psh", "Pef", "Pt", "Pso", "Psa", "Tk"});

}  // namespace

std::string abbreviated_name_of_weekday(int day_of_week) {
    return kAbbreviations.name(day_of_week, "Invalid day of week");
}

}  // namespace chronark::coptic
