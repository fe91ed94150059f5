/*
 * Builds the Apply and Close row through the base class; index 0 makes Apply the default while
 * Close becomes the affirmative button.
 */
#include "wxgui/components/dialogbuttonssizers/dialogbuttonsapplyclosesizer.h"

namespace chronark {

DialogButtonsApplyCloseSizer::DialogButtonsApplyCloseSizer(wxWindow* parent)
    : DialogButtonsSizer(parent),
      btn_apply(make_button(wxID_APPLY, "btn_apply")),
      btn_close(make_button(wxID_CLOSE, "btn_close")) {
    AddButtons({btn_apply, btn_close}, 0);
    make_close_the_affirmative_button();
}

}  // namespace chronark
