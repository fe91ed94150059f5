#include "calendar/timetext.h"

#include "general/errors.h"
#include "general/translation.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <utility>

namespace chronark {
namespace {

// Years of the earliest julian days have 46 digits; anything far longer is no date.
constexpr std::size_t kMaxYearDigits = 60;
// Month, day and the time fields are read as int; longer runs (leading zeros aside)
// cannot name a date or a second of the day.
constexpr std::size_t kMaxFieldDigits = 9;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// One run of digits starting at `pos`; moves `pos` past it. Empty when no digit is there.
std::string_view digit_run(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && is_digit(text[pos])) {
        ++pos;
    }
    return text.substr(start, pos - start);
}

std::string_view strip_leading_zeros(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

std::optional<int> small_field(std::string_view digits) {
    digits = strip_leading_zeros(digits);
    if (digits.size() > kMaxFieldDigits) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Writes at least two digits; the buffer must hold 12 characters.
char* write_padded(char* out, int value) {
    if (value >= 0 && value < 10) {
        *out++ = '0';
    }
    return std::to_chars(out, out + 11, value).ptr;
}

}  // namespace

std::string format_time_text(const TimeTextFields& fields) {
    std::string text;
    append_time_text(fields, text);
    return text;
}

void append_time_text(const TimeTextFields& fields, std::string& text) {
    // The year and the five fields after it, each with its separator.
    std::array<char, 24 + 5 * 12> buffer{};
    char* end = buffer.data();
    if (const auto year = fields.year.small_value()) {
        end = std::to_chars(end, end + 24, *year).ptr;
    } else {
        text += fields.year.to_string();
    }
    for (const auto& [separator, value] :
         {std::pair{'-', fields.month}, std::pair{'-', fields.day}, std::pair{' ', fields.hour},
          std::pair{':', fields.minute}, std::pair{':', fields.second}}) {
        *end++ = separator;
        end = write_padded(end, value);
    }
    text.append(buffer.data(), end);
}

std::string invalid_time_text_message(std::string_view text) {
    return fill("Invalid time, time string = '%s'", {text});
}

TimeTextFields parse_time_text(std::string_view text) {
    // The pattern: [-]D-D-D D:D:D with D one or more digits.
    constexpr std::array<char, 5> separators = {'-', '-', ' ', ':', ':'};
    std::array<std::string_view, 6> runs;
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        pos = 1;
    }
    bool well_formed = true;
    for (std::size_t i = 0; i < runs.size() && well_formed; ++i) {
        runs[i] = digit_run(text, pos);
        well_formed = !runs[i].empty();
        if (well_formed && i < separators.size()) {
            well_formed = pos < text.size() && text[pos] == separators[i];
            ++pos;
        }
    }
    if (!well_formed || pos != text.size()) {
        throw ValueError(fill("Time not on correct format = '%s'", {text}));
    }

    const std::string_view year_digits = strip_leading_zeros(runs[0]);
    std::array<std::optional<int>, 5> small;
    for (std::size_t i = 0; i < small.size(); ++i) {
        small[i] = small_field(runs[i + 1]);
    }
    bool fits = year_digits.size() <= kMaxYearDigits;
    for (const auto& field : small) {
        fits = fits && field.has_value();
    }
    if (!fits) {
        throw ValueError(invalid_time_text_message(text));
    }
    TimeTextFields fields;
    fields.year = BigInt::parse(year_digits);
    if (negative) {
        fields.year = -fields.year;
    }
    fields.month = *small[0];
    fields.day = *small[1];
    fields.hour = *small[2];
    fields.minute = *small[3];
    fields.second = *small[4];
    return fields;
}

}  // namespace chronark
