#pragma once

#include <string>
#include <string_view>

namespace chronark {

// Base64 of the icons in document files: the standard alphabet with "=" padding.

// No line breaks.
std::string base64_encode(std::string_view bytes);

// Characters outside the alphabet (line breaks, blanks) are skipped. Wrong padding, or
// data after the padding, fails with ValueError "Incorrect padding".
std::string base64_decode(std::string_view text);

}  // namespace chronark
