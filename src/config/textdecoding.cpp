/*
 * Turns the bytes of a settings text into UTF-8, trying the strictest reading first. Bytes that
 * pass the UTF-8 check come back unchanged; otherwise ICU's default converter decodes them through
 * UTF-16. A failed attempt there yields an empty optional, and the Latin-1 step, which maps every
 * byte, then gives the result.
 */
#include "config/textdecoding.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace chronark {

namespace {

// ICU takes lengths as int32_t. Half the limit also leaves room for the UTF-16 buffer: 1073741823
// bytes need 2 * 1073741823 + 1 = 2147483647 units, just the int32_t maximum.
bool fits_icu_length(std::string_view bytes) {
    return bytes.size() <= static_cast<std::size_t>(std::numeric_limits<int32_t>::max() / 2);
}

// Nothing when the default converter is UTF-8 itself or stops at a byte it cannot read.
std::optional<std::string> from_default_encoding(std::string_view bytes) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open(nullptr, &status),
                                                                       &ucnv_close);
    if (U_FAILURE(status) || !fits_icu_length(bytes)) {
        return std::nullopt;
    }
    const std::string_view name = ucnv_getName(converter.get(), &status);
    if (U_FAILURE(status) || name == "UTF-8") {
        return std::nullopt;
    }
    // ICU substitutes unreadable bytes by default; stopping makes them a failure, so that the text
    // is read as Latin-1 instead.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    const auto length = static_cast<int32_t>(bytes.size());
    std::vector<UChar> wide(static_cast<std::size_t>(length) * 2 + 1);
    const int32_t wide_length =
        ucnv_toUChars(converter.get(), wide.data(), static_cast<int32_t>(wide.size()), bytes.data(),
                      length, &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    int32_t utf8_length = 0;
    status = U_ZERO_ERROR;
    // Only measures: with no buffer, a non-empty text reports an overflow together with its
    // length, so that error is accepted here.
    u_strToUTF8(nullptr, 0, &utf8_length, wide.data(), wide_length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(utf8_length), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(text.data(), utf8_length, nullptr, wide.data(), wide_length, &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return text;
}

std::string from_latin1(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // For example, 0xE9 becomes 0xC0 | 0x03 = 0xC3 followed by 0x80 | 0x29 = 0xA9.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    if (!fits_icu_length(bytes)) {
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status);
}

std::string decode_settings_text(std::string_view bytes) {
    if (is_valid_utf8(bytes)) {
        return std::string(bytes);
    }
    if (auto text = from_default_encoding(bytes)) {
        return *std::move(text);
    }
    return from_latin1(bytes);
}

}  // namespace chronark
