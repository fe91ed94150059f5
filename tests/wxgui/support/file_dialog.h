#pragma once

#include "wxgui/support/gui_test.h"

#include <wx/filedlg.h>
#include <wx/testing.h>

#include <filesystem>
#include <string>

namespace chronark::testing {

// Answers the next file dialog as if the user chose the path. The GTK chooser reads the
// folder of a path it is given later, so the expectation waits until the dialog reports
// the path.
class ExpectFileDialog : public wxExpectModalBase<wxFileDialog> {
  public:
    explicit ExpectFileDialog(const std::string& path, int answer = wxID_OK)
        : path_(wxString::FromUTF8(path)), answer_(answer) {}
    // A name of the file system as it is, bytes that are not UTF-8 included.
    explicit ExpectFileDialog(const std::filesystem::path& path, int answer = wxID_OK)
        : path_(path.c_str(), *wxConvFileName), answer_(answer) {}

  protected:
    int OnInvoked(wxFileDialog* dialog) const override {
        dialog->SetPath(path_);
        pump_events_until([dialog] { return !dialog->GetPath().empty(); });
        return answer_;
    }

  private:
    wxString path_;
    int answer_;
};

}  // namespace chronark::testing
