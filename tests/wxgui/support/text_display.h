#pragma once

#include "wxgui/dialogs/feedback/textdisplay.h"

#include <wx/testing.h>

#include <string>

namespace chronark::testing {

// What a text display showed.
struct SeenText {
    std::string title;
    std::string text;
};

// Closes the next text display and records what it showed.
class ExpectTextDisplay : public wxExpectModalBase<TextDisplayDialog> {
  public:
    explicit ExpectTextDisplay(SeenText* seen) : seen_(seen) {}

  protected:
    int OnInvoked(TextDisplayDialog* dialog) const override {
        seen_->title = dialog->GetTitle().utf8_string();
        seen_->text = dialog->GetText();
        return wxID_CANCEL;
    }

  private:
    SeenText* seen_;
};

}  // namespace chronark::testing
