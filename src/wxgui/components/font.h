#pragma once

#include "general/font.h"

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/window.h>

#include <memory>
#include <string_view>

namespace chronark {

// The toolkit font of a stored font: its size, family, style, weight, underline and face.
// Values the toolkit has no meaning for give its defaults, so the result is always usable.
wxFont WxFont(const Font& font);
// Copies the size, family, style, weight, underline and face of the toolkit font; the
// colour stays.
void SetWxFont(Font& font, const wxFont& toolkit_font);
wxColour WxColor(const Font& font);
void SetWxColor(Font& font, const wxColour& colour);

// The toolkit's own font descriptions for the native font text, installed at start-up.
// It still reads descriptions in the Windows form (the defaults of the settings) and in the
// portable form the program wrote before the toolkit's was installed.
void install_toolkit_font_descriptions();

// Reads the stored text (the default font when it does not read) onto the drawing context,
// with its colour as the text colour. Bold wins over normal, italic over upright; without
// either the stored weight or style stays.
void set_text_font(std::string_view stored, wxDC& dc, bool force_bold = false,
                   bool force_normal = false, bool force_italic = false,
                   bool force_upright = false);
void set_minor_strip_text_font(std::string_view stored, wxDC& dc, bool force_bold = false,
                               bool force_normal = false, bool force_italic = false,
                               bool force_upright = false);
void set_major_strip_text_font(std::string_view stored, wxDC& dc, bool force_bold = false,
                               bool force_normal = false, bool force_italic = false,
                               bool force_upright = false);
void set_balloon_text_font(std::string_view stored, wxDC& dc, bool force_bold = false,
                           bool force_normal = false, bool force_italic = false,
                           bool force_upright = false);
void set_legend_text_font(std::string_view stored, wxDC& dc);

// The toolkit's font dialog, preset with the font and its colour. OK copies the choice in
// and answers true; Cancel leaves the font as it is. (The GTK dialog offers no colour, so
// there the colour stays the preset one.)
bool edit_font_data(wxWindow* parent, Font& font);

}  // namespace chronark
