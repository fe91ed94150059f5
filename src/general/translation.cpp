/*
 * Passes texts through one process-wide, replaceable translation function and puts values into the
 * placeholders of a pattern.
 */
#include "general/translation.h"

#include <utility>

namespace chronark {
namespace {

Translator& installed_translator() {
    static Translator translator;
    return translator;
}

}  // namespace

void set_translator(Translator translator) {
    installed_translator() = std::move(translator);
}

std::string tr(std::string_view text) {
    const Translator& translator = installed_translator();
    // With no translator installed the text comes back unchanged.
    return translator ? translator(text) : std::string(text);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string result;
    result.reserve(pattern.size());
    const auto* next = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A percent sign at the very end, or before any other character, is copied as it stands.
        if (c == '%' && i + 1 < pattern.size()) {
            const char kind = pattern[i + 1];
            if (kind == '%') {
                result += '%';
                ++i;
                continue;
            }
            if (kind == 's' || kind == 'd') {
                // Both kinds insert the next value as text: "%s of %d%%" with "3" and "5" gives "3
                // of 5%". Once the values run out, a placeholder is dropped.
                if (next != values.end()) {
                    result += *next++;
                }
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

}  // namespace chronark
