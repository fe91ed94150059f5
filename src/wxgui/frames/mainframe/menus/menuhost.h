#pragma once

class wxWindow;

namespace chronark {

class MenuController;
class ShortcutController;

// What every menu needs of the main window: the window whose menu events run the items'
// handlers, and the two registries the menus register their items with.
class MenuHost {
  public:
    virtual ~MenuHost() = default;
    virtual wxWindow& menu_window() = 0;
    virtual ShortcutController& shortcut_controller() = 0;
    virtual MenuController& menu_controller() = 0;
};

}  // namespace chronark
