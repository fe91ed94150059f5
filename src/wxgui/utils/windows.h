#pragma once

#include <wx/dialog.h>
#include <wx/window.h>

#include <functional>

namespace chronark {

// The border of the few dialogs laid out by hand rather than by a layout text. Layouts use
// their own borders (drassel::BORDER, SMALL_BORDER).
inline constexpr int BORDER = 5;

// Gives the window the focus and, when it holds text to select, selects all of it: how a
// dialog points at the field with invalid input.
void _set_focus_and_select(wxWindow* control);

// The busy cursor over the window, and back to the normal one.
void set_wait_cursor(wxWindow* window);
void set_default_cursor(wxWindow* window);

// Creates a dialog with the factory, shows it modally and destroys it when it closes.
void show_dialog(const std::function<wxDialog*()>& factory);

// Shows the dialog modally and destroys it when it closes, also after a failure: what
// `take` reads from it after OK, else an empty result.
template <class Result, class DialogType, class Take>
Result show_editor_dialog(DialogType* dialog, Take take) {
    struct Destroy {
        wxDialog* dialog;
        ~Destroy() { dialog->Destroy(); }
    } destroy{dialog};
    return dialog->ShowModal() == wxID_OK ? take(*dialog) : Result{};
}

}  // namespace chronark
