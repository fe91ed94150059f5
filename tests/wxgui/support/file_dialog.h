#pragma once

#include "wxgui/support/gui_test.h"

#include <wx/filedlg.h>
#include <wx/testing.h>

#include <string>

namespace chronark::testing {

// Answers the next file dialog as if the user chose the path. The GTK chooser reads the
// folder of a path it is given later, so the expectation waits until the dialog reports
// the path.
class ExpectFileDialog : public wxExpectModalBase<wxFileDialog> {
  public:
    explicit ExpectFileDialog(std::string path, int answer = wxID_OK)
        : path_(std::move(path)), answer_(answer) {}

  protected:
    int OnInvoked(wxFileDialog* dialog) const override {
        dialog->SetPath(wxString::FromUTF8(path_));
        pump_events_until([dialog] { return !dialog->GetPath().empty(); });
        return answer_;
    }

  private:
    std::string path_;
    int answer_;
};

}  // namespace chronark::testing
