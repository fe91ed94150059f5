#include "wxgui/application.h"

#include "config/paths.h"
#include "wxgui/components/font.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/setup/translations.h"
#include "wxgui/setup/unexpectederror.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>

#include <exception>

namespace chronark {
namespace {

// The toolkit's application object. It keeps the parsed command line for the main window,
// whose settings are read from the path it names, and routes every error that escapes an
// event handler to the unexpected-error handler, after which the event loop goes on.
class ChronarkApp : public wxApp {
  public:
    explicit ChronarkApp(ApplicationArguments arguments) : arguments_(std::move(arguments)) {}

    bool OnInit() override {
        // From here on the toolkit reports in its own windows again.
        delete wxLog::SetActiveTarget(nullptr);
        // Settings hold fonts in the toolkit's own description from here on.
        install_toolkit_font_descriptions();
        setup_drassel();
        wxInitAllImageHandlers();
        auto* frame = new MainFrame(arguments_);
        frame->Show();
        set_unexpected_error_handler(report_unexpected_error);
        return true;
    }

    bool OnExceptionInMainLoop() override {
        return handle_unexpected_error(std::current_exception()) || wxApp::OnExceptionInMainLoop();
    }

  private:
    ApplicationArguments arguments_;
};

}  // namespace

int run_application(const char* program, const ApplicationArguments& arguments) {
    // Until the toolkit is up, its reports (such as a missing display or a damaged
    // catalogue) go to standard error: its own report window would need the display.
    delete wxLog::SetActiveTarget(new wxLogStderr());
    // First of all: label tables are translated when they are first built.
    install_translations(resource_dir(LOCALE_DIR));
    wxApp::SetInstance(new ChronarkApp(arguments));
    // The command line is already parsed: the toolkit sees only the program name.
    char* toolkit_argv[] = {const_cast<char*>(program), nullptr};
    int toolkit_argc = 1;
    return wxEntry(toolkit_argc, toolkit_argv);
}

}  // namespace chronark
