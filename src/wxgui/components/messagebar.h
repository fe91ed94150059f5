#pragma once

#include <wx/panel.h>

#include <string>

class wxStaticText;

namespace chronark {

// A coloured strip with a centred message: red for a warning, yellow for information. The
// outer panel takes the darkened colour, so that it frames the inner one.
class MessageBar : public wxPanel {
  public:
    // The name is accepted and not used.
    explicit MessageBar(wxWindow* parent, const std::string& name = "");

    void ShowWarningMessage(const std::string& message);
    void ShowInformationMessage(const std::string& message);
    // Hides the bar and has the parent lay out again.
    void ShowNoMessage();

    std::string GetMessage() const;
    wxColour GetMessageColour() const;

  private:
    void show(const std::string& message, const wxColour& colour);

    wxPanel* inner_;
    wxStaticText* text_;
};

}  // namespace chronark
