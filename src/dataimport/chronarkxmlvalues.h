#pragma once

#include "canvas/data/color.h"
#include "canvas/data/icon.h"
#include "canvas/data/immutable.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace chronark {

class TimeType;

// A value in a document file that cannot be read; the texts are not translated.
class ParseException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The text forms of values in document files, as the reader accepts them.

// True only for the exact text "True".
bool parse_bool(std::string_view text);
// A decimal whole number, optionally signed, blanks around it allowed; kept within 0 to 100.
std::int64_t parse_progress(std::string_view text);
// "r,g,b": three decimal numbers of 0 to 255 and nothing else.
Color parse_color(std::string_view text);
// Base64 of a PNG image of a sensible size whose structure is intact.
Icon parse_icon(std::string_view text);
// "<time>;<text>": the time text before the first semicolon, the rest as the alert text.
std::optional<Alert> parse_alert_string(const TimeType& time_type,
                                        std::optional<std::string_view> text);

}  // namespace chronark
