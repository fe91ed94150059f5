/*
 * Looks up weekday abbreviations in a fixed table indexed from 0; its words are only marked for
 * translation there, because a constant table cannot hold translated text.
 */
#include "calendar/gregorian/weekdaynames.h"

#include "calendar/generic/nametable.h"
#include "general/translation.h"

namespace chronark::gregorian {
namespace {

constexpr NameTable<7, 0> kAbbreviations({tr_noop("Mon"), tr_noop("Tue"), tr_noop("Wed"),
                                          tr_noop("Thu"), tr_noop("Fri"), tr_noop("Sat"),
                                          tr_noop("Sun")});

}  // namespace

std::string abbreviated_name_of_weekday(int day_of_week) {
    return kAbbreviations.name(day_of_week, "Invalid weekday");
}

}  // namespace chronark::gregorian
