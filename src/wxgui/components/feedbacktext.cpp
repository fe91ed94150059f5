/*
 * Sets the colour before the label, so the new text appears in its own colour; success sets black
 * explicitly, which clears the red of an earlier error.
 */
#include "wxgui/components/feedbacktext.h"

namespace chronark {

FeedbackText::FeedbackText(wxWindow* parent, const std::string& label, const wxSize& size,
                           long style)
    : wxStaticText(parent, wxID_ANY, wxString::FromUTF8(label), wxDefaultPosition, size, style) {}

void FeedbackText::SetError(const std::string& text) {
    SetForegroundColour(wxColour(255, 0, 0));
    SetLabel(wxString::FromUTF8(text));
}

void FeedbackText::SetSuccess(const std::string& text) {
    SetForegroundColour(wxColour(0, 0, 0));
    SetLabel(wxString::FromUTF8(text));
}

}  // namespace chronark
