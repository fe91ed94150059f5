#pragma once

#include "calendar/timevalue.h"

#include <optional>
#include <string_view>

namespace chronark {

// A Gregorian time text in the form files hold ("1830-08-21 17:52:40": a year of up to nine
// digits, optionally negative, and one or two digits for each other field) that names a
// time, read on machine integers; nothing for any other text, which the calendar's general
// reading then reads or refuses in its own words.
std::optional<Time> parse_plain_gregorian_time(std::string_view text);

}  // namespace chronark
