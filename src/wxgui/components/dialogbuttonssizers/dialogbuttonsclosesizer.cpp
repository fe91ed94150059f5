/*
 * Builds a row whose single button, Close, is both the default and the affirmative button.
 */
#include "wxgui/components/dialogbuttonssizers/dialogbuttonsclosesizer.h"

namespace chronark {

DialogButtonsCloseSizer::DialogButtonsCloseSizer(wxWindow* parent)
    : DialogButtonsSizer(parent), btn_close(make_button(wxID_CLOSE, "btn_close")) {
    AddButtons({btn_close}, 0);
    make_close_the_affirmative_button();
}

}  // namespace chronark
