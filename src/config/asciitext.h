#pragma once

#include <string>
#include <string_view>

namespace chronark {

// Case handling of the settings' own texts (keys, flags, date patterns): only the ASCII
// letters A to Z change, so no locale can alter a key.
std::string ascii_lower(std::string_view text);
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);

}  // namespace chronark
