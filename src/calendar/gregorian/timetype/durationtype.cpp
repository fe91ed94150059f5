/*
 * Defines the units that split a length into a count and a rest. Each accessor builds its unit
 * once, on the first call, and then returns a reference to that same object. Count and rest must
 * agree, or a formatter that chains units would lose or repeat time.
 */
#include "calendar/gregorian/timetype/durationtype.h"

#include "general/translation.h"

namespace chronark {

const DurationType& YEARS() {
    static const DurationType unit{tr("years"), tr("year"),
                                   [](const DurationPair& p) { return floor_div(p.days, 365); },
                                   [](const DurationPair& p) {
                                       // 800 days count as 2 years and leave 70 days; the seconds
                                       // pass on untouched.
                                       return DurationPair{floor_mod(p.days, 365), p.seconds};
                                   }};
    return unit;
}

const DurationType& DAYS() {
    static const DurationType unit{tr("days"), tr("day"),
                                   [](const DurationPair& p) { return p.days; },
                                   [](const DurationPair& p) {
                                       return DurationPair{0, p.seconds};
                                   }};
    return unit;
}

const DurationType& HOURS() {
    // Whole days are folded into the count, so hours work without a day unit before them: 2 days
    // and 7260 seconds give 50 hours and leave 60 seconds.
    static const DurationType unit{
        tr("hours"), tr("hour"),
        [](const DurationPair& p) { return 24 * p.days + floor_div(p.seconds, 3600); },
        [](const DurationPair& p) {
            return DurationPair{0, floor_mod(p.seconds, 3600)};
        }};
    return unit;
}

const DurationType& MINUTES() {
    static const DurationType unit{
        tr("minutes"), tr("minute"),
        [](const DurationPair& p) { return 1440 * p.days + floor_div(p.seconds, 60); },
        [](const DurationPair& p) {
            return DurationPair{0, floor_mod(p.seconds, 60)};
        }};
    return unit;
}

const DurationType& SECONDS() {
    static const DurationType unit{tr("seconds"), tr("second"),
                                   [](const DurationPair& p) { return 86400 * p.days + p.seconds; },
                                   [](const DurationPair&) {
                                       return DurationPair{0, 0};
                                   }};
    return unit;
}

}  // namespace chronark
