#pragma once

#include "wxgui/components/dialogbuttonssizers/dialogbuttonssizer.h"

namespace chronark {

// Cancel and OK (OK and Cancel on Windows); Enter presses OK.
class DialogButtonsOkCancelSizer : public DialogButtonsSizer {
  public:
    explicit DialogButtonsOkCancelSizer(wxWindow* parent);
    wxButton* btn_ok;
    wxButton* btn_cancel;
};

}  // namespace chronark
