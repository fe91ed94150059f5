/*
 * Reads a number in two passes: the grammar check accepts or rejects the text and settles whole or
 * real, then from_chars converts it. Malformed text and unrepresentable values thus get different
 * messages.
 */
#include "calendar/num/timetext.h"

#include "general/errors.h"
#include "general/translation.h"
#include "utils/text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace chronark {
namespace {

// Whether the text follows the grammar; sets real when it has a point or an exponent.
bool well_formed(std::string_view text, bool& real) {
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') {
        ++pos;
    }
    std::size_t end = skip_digits(text, pos);
    // Digits are required before any point, so an empty text, "-" and ".5" all fail here.
    if (end == pos) {
        return false;
    }
    pos = end;
    real = false;
    if (pos < text.size() && text[pos] == '.') {
        end = skip_digits(text, pos + 1);
        if (end == pos + 1) {
            return false;
        }
        pos = end;
        real = true;
    }
    if (pos < text.size() && text[pos] == 'e') {
        // The exponent's sign is mandatory: "1e+5" passes and "1e5" does not. The length test
        // comes first to keep the read inside the text.
        if (pos + 1 >= text.size() || (text[pos + 1] != '+' && text[pos + 1] != '-')) {
            return false;
        }
        end = skip_digits(text, pos + 2);
        if (end == pos + 2) {
            return false;
        }
        pos = end;
        real = true;
    }
    // Leftover characters, such as the blank in "12 ", make the text invalid.
    return pos == text.size();
}

}  // namespace

Number parse_number_text(std::string_view text) {
    bool real = false;
    if (!well_formed(text, real)) {
        throw ValueError(fill(tr("Time not on correct format = '%s'"), {text}));
    }
    const char* const first = text.data();
    const char* const last = text.data() + text.size();
    if (real) {
        double value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        // A well-formed value such as 1e+999 is out of range for a double, so it falls through to
        // the shared error below.
        if (error == std::errc() && end == last && std::isfinite(value)) {
            return Number(value);
        }
    } else {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error == std::errc() && end == last) {
            return Number(value);
        }
    }
    throw ValueError(fill(tr("Invalid time, time string = '%s'"), {text}));
}

}  // namespace chronark
