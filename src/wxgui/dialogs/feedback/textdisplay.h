#pragma once

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

namespace chronark {

// A modal dialog that shows a long text, which can be selected and copied, with Close.
class TextDisplayDialog : public wxDialog {
  public:
    TextDisplayDialog(const std::string& title, const std::string& text, wxWindow* parent);
    std::string GetText() const;

  private:
    wxTextCtrl* text_;
};

void show_text_display(const std::string& title, const std::string& text, wxWindow* parent);

}  // namespace chronark
