#pragma once

#include "wxgui/frames/mainframe/menus/filemenucontroller.h"
#include "wxgui/frames/mainframe/menus/menubase.h"

#include <map>
#include <string>

namespace chronark {

class Config;
class FileMenuFrame;
class StorageUi;

// The first menu of the bar: New, Open, Open Recent, Save As, Import events, Export and
// Exit. Its Open Recent submenu lists the recent files of the settings and is rebuilt by
// the main frame whenever that list changes.
class FileMenu : public MenuBase {
  public:
    FileMenu(MenuHost& host, FileMenuFrame& frame, Config& config, StorageUi& storage_ui);

    void UpdateRecentSubmenu();

  private:
    void on_recent(wxCommandEvent& event);

    FileMenuFrame& frame_;
    Config& config_;
    StorageUi& storage_ui_;
    FileMenuController controller_;
    wxMenu* recent_;
    std::map<int, std::string> recent_paths_;
};

}  // namespace chronark
