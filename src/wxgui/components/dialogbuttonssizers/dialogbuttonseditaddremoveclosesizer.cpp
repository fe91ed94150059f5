/*
 * Builds a four-button row through the base class; index 3 makes Close the default, so the index
 * must follow if the order of the buttons changes.
 */
#include "wxgui/components/dialogbuttonssizers/dialogbuttonseditaddremoveclosesizer.h"

namespace chronark {

DialogButtonsEditAddRemoveCloseSizer::DialogButtonsEditAddRemoveCloseSizer(wxWindow* parent)
    : DialogButtonsSizer(parent),
      btn_edit(make_button(wxID_EDIT, "btn_edit")),
      btn_add(make_button(wxID_ADD, "btn_add")),
      btn_remove(make_button(wxID_REMOVE, "btn_remove")),
      btn_close(make_button(wxID_CLOSE, "btn_close")) {
    AddButtons({btn_edit, btn_add, btn_remove, btn_close}, 3);
    make_close_the_affirmative_button();
}

}  // namespace chronark
