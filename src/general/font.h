#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace chronark {

// The toolkit's codes (wxWidgets 3.2) for the font properties the program names itself.
// Other codes pass through unchanged.
inline constexpr int FONT_FAMILY_DEFAULT = 70;
inline constexpr int FONT_STYLE_NORMAL = 90;
inline constexpr int FONT_STYLE_ITALIC = 93;
inline constexpr int FONT_WEIGHT_LIGHT = 300;
inline constexpr int FONT_WEIGHT_NORMAL = 400;
inline constexpr int FONT_WEIGHT_BOLD = 700;
inline constexpr int FONT_ENCODING_DEFAULT = 0;

// A text colour: red, green, blue and alpha, each 0 to 255.
struct RgbaColour {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 255;

    friend bool operator==(const RgbaColour&, const RgbaColour&) = default;
};

// A font chosen by the user, with its text colour. The settings and the drawing settings
// hold it as text (`serialize`); the GUI turns it into a toolkit font when it draws.
struct Font {
    int point_size = 12;
    int family = FONT_FAMILY_DEFAULT;
    int style = FONT_STYLE_NORMAL;
    int weight = FONT_WEIGHT_NORMAL;
    bool underlined = false;
    std::string face_name = {};
    int encoding = FONT_ENCODING_DEFAULT;
    RgbaColour colour = {};

    // The native text form: "nfi|", the toolkit's font description, "|", the colour text.
    std::string serialize() const;
    void increment(int step = 2) { point_size += step; }
    void decrement(int step = 2) { point_size -= step; }

    friend bool operator==(const Font&, const Font&) = default;
};

// Reads either text form: the native one (starting with "nfi|") or the legacy
// "size:family:style:weight:True|False:face:encoding:(r, g, b, a)". Nothing when the text
// is damaged; it never throws. A native description the toolkit cannot read gives the
// default font with the stored colour.
std::optional<Font> deserialize_font(std::string_view text);

}  // namespace chronark
