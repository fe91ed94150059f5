#include "wxgui/application.h"

#include "meta/about.h"
#include "wxgui/components/font.h"
#include "wxgui/setup/setupdrassel.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>

namespace chronark {
namespace {

// The toolkit's application object. It keeps the parsed command line for the main window,
// whose settings are read from the path it names.
class ChronarkApp : public wxApp {
  public:
    explicit ChronarkApp(ApplicationArguments arguments) : arguments_(std::move(arguments)) {}

    bool OnInit() override {
        // From here on the toolkit reports in its own windows again.
        delete wxLog::SetActiveTarget(nullptr);
        // Settings hold fonts in the toolkit's own description from here on.
        install_toolkit_font_descriptions();
        setup_drassel();
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(get_title(std::nullopt)));
        frame->Show();
        return true;
    }

    const ApplicationArguments& arguments() const { return arguments_; }

  private:
    ApplicationArguments arguments_;
};

}  // namespace

int run_application(const char* program, const ApplicationArguments& arguments) {
    wxApp::SetInstance(new ChronarkApp(arguments));
    // The command line is already parsed: the toolkit sees only the program name.
    char* toolkit_argv[] = {const_cast<char*>(program), nullptr};
    int toolkit_argc = 1;
    // Until the toolkit is up, its reports (such as a missing display) go to standard error:
    // its own report window would need the display.
    delete wxLog::SetActiveTarget(new wxLogStderr());
    return wxEntry(toolkit_argc, toolkit_argv);
}

}  // namespace chronark
