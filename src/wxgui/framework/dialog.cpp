/*
 * Gives dialogs message boxes that have the dialog itself as parent, and fills them from a layout
 * text through create_gui.
 */
#include "wxgui/framework/dialog.h"

#include "wxgui/utils/messages.h"
#include "wxgui/utils/windows.h"

namespace chronark {

Dialog::Dialog(wxWindow* parent, const std::string& title, long style, const wxSize& size)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, size, style) {}

void Dialog::EndModalOk() {
    // EndModal may only be called while a modal loop runs; otherwise the result is just stored for
    // GetReturnCode.
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
    }
}

int Dialog::AskYesNo(const std::string& message) {
    return _ask_question(message, this);
}

void Dialog::DisplayErrorMessage(const std::string& message, wxWindow* focus) {
    display_error_message(message, this);
    // Comes after the box, so that the field has the focus once the user has answered it.
    _set_focus_and_select(focus);
}

void Dialog::DisplayInformationMessage(const std::string& caption, const std::string& message) {
    display_information_message(caption, message, this);
}

void Dialog::build(std::string_view layout, const drassel::ControllerBase& controller,
                   const Variables& variables) {
    create_gui(this, layout, controller, variables);
}

}  // namespace chronark
