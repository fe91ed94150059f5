/*
 * Looks up weekday names in a table whose entries stand at their day_of_week() number, from 0;
 * moving one would break the match with code that tests for days 0 and 3.
 */
#include "calendar/bosparanian/weekdaynames.h"

#include "calendar/generic/nametable.h"
#include "general/translation.h"

namespace chronark {
namespace {

constexpr NameTable<7, 0> kNames({tr_noop("Wind"), tr_noop("Earth"), tr_noop("Market"),
                                  tr_noop("Praios"), tr_noop("Rohal"), tr_noop("Fire"),
                                  tr_noop("Water")});

}  // namespace

std::string bosp_abbreviated_name_of_weekday(int day_of_week) {
    return kNames.name(day_of_week, "Invalid day of week");
}

}  // namespace chronark
