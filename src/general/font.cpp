/*
 * Writes a Font as its native text and reads either text form back. The prefix alone decides which
 * reader runs, so a damaged native text is not tried again as the legacy form. Both readers split
 * the text, insist on an exact number of pieces and share read_colour for the last one.
 */
#include "general/font.h"

#include "general/nativefontinfo.h"
#include "utils/text.h"

namespace chronark {
namespace {

constexpr std::string_view native_prefix = "nfi|";

std::string colour_text(const RgbaColour& colour) {
    return "(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
           std::to_string(colour.b) + ", " + std::to_string(colour.a) + ")";
}

// "(r, g, b, a)": the brackets are dropped unseen, further components ignored.
std::optional<RgbaColour> read_colour(std::string_view text) {
    // An empty text would make substr throw, and for fewer than two characters size() - 2 would
    // wrap around.
    if (text.size() < 2) {
        return std::nullopt;
    }
    const auto pieces = split(text.substr(1, text.size() - 2), ',');
    if (pieces.size() < 4) {
        return std::nullopt;
    }
    int channels[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const auto value = parse_int(pieces[i]);
        if (!value || *value < 0 || *value > 255) {
            return std::nullopt;
        }
        channels[i] = *value;
    }
    return RgbaColour{channels[0], channels[1], channels[2], channels[3]};
}

// The weights of the old text form (normal, light, bold) in today's codes.
int current_weight(int legacy_weight) {
    // For example, 92 becomes 700, while a weight such as 400 is kept as it is.
    switch (legacy_weight) {
        case 90:
            return FONT_WEIGHT_NORMAL;
        case 91:
            return FONT_WEIGHT_LIGHT;
        case 92:
            return FONT_WEIGHT_BOLD;
        default:
            return legacy_weight;
    }
}

std::optional<Font> read_native(std::string_view text) {
    const auto pieces = split(text, '|');
    if (pieces.size() != 3) {
        return std::nullopt;
    }
    const auto colour = read_colour(pieces[2]);
    if (!colour) {
        return std::nullopt;
    }
    // The description may fail to read without losing the colour: the third piece has already been
    // parsed and replaces the colour of whichever font results.
    Font font = native_font_info().read(pieces[1]).value_or(Font{});
    font.colour = *colour;
    return font;
}

std::optional<Font> read_legacy(std::string_view text) {
    const auto fields = split(text, ':');
    // The colour separates its numbers with commas, so it stays whole as the eighth field.
    if (fields.size() != 8) {
        return std::nullopt;
    }
    const auto size = parse_int(fields[0]);
    const auto family = parse_int(fields[1]);
    const auto style = parse_int(fields[2]);
    const auto weight = parse_int(fields[3]);
    const auto encoding = parse_int(fields[6]);
    const auto colour = read_colour(fields[7]);
    // The flag must match one of the two words exactly, including case; the face name is taken
    // unchecked.
    if (!size || !family || !style || !weight || !encoding || !colour ||
        (fields[4] != "True" && fields[4] != "False")) {
        return std::nullopt;
    }
    return Font{*size,
                *family,
                *style,
                current_weight(*weight),
                fields[4] == "True",
                std::string(fields[5]),
                *encoding,
                *colour};
}

}  // namespace

std::string Font::serialize() const {
    return std::string(native_prefix) + native_font_info().describe(*this) + "|" +
           colour_text(colour);
}

std::optional<Font> deserialize_font(std::string_view text) {
    if (text.starts_with(native_prefix)) {
        return read_native(text);
    }
    return read_legacy(text);
}

}  // namespace chronark
