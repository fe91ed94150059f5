/*
 * Converts numbers to and from text with from_chars and to_chars, which ignore the locale, so the
 * decimal separator is a point everywhere. Reading trims the text, drops a leading plus and checks
 * the grammar before converting, since from_chars alone would stop quietly at trailing characters
 * and accept words such as "inf". Writing a real number takes the digits and exponent of its
 * scientific form and lays them out anew.
 */
#include "utils/numbertext.h"

#include "utils/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace chronark {
namespace {

// The trimmed text without a leading "+" (std::from_chars takes only "-"); nothing when
// a second sign follows.
std::optional<std::string_view> number_body(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Only a minus must be refused here, as from_chars would accept it; a second plus stays in
        // the text and fails the digit checks later.
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    return text;
}

// Where the parts of a real-number text lie, for the grammar check and the estimate of
// its size when std::from_chars finds it out of range.
struct RealShape {
    std::size_t mantissa_begin = 0;
    std::size_t mantissa_end = 0;
    std::size_t exponent_begin = std::string_view::npos;  // the exponent's sign or digit
};

// Accepts an optional minus, digits with at most one point, and an optional exponent, up to the
// end of the text. "5." and ".5" pass; ".", "1e" and "1e+" do not.
std::optional<RealShape> real_shape(std::string_view text) {
    RealShape shape;
    std::size_t pos = text.empty() || text.front() != '-' ? 0 : 1;
    shape.mantissa_begin = pos;
    const std::size_t integer_end = skip_digits(text, pos);
    std::size_t digits = integer_end - pos;
    pos = integer_end;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fraction_end = skip_digits(text, pos + 1);
        // Digits on both sides of the point are counted together, so either side may be empty but
        // not both.
        digits += fraction_end - (pos + 1);
        pos = fraction_end;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    shape.mantissa_end = pos;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        shape.exponent_begin = pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            ++pos;
        }
        const std::size_t exponent_end = skip_digits(text, pos);
        if (exponent_end == pos) {
            return std::nullopt;
        }
        pos = exponent_end;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    return shape;
}

// Whether a text that std::from_chars finds out of range is too small (rather than too
// large) for a double: the decimal place of its first significant digit plus its exponent
// is negative. A mantissa of zeros only is never out of range.
bool is_too_small(std::string_view text, const RealShape& shape) {
    const std::string_view mantissa =
        text.substr(shape.mantissa_begin, shape.mantissa_end - shape.mantissa_begin);
    // Without a point, the end of the mantissa serves as its place. "123.4" has the point at 3 and
    // the first significant digit at 0, giving magnitude 2; "0.05" has them at 1 and 3, giving -2.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return true;
    }
    // Place value of the first significant digit: 0 for the ones, -1 for the tenths.
    long long magnitude = first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
    if (shape.exponent_begin != std::string_view::npos) {
        std::string_view exponent = text.substr(shape.exponent_begin);
        const bool negative = exponent.front() == '-';
        if (exponent.front() == '+' || negative) {
            exponent.remove_prefix(1);
        }
        long long value = 0;
        const auto [end, error] =
            std::from_chars(exponent.data(), exponent.data() + exponent.size(), value);
        // For an exponent this large its sign alone decides, which also keeps the sum below from
        // overflowing.
        if (error != std::errc() || value > 1'000'000'000) {
            return negative;
        }
        magnitude += negative ? -value : value;
    }
    // The sign is enough because out-of-range values lie some 300 decimal places from one:
    // "0.05e-400" gives -402, "1e400" gives 400.
    return magnitude < 0;
}

}  // namespace

std::optional<std::int64_t> read_whole_number(std::string_view text) {
    const std::optional<std::string_view> body = number_body(text);
    if (!body) {
        return std::nullopt;
    }
    const std::size_t digits_begin = !body->empty() && body->front() == '-' ? 1 : 0;
    // At least one digit must follow the optional minus, and nothing else may, so "", "-" and
    // "1.0" are refused.
    if (digits_begin == body->size() || skip_digits(*body, digits_begin) != body->size()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const char* const last = body->data() + body->size();
    const auto [end, error] = std::from_chars(body->data(), last, value);
    // A number outside 64 bits gives nothing instead of the nearest limit.
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> read_real_number(std::string_view text) {
    const std::optional<std::string_view> body = number_body(text);
    if (!body) {
        return std::nullopt;
    }
    // The shape is kept beyond the check, because the range test below needs the places of
    // mantissa and exponent.
    const std::optional<RealShape> shape = real_shape(*body);
    if (!shape) {
        return std::nullopt;
    }
    double value = 0;
    const char* const last = body->data() + body->size();
    const auto [end, error] = std::from_chars(body->data(), last, value);
    if (error == std::errc() && end == last && std::isfinite(value)) {
        return value;
    }
    // When out of range, from_chars leaves the value untouched, so the text itself must tell which
    // way. "1e-400" reads as 0.0 and "-1e-400" as -0.0, while "1e400" gives nothing.
    if (error == std::errc::result_out_of_range && is_too_small(*body, *shape)) {
        return body->front() == '-' ? -0.0 : 0.0;
    }
    return std::nullopt;
}

std::string whole_number_text(std::int64_t value) {
    // The longest value, the smallest 64-bit number, takes 20 characters. No terminating null is
    // written, so the length comes from the returned pointer.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string real_number_text(double value) {
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same double.
    // The value must be finite, as the steps below rely on an "e" in the text.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::string text;
    std::size_t pos = 0;
    if (scientific[pos] == '-') {
        text += '-';
        ++pos;
    }
    const std::size_t e_pos = scientific.find('e');
    // The digits are gathered without the point: "1.25e+02" gives "125" and exponent 2.
    std::string digits;
    for (std::size_t i = pos; i < e_pos; ++i) {
        if (scientific[i] != '.') {
            digits += scientific[i];
        }
    }
    int exponent = 0;
    const std::string_view exponent_text = scientific.substr(e_pos + 1);
    // The plus is skipped because from_chars does not accept it; a minus is read with the number.
    const char* first = exponent_text.data() + (exponent_text.front() == '+' ? 1 : 0);
    std::from_chars(first, exponent_text.data() + exponent_text.size(), exponent);

    // Plain notation serves from 0.0001 up to just below 1e16; other sizes get an exponent.
    if (exponent >= -4 && exponent <= 15) {
        if (exponent >= 0) {
            const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
            // Zeros fill the places up to the point: 1500 has the digits "15" and exponent 3, so
            // two zeros follow, giving "1500.0". The ".0" marks the text as a real number.
            if (digits.size() <= integer_digits) {
                text += digits;
                text.append(integer_digits - digits.size(), '0');
                text += ".0";
            } else {
                text += digits.substr(0, integer_digits);
                text += '.';
                text += digits.substr(integer_digits);
            }
        } else {
            text += "0.";
            // For 0.00125 the exponent is -3, so two zeros come before "125".
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        }
        return text;
    }
    // One digit stands before the point, and a lone digit gets no point at all, as in "1e+16".
    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    text += exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits: 0.00001 becomes "1e-05".
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

}  // namespace chronark
