#pragma once

#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <string>

namespace chronark::testing {

// What a message box showed, as the modal-dialog hook saw it.
struct SeenMessageBox {
    std::string title;
    std::string message;
    long style = 0;
};

// Answers the next message box with the given button code and records what it showed:
// wxTEST_DIALOG(code, ExpectMessageBox(wxID_YES, &seen)).
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog> {
  public:
    ExpectMessageBox(int answer, SeenMessageBox* seen) : answer_(answer), seen_(seen) {}

  protected:
    int OnInvoked(wxMessageDialog* box) const override {
        seen_->title = box->GetCaption().utf8_string();
        seen_->message = box->GetMessage().utf8_string();
        seen_->style = box->GetMessageDialogStyle();
        return answer_;
    }

  private:
    int answer_;
    SeenMessageBox* seen_;
};

}  // namespace chronark::testing
