#include "dataexport/xmltext.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace chronark {
namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence of a non-ASCII character at the start of
// the text, or 0 when there is none; `code` receives the code point.
std::size_t sequence_length(std::string_view text, std::uint32_t& code) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!continuation(byte)) {
            return 0;
        }
        code = code << 6 | (byte & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// The bytes that stay as they are: ASCII that XML 1.0 allows and that needs no escape.
constexpr std::array<bool, 256> PLAIN_ASCII = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte) {
        plain[byte] = byte != '&' && byte != '<' && byte != '>';
    }
    plain['\t'] = plain['\n'] = plain['\r'] = true;
    return plain;
}();

bool plain_ascii(unsigned char byte) {
    return PLAIN_ASCII[byte];
}

}  // namespace

void append_xml_text(TextSink& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of characters that stay as they are go in at once.
        const std::size_t run = i;
        while (i < text.size() && plain_ascii(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        out.append(text.substr(run, i - run));
        if (i == text.size()) {
            break;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte == '&') {
                out += "&amp;";
            } else if (byte == '<') {
                out += "&lt;";
            } else if (byte == '>') {
                out += "&gt;";
            }
            // Any other control character is dropped.
            ++i;
            continue;
        }
        std::uint32_t code = 0;
        const std::size_t length = sequence_length(text.substr(i), code);
        if (length == 0) {
            out += REPLACEMENT;
            ++i;
            continue;
        }
        if (code != 0xFFFE && code != 0xFFFF) {
            out.append(text.substr(i, length));
        }
        i += length;
    }
}

}  // namespace chronark
