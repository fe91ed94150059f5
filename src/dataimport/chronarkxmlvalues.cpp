/*
 * Turns the text of single values in a document file into booleans, numbers, colours, icons and
 * alerts. The parsers keep no state, so they can be called in any order. Text that one of them
 * refuses goes to fail, which throws a ParseException quoting that text in shortened form;
 * parse_bool refuses nothing. Errors that the decoding of icons and alert times throws as
 * std::exception are caught and rethrown the same way, so that callers have one type to handle.
 */
#include "dataimport/chronarkxmlvalues.h"

#include "calendar/timetype.h"
#include "db/base64.h"
#include "db/png.h"
#include "general/translation.h"
#include "general/xmlparser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <vector>

namespace chronark {
namespace {

// The largest icon side accepted; an image beyond it is refused before it is decoded.
constexpr std::uint32_t MAX_ICON_SIDE = 4096;

[[noreturn]] void fail(std::string_view pattern, std::string_view text) {
    throw ParseException(fill(pattern, {abbreviate(text)}));
}

bool all_digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A decimal number of digits only, or nothing when it is above 255.
std::optional<int> color_component(std::string_view digits) {
    // Leading zeros go first, so that the length check counts significant digits: "0007" becomes
    // "7". For "000" the search gives npos, which min cuts to the size, leaving nothing.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > 3) {
        return std::nullopt;
    }
    // Stays 0 when only zeros were given, since from_chars leaves the value alone on an empty
    // range. Three digits at most cannot overflow.
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value <= 255 ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

bool parse_bool(std::string_view text) {
    return text == "True";
}

std::int64_t parse_progress(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    std::string_view number = text;
    number.remove_prefix(std::min(number.find_first_not_of(blanks), number.size()));
    // In blank text nothing is left here; npos + 1 wraps to 0, so nothing more is removed and
    // all_digits refuses it.
    number.remove_suffix(number.size() - (number.find_last_not_of(blanks) + 1));
    bool negative = false;
    // One sign is taken off, as from_chars accepts no plus; "+-5" then fails on the second.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    if (!all_digits(number)) {
        fail("Could not parse progress from '%s'.", text);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves the value at 0 on overflow, which would turn a huge number into no
    // progress.
    if (error == std::errc::result_out_of_range) {
        value = 100;  // any larger number ends up at the top of the range as well
    }
    return negative ? 0 : std::clamp<std::int64_t>(value, 0, 100);
}

Color parse_color(std::string_view text) {
    std::array<std::string_view, 3> parts;
    std::string_view rest = text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // "1,2" fails at the second part, "1,2,3,4" at the third.
        const auto comma = rest.find(',');
        // Exactly two commas: the last part has none, the others end at one.
        if ((comma == std::string_view::npos) != (i + 1 == parts.size())) {
            fail("Color not on correct format, color string = '%s'", text);
        }
        parts[i] = rest.substr(0, comma);
        // For the last part npos + 1 wraps to 0 and nothing is removed.
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    if (!std::all_of(parts.begin(), parts.end(), all_digits)) {
        fail("Color not on correct format, color string = '%s'", text);
    }
    int rgb[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto value = color_component(parts[i]);
        if (!value) {
            fail("Color number not in range [0, 255], color string = '%s'", text);
        }
        rgb[i] = *value;
    }
    return Color{rgb[0], rgb[1], rgb[2]};
}

Icon parse_icon(std::string_view text) {
    try {
        const std::string bytes = base64_decode(text);
        const PngSize size = read_png_size(bytes);
        if (size.width == 0 || size.height == 0 || size.width > MAX_ICON_SIDE ||
            size.height > MAX_ICON_SIDE) {
            // This text never reaches the caller; the handler below replaces it.
            throw ParseException("image size");
        }
        check_png(bytes);
        return Icon(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                    static_cast<int>(size.width), static_cast<int>(size.height));
    } catch (const std::exception&) {
        fail("Could not parse icon from '%s'.", text);
    }
}

std::optional<Alert> parse_alert_string(const TimeType& time_type,
                                        std::optional<std::string_view> text) {
    // A missing text means no alert, while an empty one fails for want of a semicolon.
    if (!text) {
        return std::nullopt;
    }
    const auto semicolon = text->find(';');
    if (semicolon == std::string_view::npos) {
        fail("Could not parse alert from '%s'.", *text);
    }
    try {
        return Alert{time_type.parse_time(text->substr(0, semicolon)),
                     std::string(text->substr(semicolon + 1))};
    } catch (const std::exception&) {
        fail("Could not parse alert from '%s'.", *text);
    }
}

}  // namespace chronark
