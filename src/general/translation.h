#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace chronark {

// The one translation function of the program. The GUI installs the toolkit's catalogue
// lookup at start-up; until then, and in tests unless a test installs a fake, texts come
// back unchanged.
using Translator = std::function<std::string(std::string_view)>;

void set_translator(Translator translator);
std::string tr(std::string_view text);

// Marks a text for the catalogue where it is written when it is translated later, by a `tr`
// on the table entry or variable that holds it; answers the text unchanged. `tr` and
// `tr_noop` are the keywords the build hands to xgettext.
constexpr const char* tr_noop(const char* text) {
    return text;
}

// Fills a (translated) pattern: each %s or %d takes the next value, %% is one '%'.
// Values are inserted as they are, so a value can never act as a format. Missing values
// leave the placeholder out; surplus values are ignored.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace chronark
