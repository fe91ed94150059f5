/*
 * Looks up the short Coptic weekday names in a fixed table of seven entries that starts at index
 * 0.
 */
#include "calendar/coptic/weekdaynames.h"

#include "calendar/generic/nametable.h"
#include "general/translation.h"

namespace chronark::coptic {
namespace {

// Index 0 is Pes and index 6 is Tk.
constexpr NameTable<7, 0> kAbbreviations({tr_noop("Pes"), tr_noop("Psh"), tr_noop("Pef"),
                                          tr_noop("Pt"), tr_noop("Pso"), tr_noop("Psa"),
                                          tr_noop("Tk")});

}  // namespace

std::string abbreviated_name_of_weekday(int day_of_week) {
    return kAbbreviations.name(day_of_week, "Invalid day of week");
}

}  // namespace chronark::coptic
