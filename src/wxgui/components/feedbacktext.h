#pragma once

#include <wx/stattext.h>

#include <string>

namespace chronark {

// A label that reports the outcome of what the user entered.
class FeedbackText : public wxStaticText {
  public:
    FeedbackText(wxWindow* parent, const std::string& label = {},
                 const wxSize& size = wxDefaultSize, long style = 0);

    // The text in red.
    void SetError(const std::string& text);
    // The text in black.
    void SetSuccess(const std::string& text);
};

}  // namespace chronark
