/*
 * Implements event pumping, window pictures and log capture for the toolkit tests. Waiting is
 * built on pump_events, and the window picture waits that way before it copies the screen.
 */
#include "wxgui/support/gui_test.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <stdexcept>

namespace chronark::testing {

std::filesystem::path artifacts_dir() {
    const std::filesystem::path folder(CHRONARK_TEST_ARTIFACTS_DIR);
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path save_png(const wxBitmap& bitmap, std::string_view name) {
    const auto path = artifacts_dir() / (std::string(name) + ".png");
    // The validity check comes first because an invalid bitmap can't be converted.
    if (!bitmap.IsOk() || !bitmap.ConvertToImage().SaveFile(path.string(), wxBITMAP_TYPE_PNG)) {
        throw std::runtime_error("could not write " + path.string());
    }
    return path;
}

std::filesystem::path save_png(wxWindow& window, std::string_view name) {
    window.Show();
    window.Raise();
    window.Layout();
    window.Refresh();
    window.Update();
    // The window manager-less Xvfb maps the window at once, but painting is queued.
    pump_events_until([] { return false; }, std::chrono::milliseconds(300));
    const wxRect area = window.GetScreenRect();
    wxBitmap bitmap(area.GetSize());
    {
        // The inner scope ends the memory DC, which releases the bitmap before it is saved.
        wxScreenDC screen;
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    }
    return save_png(bitmap, name);
}

void pump_events() {
    // Handling one event may queue others, so a single round could leave work behind.
    for (int round = 0; round < 3; ++round) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

bool pump_events_until(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        pump_events();
        wxMilliSleep(5);
    }
    return true;
}

// Captures must end in reverse order of their creation, as each puts back the target it replaced.
LogCapture::LogCapture() : previous_(wxLog::SetActiveTarget(this)) {}

LogCapture::~LogCapture() {
    wxLog::SetActiveTarget(previous_);
}

void LogCapture::DoLogTextAtLevel(wxLogLevel, const wxString& message) {
    messages_.push_back(message.utf8_string());
}

}  // namespace chronark::testing
