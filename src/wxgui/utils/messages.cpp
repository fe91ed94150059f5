/*
 * Shows modal boxes that differ in title, buttons and icon. They all go through show_message_box,
 * which converts the UTF-8 texts and blocks until the box is closed.
 */
#include "wxgui/utils/messages.h"

#include "general/translation.h"

#include <wx/msgdlg.h>

namespace chronark {
namespace {

int show_message_box(const std::string& message, const std::string& title, long style,
                     wxWindow* parent) {
    // The dialog can live on the stack because ShowModal returns only after the box has closed.
    wxMessageDialog box(parent, wxString::FromUTF8(message), wxString::FromUTF8(title), style);
    return box.ShowModal();
}

}  // namespace

int display_error_message(const std::string& message, wxWindow* parent, bool yesno) {
    return show_message_box(message, tr("Error"), (yesno ? wxYES_NO : wxOK) | wxICON_ERROR, parent);
}

void display_warning_message(const std::string& message, wxWindow* parent) {
    show_message_box(message, tr("Warning"), wxOK | wxICON_WARNING, parent);
}

void display_information_message(const std::string& caption, const std::string& message,
                                 wxWindow* parent) {
    show_message_box(message, caption, wxOK | wxICON_INFORMATION, parent);
}

bool get_user_ack(const std::string& question, wxWindow* parent) {
    // ShowModal answers with button identifiers, so the comparison is with wxID_YES and not with
    // the style flag wxYES.
    return _ask_question(question, parent) == wxID_YES;
}

int _ask_question(const std::string& question, wxWindow* parent) {
    // With No as the default, a stray press of Enter confirms nothing.
    return show_message_box(question, tr("Question"),
                            wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE, parent);
}

}  // namespace chronark
