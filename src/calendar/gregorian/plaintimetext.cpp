/*
 * Reads a plain Gregorian time text in one pass from left to right, without exceptions for text
 * that does not fit. short_number reads each field and moves the shared position on; the
 * separators are checked between fields, and the values are tested together at the end, before the
 * julian day is computed.
 */
#include "calendar/gregorian/plaintimetext.h"

#include "calendar/gregorian/gregorian2julian.h"
#include "calendar/gregorian/gregoriandatetime.h"
#include "calendar/gregorian/time.h"

#include <array>
#include <cstdint>
#include <utility>

namespace chronark {
namespace {

// A run of one to max_digits digits at pos, read; pos moves past it.
std::optional<int> short_number(std::string_view text, std::size_t& pos, std::size_t max_digits) {
    const std::size_t start = pos;
    int value = 0;
    while (pos < text.size() && pos - start < max_digits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    // No digit at all gives nothing, which keeps a missing field apart from a 0.
    return pos > start ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

std::optional<Time> parse_plain_gregorian_time(std::string_view text) {
    constexpr std::array<char, 5> separators = {'-', '-', ' ', ':', ':'};
    // Nine digits stay below 2^31, so the int in short_number cannot overflow, and the year is far
    // inside the range of the machine conversion.
    constexpr std::size_t max_year_digits = 9;
    const bool negative = !text.empty() && text.front() == '-';
    std::size_t pos = negative ? 1 : 0;
    std::array<int, 6> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A digit too many is left unread and then fails the separator test, or the end-of-text
        // test after the last field.
        const auto number = short_number(text, pos, i == 0 ? max_year_digits : 2);
        if (!number) {
            return std::nullopt;
        }
        fields[i] = *number;
        if (i < separators.size()) {
            if (pos >= text.size() || text[pos] != separators[i]) {
                return std::nullopt;
            }
            ++pos;
        }
    }
    const std::int64_t year = negative ? -fields[0] : fields[0];
    const auto [month, day] = std::pair{fields[1], fields[2]};
    // 17:52:40 gives 61200 + 3120 + 40 = 64360.
    const int seconds = fields[3] * 3600 + fields[4] * 60 + fields[5];
    // The month is tested before its length is asked for, because nbr_of_days_in_month answers 31
    // for a month that does not exist.
    if (pos != text.size() || month < 1 || month > 12 || day < 1 ||
        day > GregorianDateTime::nbr_of_days_in_month(year, month) || seconds >= SECONDS_IN_DAY) {
        return std::nullopt;
    }
    return GregorianTime(BigInt(gregorian_ymd_to_julian_day_small(year, month, day)), seconds);
}

}  // namespace chronark
