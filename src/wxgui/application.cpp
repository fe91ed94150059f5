#include "wxgui/application.h"

#include <wx/app.h>
#include <wx/frame.h>

namespace chronark {
namespace {

class ChronarkApp : public wxApp {
  public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Chronark");
        frame->Show();
        return true;
    }
};

}  // namespace

int run_application(int argc, char** argv) {
    wxApp::SetInstance(new ChronarkApp());
    return wxEntry(argc, argv);
}

}  // namespace chronark
