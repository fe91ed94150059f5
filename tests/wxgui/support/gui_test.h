#pragma once

#include <wx/bitmap.h>
#include <wx/log.h>
#include <wx/window.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Support for the tests that need the toolkit. The test program starts the toolkit once,
// keeps an event loop active and fails a test that trips a toolkit check or leaves a
// top-level window open.
namespace chronark::testing {

// build/test/artifacts beside the build folder, made when first asked for: pictures of
// windows that a person may look at after a run.
std::filesystem::path artifacts_dir();

// Writes the bitmap as <name>.png into the artifacts folder; answers the path.
std::filesystem::path save_png(const wxBitmap& bitmap, std::string_view name);
// Shows the window, lets it lay out and paint, and saves what it shows on the screen.
std::filesystem::path save_png(wxWindow& window, std::string_view name);

// Handles everything pending: native events, queued events, idle time (in which the
// windows destroyed are deleted).
void pump_events();
// Pumps events until the condition holds or the limit has passed; answers the condition.
// For what takes real time, such as a timer.
bool pump_events_until(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(5));

// Collects what the toolkit logs while it lives, instead of showing or printing it.
class LogCapture : public wxLog {
  public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& messages() const { return messages_; }

  protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& message) override;

  private:
    wxLog* previous_;
    std::vector<std::string> messages_;
};

}  // namespace chronark::testing
