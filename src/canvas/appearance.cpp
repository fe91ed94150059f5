/*
 * Builds the default font texts and swaps an unreadable text for its default before a setter
 * compares and stores it.
 */
#include "canvas/appearance.h"

#include "general/font.h"

namespace chronark {

std::string Appearance::default_font(int point_size, bool bold) {
    Font font;
    font.point_size = point_size;
    font.weight = bold ? FONT_WEIGHT_BOLD : FONT_WEIGHT_NORMAL;
    return font.serialize();
}

std::string Appearance::readable_font(std::string text, int point_size, bool bold) {
    // The text is moved out only after it has been parsed.
    return deserialize_font(text) ? std::move(text) : default_font(point_size, bold);
}

}  // namespace chronark
