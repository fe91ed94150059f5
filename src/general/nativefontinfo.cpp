/*
 * Turns a font into one line of text and back through a describer that can be replaced at run
 * time. Callers fetch the current describer from one process-wide slot, and an empty slot gives
 * the portable format. Writing and parsing in that format must agree on the field order, since the
 * parser goes by position alone.
 */
#include "general/nativefontinfo.h"

#include "general/font.h"
#include "utils/text.h"

#include <utility>

namespace chronark {
namespace {

// Stand-in description: "size;family;style;weight;underlined;encoding;face".
class PortableFontInfo : public NativeFontInfo {
  public:
    std::string describe(const Font& font) const override {
        std::string text;
        for (int value : {font.point_size, font.family, font.style, font.weight,
                          font.underlined ? 1 : 0, font.encoding}) {
            text += std::to_string(value);
            text += ';';
        }
        return text + font.face_name;
    }

    std::optional<Font> read(std::string_view description) const override {
        return read_portable_font_description(description);
    }
};

std::shared_ptr<const NativeFontInfo>& installed() {
    static std::shared_ptr<const NativeFontInfo> info;
    return info;
}

}  // namespace

std::optional<Font> read_portable_font_description(std::string_view description) {
    const auto fields = split(description, ';');
    if (fields.size() != 7) {
        return std::nullopt;
    }
    int numbers[6];
    for (std::size_t i = 0; i < 6; ++i) {
        const auto value = parse_int(fields[i]);
        if (!value) {
            return std::nullopt;
        }
        numbers[i] = *value;
    }
    if (numbers[4] != 0 && numbers[4] != 1) {
        return std::nullopt;
    }
    // The initialiser takes the encoding after the face name, though the text has it before:
    // "10;1;2;3;1;4;Sans" gives size 10, underlined true, face "Sans" and encoding 4.
    return Font{
        numbers[0], numbers[1], numbers[2], numbers[3], numbers[4] == 1, std::string(fields[6]),
        numbers[5], {}};
}

void set_native_font_info(std::shared_ptr<const NativeFontInfo> info) {
    installed() = std::move(info);
}

// The reference shares no ownership: installing another describer may destroy this one, so fetch
// it anew for each use.
const NativeFontInfo& native_font_info() {
    static const PortableFontInfo portable;
    const auto& info = installed();
    return info ? *info : portable;
}

}  // namespace chronark
