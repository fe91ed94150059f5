#pragma once

// The main window of the benchmarks that run the main window's controller.

#include "canvas/drawing/viewproperties.h"
#include "config/dotfile.h"
#include "db/db.h"
#include "files_bench_document.h"
#include "frames/mainframe/controller.h"
#include "frames/mainframe/mainframeview.h"

#include <exception>
#include <memory>
#include <sstream>
#include <string>

namespace chronark::bench {

// A main window that shows nothing and answers every question with No.
class QuietView : public MainFrameView {
  public:
    void DisplayWarningMessage(const std::string&) override {}
    void DisplayUnownedWarning(const std::string&) override {}
    void DisplayChronark(const std::shared_ptr<MemoryDB>&) override {}
    void DisplayReadonly(const std::string&) override {}
    void SetTitle(const std::string&) override {}
    void UpdateOpenRecentSubmenu() override {}
    void UpdateNavigationMenuItems() override {}
    void EnableDisableMenus() override {}
    void RedrawCanvas() override {}
    ViewProperties& GetViewProperties() override { return view_properties_; }
    WindowGeometry GetWindowGeometry() const override { return {}; }
    int GetSidebarWidth() const override { return 200; }
    void DestroyFrame() override {}
    bool AskYesNo(const std::string&) override { return false; }
    bool DisplayErrorMessage(const std::string&, bool) override { return false; }
    void DisplayErrorInformation(const std::exception_ptr&) override {}

  private:
    ViewProperties view_properties_;
};

// The main window's controller over a quiet window, with its settings in the folder.
struct QuietMainWindow {
    explicit QuietMainWindow(const BenchFolder& folder)
        : config(ApplicationArguments((folder.path() / "settings.cfg").string(), false, {})),
          controller(
              view,
              [this](const std::string& path, const TimeType* time_type) {
                  return db_open(path, ui, time_type);
              },
              config, LockHandler(view, out)) {}

    QuietView view;
    QuietUi ui;
    Config config;
    std::ostringstream out;
    MainFrameController controller;
};

}  // namespace chronark::bench
