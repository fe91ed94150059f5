/*
 * Names the days of the ten-day week from a constant table that is indexed by the result of
 * day_of_week.
 */
#include "calendar/pharaonic/weekdaynames.h"

#include "calendar/generic/nametable.h"
#include "general/translation.h"

namespace chronark::pharaonic {
namespace {

// Counted from 0, unlike the months, so 0 is "i"; month 13 uses only "i" to "v".
constexpr NameTable<10, 0> kAbbreviations({tr_noop("i"), tr_noop("ii"), tr_noop("iii"),
                                           tr_noop("iv"), tr_noop("v"), tr_noop("vi"),
                                           tr_noop("vii"), tr_noop("viii"), tr_noop("ix"),
                                           tr_noop("x")});

}  // namespace

std::string abbreviated_name_of_weekday(int day_of_week) {
    return kAbbreviations.name(day_of_week, "Invalid day of week");
}

}  // namespace chronark::pharaonic
