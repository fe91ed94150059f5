#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace chronark {

// The text without white space at both ends.
std::string_view strip_blanks(std::string_view text);

// Unicode lower case of UTF-8 text with the root locale, whatever the process locale is
// (the C library folds only ASCII under "C"). Invalid UTF-8 is replaced, not refused.
std::string unicode_lower(std::string_view text);
// Unicode case folding of UTF-8 text, for comparing texts regardless of case.
std::string unicode_fold(std::string_view text);

// The text cut into its UTF-8 characters (a stray continuation byte stays with the
// character before it), so that a cut never splits a character.
std::vector<std::string_view> code_points(std::string_view text);

}  // namespace chronark
