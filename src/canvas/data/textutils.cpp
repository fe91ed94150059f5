/*
 * Text helpers for UTF-8: the case functions convert to ICU strings and back, while trimming and
 * cutting work on bytes and return views that are valid only as long as the caller's text.
 */
#include "canvas/data/textutils.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace chronark {

namespace {

std::string to_utf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

icu::UnicodeString from_utf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

}  // namespace

std::string_view strip_blanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    // Text of blanks only ends here; substr would throw for a start of npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string unicode_lower(std::string_view text) {
    return to_utf8(from_utf8(text).toLower(icu::Locale::getRoot()));
}

std::string unicode_fold(std::string_view text) {
    return to_utf8(from_utf8(text).foldCase(U_FOLD_CASE_DEFAULT));
}

std::vector<std::string_view> code_points(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        // A byte of the form 10xxxxxx continues a character, any other starts one; the end of the
        // text closes the last. "aé" (61 C3 A9) is cut at 1 and 3, and empty text gives an empty
        // list.
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            result.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return result;
}

}  // namespace chronark
