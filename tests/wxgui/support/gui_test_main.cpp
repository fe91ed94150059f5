#include "wxgui/setup/unexpectederror.h"
#include "wxgui/support/gui_test.h"

#include "utils/utils.h"
#include "wxgui/utils/failures.h"

#include <gmock/gmock.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include <iostream>

namespace {

class GuiTestApp : public wxApp {
  public:
    bool OnInit() override {
        wxInitAllImageHandlers();
        return true;
    }

    // As in the program: an error escaping an event handler goes to the handler a test
    // installed.
    bool OnExceptionInMainLoop() override {
        return chronark::handle_unexpected_error(std::current_exception()) ||
               wxApp::OnExceptionInMainLoop();
    }
};

// A failed toolkit check would open the toolkit's assert dialog and wait for a person:
// it fails the running test instead.
void fail_test_on_assert(const wxString& file, int line, const wxString& function,
                         const wxString& condition, const wxString& message) {
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "toolkit check failed in " << function.utf8_str() << ": " << condition.utf8_str() << " "
        << message.utf8_str();
}

// Every test closes the windows it opened: a top-level window still there after the test,
// once the toolkit has deleted the windows destroyed, fails the run.
class LeakedWindowCheck : public testing::EmptyTestEventListener {
  public:
    void OnTestEnd(const testing::TestInfo& test) override {
        chronark::testing::pump_events();
        if (wxTopLevelWindows.IsEmpty()) {
            return;
        }
        leaked_ = true;
        for (wxWindow* window : wxTopLevelWindows) {
            std::cerr << test.test_suite_name() << "." << test.name()
                      << " left a top-level window open: \"" << window->GetLabel().utf8_str()
                      << "\"\n";
            window->Destroy();
        }
        chronark::testing::pump_events();
    }
    bool leaked() const { return leaked_; }

  private:
    bool leaked_ = false;
};

}  // namespace

// Starts the toolkit once for all tests, with an event loop active so that modal dialogs,
// yields and timers work, and without running the main loop.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv)) {
        std::cerr << "The toolkit did not start; is there a display?\n";
        return 1;
    }
    int status = 1;
    if (wxTheApp->CallOnInit()) {
        wxSetAssertHandler(fail_test_on_assert);
        // A failure escaping an event handler would open an error box and wait.
        chronark::set_unhandled_failure_handler([](std::exception_ptr failure) {
            ADD_FAILURE() << "unhandled failure: " << chronark::ex_msg(failure);
        });
        delete wxLog::SetActiveTarget(new wxLogStderr);
        auto* leak_check = new LeakedWindowCheck;
        testing::UnitTest::GetInstance()->listeners().Append(leak_check);
        {
            wxEventLoopGuarantor loop;
            status = RUN_ALL_TESTS();
        }
        if (leak_check->leaked()) {
            status = 1;
        }
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return status;
}
