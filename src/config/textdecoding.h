#pragma once

#include <string>
#include <string_view>

namespace chronark {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points
// beyond U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// The text of a settings file in UTF-8: the bytes unchanged when they are UTF-8, else read
// in the platform's default encoding, else read as Latin-1, which takes any bytes.
std::string decode_settings_text(std::string_view bytes);

}  // namespace chronark
