/*
 * Small helpers for cutting up and converting text. The ones that return a std::string_view point
 * into the caller's characters and copy nothing, so the text must outlive the result. Number
 * parsing rests on read_whole_number.
 */
#include "utils/text.h"

#include "utils/numbertext.h"

#include <cstdint>
#include <limits>

namespace chronark {

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    // For text of blanks alone substr(npos) would throw.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Always gives at least one piece: empty text gives one empty piece, and "a;" gives "a" and "".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::size_t skip_digits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        ++pos;
    }
    return pos;
}

std::optional<int> parse_int(std::string_view text) {
    const std::optional<std::int64_t> value = read_whole_number(text);
    // Compared in 64 bits, before the cast could change the value.
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0;;) {
        const auto found = text.find(from, at);
        // An empty `from` is found at every position without moving `at`, so the loop would never
        // end; the text comes back unchanged.
        if (found == std::string_view::npos || from.empty()) {
            result.append(text.substr(at));
            return result;
        }
        result.append(text.substr(at, found - at)).append(to);
        // Goes on behind the match, so inserted text is not searched: "aaa" with "aa" to "b" gives
        // "ba".
        at = found + from.size();
    }
}

}  // namespace chronark
