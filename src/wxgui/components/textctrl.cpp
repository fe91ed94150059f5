/*
 * Provides text fields for dialogs and the conversions between wxString and UTF-8 std::string that
 * other code uses at the toolkit's border.
 */
#include "wxgui/components/textctrl.h"

#include "canvas/data/textutils.h"

namespace chronark {

TextCtrl::TextCtrl(wxWindow* parent, long style, const std::optional<std::string>& fit_text,
                   const wxString& value, const wxSize& size)
    : wxTextCtrl(parent, wxID_ANY, value, wxDefaultPosition, size, style) {
    if (fit_text) {
        // Measured in the body because the extent depends on the font of the created window. The
        // width replaces the one in `size`.
        SetInitialSize(wxSize(GetTextExtent(wx_text(*fit_text)).GetWidth() + 20, -1));
    }
}

TextCtrlSelect::TextCtrlSelect(wxWindow* parent, long style, const wxString& value,
                               const wxSize& size)
    : wxTextCtrl(parent, wxID_ANY, value, wxDefaultPosition, size, style) {
    Bind(wxEVT_CHAR, &TextCtrlSelect::OnChar, this);
}

void TextCtrlSelect::OnChar(wxKeyEvent& event) {
    // Ctrl+A reaches a character event as control code 1, not as the letter. Returning without
    // Skip ends its handling here.
    if (event.GetKeyCode() == 1 && event.ControlDown()) {
        SelectAll();
        return;
    }
    event.Skip();
}

std::string utf8_text(const wxString& text) {
    return text.utf8_string();
}

std::string stripped_text(const wxTextCtrl& field) {
    return std::string(strip_blanks(utf8_text(field.GetValue())));
}

wxString wx_text(const std::string& text) {
    return wxString::FromUTF8(text);
}

}  // namespace chronark
