/*
 * Changes only the weight of the font the label already has, so its face and size stay; SetFont is
 * needed because GetFont returns a copy.
 */
#include "wxgui/components/header.h"

namespace chronark {

Header::Header(wxWindow* parent, const std::string& label, const wxSize& size, long style)
    : wxStaticText(parent, wxID_ANY, wxString::FromUTF8(label), wxDefaultPosition, size, style) {
    wxFont font = GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    SetFont(font);
}

}  // namespace chronark
