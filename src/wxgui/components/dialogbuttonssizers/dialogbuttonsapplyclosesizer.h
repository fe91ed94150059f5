#pragma once

#include "wxgui/components/dialogbuttonssizers/dialogbuttonssizer.h"

namespace chronark {

// Apply and Close; Enter presses Apply, Escape and the close box press Close.
class DialogButtonsApplyCloseSizer : public DialogButtonsSizer {
  public:
    explicit DialogButtonsApplyCloseSizer(wxWindow* parent);
    wxButton* btn_apply;
    wxButton* btn_close;
};

}  // namespace chronark
