#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace chronark {

struct Font;

// The toolkit's one-line description of a font, which the native font text carries. The
// GUI installs the toolkit's own at start-up; until then (tests, headless tools) a portable
// stand-in serves. The program never builds or reads the fields of a description itself.
class NativeFontInfo {
  public:
    virtual ~NativeFontInfo() = default;
    virtual std::string describe(const Font& font) const = 0;
    // The font a description stands for (colour left at its default); nothing when the
    // description can't be read.
    virtual std::optional<Font> read(std::string_view description) const = 0;
};

// Reads the stand-in's description, "size;family;style;weight;underlined;encoding;face";
// nothing for any other text. The toolkit's descriptions still read what it wrote.
std::optional<Font> read_portable_font_description(std::string_view description);

// Installs the description used from now on; nullptr brings back the stand-in.
void set_native_font_info(std::shared_ptr<const NativeFontInfo> info);
const NativeFontInfo& native_font_info();

}  // namespace chronark
