#pragma once

#include <wx/textctrl.h>

#include <optional>
#include <string>

namespace chronark {

// The text field of the dialog layouts. Given a `fit_text`, it is as wide as that text in
// its font plus 20 pixels.
class TextCtrl : public wxTextCtrl {
  public:
    explicit TextCtrl(wxWindow* parent, long style = 0,
                      const std::optional<std::string>& fit_text = std::nullopt,
                      const wxString& value = wxEmptyString, const wxSize& size = wxDefaultSize);
};

// A text field in which Ctrl+A selects the whole text.
class TextCtrlSelect : public wxTextCtrl {
  public:
    explicit TextCtrlSelect(wxWindow* parent, long style = 0, const wxString& value = wxEmptyString,
                            const wxSize& size = wxDefaultSize);

  private:
    void OnChar(wxKeyEvent& event);
};

// UTF-8 text of a field, and the other way round.
std::string utf8_text(const wxString& text);
wxString wx_text(const std::string& text);
// The field's text without white space at both ends.
std::string stripped_text(const wxTextCtrl& field);

}  // namespace chronark
