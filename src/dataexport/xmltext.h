#pragma once

#include "db/textsink.h"

#include <string_view>

namespace chronark {

// Appends the text as the content of an XML 1.0 element: "&" becomes "&amp;", "<" "&lt;"
// and ">" "&gt;"; characters that XML 1.0 forbids (control characters other than tab,
// line feed and carriage return; U+FFFE and U+FFFF) are dropped, and every byte that is
// not part of well-formed UTF-8 becomes U+FFFD, so that whatever the text holds, the
// result reads back. Everything else is kept as it is.
void append_xml_text(TextSink& out, std::string_view text);

}  // namespace chronark
