/*
 * Drives widgets in two ways: click and type_over send simulated input through the system and pump
 * events until it is handled, while press and pick build the command event themselves and deliver
 * it before they return.
 */
#include "wxgui/support/user_input.h"

#include "wxgui/support/gui_test.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace chronark::testing {

void click(wxWindow& window) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(window.GetScreenRect().GetLeftTop() + wxPoint(6, 6));
    mouse.MouseClick();
    pump_events();
}

void press(wxWindow& window, int id) {
    wxCommandEvent event(wxEVT_BUTTON, id == wxID_ANY ? window.GetId() : id);
    event.SetEventObject(&window);
    window.ProcessWindowEvent(event);
}

void pick(wxChoice& choice, int index) {
    // SetSelection sends no event, so the one a user's choice would cause is sent by hand below.
    choice.SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
    event.SetInt(index);
    event.SetEventObject(&choice);
    choice.HandleWindowEvent(event);
}

void type_over(wxWindow& field, const std::string& text) {
    field.SetFocus();
    if (auto* entry = dynamic_cast<wxTextEntry*>(&field)) {
        entry->SelectAll();
    }
    // The focus change is handled first, so the keys go to this field.
    pump_events();
    wxUIActionSimulator keys;
    keys.Text(text.c_str());
    pump_events();
}

}  // namespace chronark::testing
