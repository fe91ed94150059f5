/*
 * Converts between the program's Font and the toolkit's font and colour, and reads and writes font
 * descriptions. For drawing, stored text becomes a Font, takes the forced styles and reaches the
 * drawing context through WxFont and WxColor. The font dialog uses the same conversions in both
 * directions. Numbers from stored fonts may lie outside the toolkit's ranges, so they are limited
 * or replaced on the way to the toolkit.
 */
#include "wxgui/components/font.h"

#include "canvas/drawing/fonts.h"
#include "general/nativefontinfo.h"
#include "utils/text.h"

#include <wx/fontdata.h>
#include <wx/fontdlg.h>

#include <algorithm>
#include <optional>
#include <string>

namespace chronark {
namespace {

// The range is checked before the cast, so an unknown code becomes the default family.
wxFontFamily family_of(int code) {
    return code >= wxFONTFAMILY_DEFAULT && code <= wxFONTFAMILY_TELETYPE
               ? static_cast<wxFontFamily>(code)
               : wxFONTFAMILY_DEFAULT;
}

// Codes other than italic and slant give the upright style.
wxFontStyle style_of(int code) {
    return code == wxFONTSTYLE_ITALIC || code == wxFONTSTYLE_SLANT ? static_cast<wxFontStyle>(code)
                                                                   : wxFONTSTYLE_NORMAL;
}

// Today's numeric weights pass unchanged; the old codes of normal, light and bold are
// mapped to theirs; anything else is normal.
int weight_of(int code) {
    // The old codes lie below the numeric range, which starts at 100, so the two cannot clash: 92
    // gives bold, 700 passes unchanged and 1200 gives normal.
    switch (code) {
        case 90:
            return wxFONTWEIGHT_NORMAL;
        case 91:
            return wxFONTWEIGHT_LIGHT;
        case 92:
            return wxFONTWEIGHT_BOLD;
        default:
            return code >= wxFONTWEIGHT_THIN && code <= wxFONTWEIGHT_MAX ? code
                                                                         : wxFONTWEIGHT_NORMAL;
    }
}

// A description in the Windows form: "1;size;height;width;escapement;orientation;weight;
// italic;underline;strikeout;charset;...;face".
std::optional<Font> read_windows_form(const std::vector<std::string_view>& fields) {
    // The first field only has to be a number; its value is not used.
    if (fields.size() < 15 || !parse_int(fields[0])) {
        return std::nullopt;
    }
    const auto size = parse_int(fields[1]);
    const auto weight = parse_int(fields[6]);
    const auto italic = parse_int(fields[7]);
    const auto underline = parse_int(fields[8]);
    // One unreadable number rejects the whole description instead of giving a half-filled font.
    if (!size || !weight || !italic || !underline) {
        return std::nullopt;
    }
    // Values 10, 700, 1 and 0 in fields 1, 6, 7 and 8 give a 10-point bold italic font without
    // underline. Family and colour keep the defaults of Font.
    Font font;
    font.point_size = *size;
    font.weight = weight_of(*weight);
    font.style = *italic != 0 ? FONT_STYLE_ITALIC : FONT_STYLE_NORMAL;
    font.underlined = *underline != 0;
    // The face is the last field, whatever the number of fields before it.
    font.face_name = std::string(fields.back());
    return font;
}

// Writes descriptions in the toolkit's native form but reads three forms, so text stored in the
// older ones still loads.
class ToolkitFontDescriptions : public NativeFontInfo {
  public:
    std::string describe(const Font& font) const override {
        return WxFont(font).GetNativeFontInfoDesc().utf8_string();
    }

    std::optional<Font> read(std::string_view description) const override {
        // The portable and Windows forms are tried first; only text that neither reader accepts
        // goes to the toolkit.
        if (auto font = read_portable_font_description(description)) {
            return font;
        }
        if (auto font = read_windows_form(split(description, ';'))) {
            return font;
        }
        wxFont toolkit_font;
        // Empty text is turned away before the toolkit sees it, and a parsed font without a
        // positive point size counts as unreadable.
        if (description.empty() ||
            !toolkit_font.SetNativeFontInfo(
                wxString::FromUTF8(description.data(), description.size())) ||
            !toolkit_font.IsOk() || toolkit_font.GetPointSize() <= 0) {
            return std::nullopt;
        }
        // SetWxFont copies no colour, so the result has the default colour of Font.
        Font font;
        SetWxFont(font, toolkit_font);
        return font;
    }
};

Font stored_font(std::string_view stored) {
    return deserialize_font(stored).value_or(Font{});
}

}  // namespace

wxFont WxFont(const Font& font) {
    // A stored size of 0 becomes 1 and 5000 becomes 1000.
    wxFontInfo info(std::clamp(font.point_size, 1, 1000));
    info.Family(family_of(font.family))
        .Style(style_of(font.style))
        .Weight(weight_of(font.weight))
        .Underlined(font.underlined)
        .FaceName(wxString::FromUTF8(font.face_name));
    wxFont toolkit_font(info);
    // If the toolkit cannot make the font, a plain 12-point one stands in, so callers need not
    // check the result.
    return toolkit_font.IsOk() ? toolkit_font : wxFont(wxFontInfo(12));
}

void SetWxFont(Font& font, const wxFont& toolkit_font) {
    font.point_size = toolkit_font.GetPointSize();
    font.family = toolkit_font.GetFamily();
    font.style = toolkit_font.GetStyle();
    font.weight = toolkit_font.GetNumericWeight();
    font.underlined = toolkit_font.GetUnderlined();
    font.face_name = toolkit_font.GetFaceName().utf8_string();
    // The encoding is reset, not taken from the toolkit font, so an earlier value does not
    // survive.
    font.encoding = FONT_ENCODING_DEFAULT;
}

wxColour WxColor(const Font& font) {
    const auto channel = [](int value) {
        // Clamping comes before the narrowing cast, which would otherwise wrap: 300 gives 255
        // here, not 44.
        return static_cast<unsigned char>(std::clamp(value, 0, 255));
    };
    return wxColour(channel(font.colour.r), channel(font.colour.g), channel(font.colour.b),
                    channel(font.colour.a));
}

void SetWxColor(Font& font, const wxColour& colour) {
    font.colour = {colour.Red(), colour.Green(), colour.Blue(), colour.Alpha()};
}

void install_toolkit_font_descriptions() {
    set_native_font_info(std::make_shared<ToolkitFontDescriptions>());
}

void set_text_font(std::string_view stored, wxDC& dc, bool force_bold, bool force_normal,
                   bool force_italic, bool force_upright) {
    // The forced styles go into a local copy; the stored text is not changed.
    const Font font = with_forced_style(stored_font(stored), force_bold, force_normal, force_italic,
                                        force_upright);
    dc.SetFont(WxFont(font));
    dc.SetTextForeground(WxColor(font));
}

void set_minor_strip_text_font(std::string_view stored, wxDC& dc, bool force_bold,
                               bool force_normal, bool force_italic, bool force_upright) {
    // The four flags are all bool, so a swapped order would still compile; keep it the same as in
    // set_text_font.
    set_text_font(stored, dc, force_bold, force_normal, force_italic, force_upright);
}

void set_major_strip_text_font(std::string_view stored, wxDC& dc, bool force_bold,
                               bool force_normal, bool force_italic, bool force_upright) {
    set_text_font(stored, dc, force_bold, force_normal, force_italic, force_upright);
}

void set_balloon_text_font(std::string_view stored, wxDC& dc, bool force_bold, bool force_normal,
                           bool force_italic, bool force_upright) {
    set_text_font(stored, dc, force_bold, force_normal, force_italic, force_upright);
}

void set_legend_text_font(std::string_view stored, wxDC& dc) {
    // Without flags the stored weight and style are used as they are.
    set_text_font(stored, dc);
}

bool edit_font_data(wxWindow* parent, Font& font) {
    wxFontData data;
    data.SetInitialFont(WxFont(font));
    data.SetColour(WxColor(font));
    wxFontDialog dialog(parent, data);
    if (dialog.ShowModal() != wxID_OK) {
        // Nothing has been written to the font yet, so Cancel needs no undoing.
        return false;
    }
    const wxFontData& chosen = dialog.GetFontData();
    // Without a valid chosen font the old one stays, yet the colour below is still taken over and
    // the answer is true.
    if (chosen.GetChosenFont().IsOk()) {
        SetWxFont(font, chosen.GetChosenFont());
    }
    SetWxColor(font, chosen.GetColour());
    return true;
}

}  // namespace chronark
