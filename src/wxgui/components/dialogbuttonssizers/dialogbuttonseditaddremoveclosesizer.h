#pragma once

#include "wxgui/components/dialogbuttonssizers/dialogbuttonssizer.h"

namespace chronark {

// Edit, Add, Remove and Close; Enter, Escape and the close box press Close.
class DialogButtonsEditAddRemoveCloseSizer : public DialogButtonsSizer {
  public:
    explicit DialogButtonsEditAddRemoveCloseSizer(wxWindow* parent);
    wxButton* btn_edit;
    wxButton* btn_add;
    wxButton* btn_remove;
    wxButton* btn_close;
};

}  // namespace chronark
