#pragma once

#include "wxgui/components/dialogbuttonssizers/dialogbuttonssizer.h"

namespace chronark {

// Close; Enter, Escape and the close box press it.
class DialogButtonsCloseSizer : public DialogButtonsSizer {
  public:
    explicit DialogButtonsCloseSizer(wxWindow* parent);
    wxButton* btn_close;
};

}  // namespace chronark
