#pragma once

#include "config/arguments.h"
#include "frames/mainframe/controller.h"
#include "frames/mainframe/mainframeview.h"
#include "wxgui/frames/mainframe/menus/filemenuframe.h"
#include "wxgui/frames/mainframe/menus/menuhost.h"
#include "wxgui/frames/mainframe/statusbar.h"

#include <wx/frame.h>
#include <wx/intl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class wxMenuBar;

namespace chronark {

class ChronarkPanel;
class Config;
class FileMenu;
class MainFrame;
class MainPanel;
class MemoryDB;
class MenuController;
class ShortcutController;
class StorageUi;

// Appends further menus to the menu bar of the main window, after the program's own;
// called once, after the main panel exists and before the status bar is made.
using MenuBarBuilder = std::function<void(MainFrame& frame, wxMenuBar& menu_bar)>;

// The program's only top-level window and the object the rest of the program receives as
// "the main frame": it owns the settings for the whole run, the controller with the edit
// gate, the open document (shared with the controller) and the main panel, and it is the
// view half of the controller. It holds the menu bar with the two registries its menus
// register their items with. It ends when closed: the controller writes the settings and
// the view state and destroys it.
class MainFrame : public wxFrame, public MainFrameView, public MenuHost, public FileMenuFrame {
  public:
    MainFrame(ApplicationArguments arguments, const MenuBarBuilder& build_menus = {});
    ~MainFrame() override;

    Config& config() { return *config_; }
    MainFrameController& controller() { return *controller_; }
    MainPanel& main_panel() { return *main_panel_; }
    ChronarkPanel& chronark_panel();
    ViewProperties& view_properties() { return GetViewProperties(); }

    void DisplayStatus(const std::string& text);
    void DisplayHiddenCount(const std::string& text);

    // MenuHost.
    wxWindow& menu_window() override { return *this; }
    ShortcutController& shortcut_controller() override { return *shortcut_controller_; }
    MenuController& menu_controller() override { return *menu_controller_; }

    // FileMenuFrame.
    std::optional<std::string> GetChronarkPath() const override;
    MemoryDB* chronark() override { return chronark_.get(); }
    const ViewProperties& view_properties() const override;
    EditController& edit_controller() override { return *controller_; }
    void open_or_create_a_chronark(const std::string& path, const TimeType* timetype = nullptr,
                                   bool save_current_view = true) override;
    void open_chronark_if_exists(const std::string& path) override;
    void close_window() override { Close(); }

    // MainFrameView.
    void DisplayChronark(const std::shared_ptr<MemoryDB>& document) override;
    void DisplayReadonly(const std::string& text) override;
    void SetTitle(const std::string& title) override;
    using wxFrame::SetTitle;
    void UpdateOpenRecentSubmenu() override;
    void UpdateNavigationMenuItems() override;
    void EnableDisableMenus() override;
    void RedrawCanvas() override;
    ViewProperties& GetViewProperties() override;
    WindowGeometry GetWindowGeometry() const override;
    int GetSidebarWidth() const override;
    void DestroyFrame() override;
    bool AskYesNo(const std::string& question) override;
    bool DisplayErrorMessage(const std::string& message, bool yes_no) override;
    void DisplayErrorInformation(const std::exception_ptr& error) override;
    void DisplayWarningMessage(const std::string& text) override;
    void DisplayUnownedWarning(const std::string& text) override;

  private:
    void Exit(wxCloseEvent& event);

    std::unique_ptr<Config> config_;
    std::unique_ptr<wxLocale> locale_;
    std::unique_ptr<StorageUi> storage_ui_;
    std::optional<MainFrameController> controller_;
    std::unique_ptr<ShortcutController> shortcut_controller_;
    std::unique_ptr<MenuController> menu_controller_;
    FileMenu* file_menu_ = nullptr;
    std::shared_ptr<MemoryDB> chronark_;
    MainPanel* main_panel_ = nullptr;
    std::optional<StatusBarAdapter> status_bar_;
};

}  // namespace chronark
