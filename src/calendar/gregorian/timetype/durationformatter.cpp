/*
 * Threads the remaining length through the units in the caller's order, so larger units must come
 * first: 400 days and 3600 seconds in years, days, hours give "1 year 35 days 1 hour".
 */
#include "calendar/gregorian/timetype/durationformatter.h"

namespace chronark {

std::string DurationFormatter::format(std::initializer_list<const DurationType*> units) const {
    std::string text;
    DurationPair rest = length_;
    for (const DurationType* unit : units) {
        const BigInt count = unit->value_fn(rest);
        rest = unit->remainder_fn(rest);
        if (count <= BigInt(0)) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += count.to_string() + " " + (count == BigInt(1) ? unit->single_name : unit->name);
    }
    return text;
}

}  // namespace chronark
