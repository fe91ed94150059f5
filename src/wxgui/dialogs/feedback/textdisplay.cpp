/*
 * Wraps one read-only, scrollable text control and a Close button in a resizable dialog.
 * show_text_display keeps the dialog on the stack, so it and its controls live just until
 * ShowModal returns.
 */
#include "wxgui/dialogs/feedback/textdisplay.h"

#include "general/translation.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace chronark {

TextDisplayDialog::TextDisplayDialog(const std::string& title, const std::string& text,
                                     wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    text_ = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(text), wxDefaultPosition,
                           wxSize(640, 360), wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
    sizer->Add(text_, 1, wxALL | wxEXPAND, 6);
    // With wxID_CANCEL the toolkit's stock handling closes the dialog, so no handler is bound;
    // SetEscapeId below gives the Escape key the same effect.
    sizer->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8(tr("Close"))), 0,
               wxALL | wxALIGN_RIGHT, 6);
    SetEscapeId(wxID_CANCEL);
    SetSizerAndFit(sizer);
}

std::string TextDisplayDialog::GetText() const {
    return text_->GetValue().utf8_string();
}

void show_text_display(const std::string& title, const std::string& text, wxWindow* parent) {
    TextDisplayDialog dialog(title, text, parent);
    dialog.ShowModal();
}

}  // namespace chronark
