/*
 * Builds the OK and Cancel row in platform order; the default index moves with the order, so OK
 * stays the default.
 */
#include "wxgui/components/dialogbuttonssizers/dialogbuttonsokcancelsizer.h"

namespace chronark {

DialogButtonsOkCancelSizer::DialogButtonsOkCancelSizer(wxWindow* parent)
    : DialogButtonsSizer(parent),
      btn_ok(make_button(wxID_OK, "btn_ok")),
      btn_cancel(make_button(wxID_CANCEL, "btn_cancel")) {
#ifdef __WXMSW__
    AddButtons({btn_ok, btn_cancel}, 0);
#else
    AddButtons({btn_cancel, btn_ok}, 1);
#endif
}

}  // namespace chronark
