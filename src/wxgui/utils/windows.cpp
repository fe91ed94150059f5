/*
 * Helpers for focus, cursors and modal dialogs; show_dialog destroys its dialog after a normal
 * close and before passing on an exception.
 */
#include "wxgui/utils/windows.h"

#include <wx/cursor.h>
#include <wx/textentry.h>

namespace chronark {

void _set_focus_and_select(wxWindow* control) {
    if (control == nullptr) {
        return;
    }
    control->SetFocus();
    // wxTextEntry is not a wxWindow, so this casts across; a control without text entry gives
    // null.
    if (auto* text = dynamic_cast<wxTextEntry*>(control)) {
        text->SelectAll();
    }
}

void set_wait_cursor(wxWindow* window) {
    window->SetCursor(wxCursor(wxCURSOR_WAIT));
}

void set_default_cursor(wxWindow* window) {
    window->SetCursor(wxNullCursor);
}

void show_dialog(const std::function<wxDialog*()>& factory) {
    wxDialog* dialog = factory();
    if (dialog == nullptr) {
        return;
    }
    try {
        dialog->ShowModal();
    } catch (...) {
        dialog->Destroy();
        throw;
    }
    dialog->Destroy();
}

}  // namespace chronark
