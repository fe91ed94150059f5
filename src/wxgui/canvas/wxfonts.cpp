/*
 * Turns a font value into a toolkit font, forcing its size, family, style and weight into what the
 * toolkit accepts before they reach wxFontInfo.
 */
#include "wxgui/canvas/wxfonts.h"

#include <algorithm>

namespace chronark {
namespace {

wxFontFamily family_of(int code) {
    return code >= wxFONTFAMILY_DEFAULT && code <= wxFONTFAMILY_TELETYPE
               ? static_cast<wxFontFamily>(code)
               : wxFONTFAMILY_DEFAULT;
}

wxFontStyle style_of(int code) {
    return code == wxFONTSTYLE_ITALIC || code == wxFONTSTYLE_SLANT ? static_cast<wxFontStyle>(code)
                                                                   : wxFONTSTYLE_NORMAL;
}

int weight_of(int code) {
    // The old codes of normal, light and bold.
    switch (code) {
        case 90:
            return wxFONTWEIGHT_NORMAL;
        case 91:
            return wxFONTWEIGHT_LIGHT;
        case 92:
            return wxFONTWEIGHT_BOLD;
        default:
            // Rounds to the nearest hundred, halves upwards, then clamps: 449 gives 400, 450 gives
            // 500, 0 gives 100 and 1200 gives 900.
            return std::clamp((code + 50) / 100 * 100, 100, 900);
    }
}

}  // namespace

wxFont to_wx_font(const Font& font) {
    wxFontInfo info(std::clamp(font.point_size, 1, 1000));
    info.Family(family_of(font.family))
        .Style(style_of(font.style))
        .Weight(weight_of(font.weight))
        .Underlined(font.underlined);
    // Without a face name the toolkit picks a face from the family alone.
    if (!font.face_name.empty()) {
        info.FaceName(wxString::FromUTF8(font.face_name));
    }
    return wxFont(info);
}

}  // namespace chronark
