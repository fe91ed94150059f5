#pragma once

#include "config/menuiteminfo.h"
#include "config/shortcut.h"

#include <wx/menu.h>

#include <functional>
#include <memory>
#include <vector>

namespace chronark {

class MenuHost;

// A menu item as the shortcut records see it; the item stays its menu's.
class WxMenuItemLabel : public MenuItemLabel {
  public:
    explicit WxMenuItemLabel(wxMenuItem& item) : item_(item) {}
    std::string get_label() const override;
    void set_label(const std::string& label) override;

  private:
    wxMenuItem& item_;
};

// Runs a menu command. A failure never crosses the toolkit's callback: a file problem is
// shown in the error box, anything else goes to the application's unexpected-error report.
void run_menu_command(const std::function<void()>& command);

// The base of the menus of the bar. A derived menu makes its records and appends its
// items, then binds the handlers, registers the shortcuts and registers the enabling
// groups, in that order.
class MenuBase : public wxMenu {
  public:
    MenuBase(MenuHost& host, std::vector<int> requiring_chronark,
             std::vector<int> requiring_visible_chronark_view = {},
             std::vector<int> requiring_writable_chronark = {});

    // The first record with the id; only for ids of the menu's table.
    const MenuItemInfo& get_menu_item_info(int wxid) const;

  protected:
    // Binds each record's handler to the menu events of the whole main window with its id.
    void bind_handlers();
    // Gives each record its item (searched in this menu and its submenus) and registers
    // it, in ascending sort order.
    void register_shortcuts();
    void register_enabling_groups();
    // The label of a record's item, kept as long as the menu.
    MenuItemLabel* label_of(wxMenuItem& item);

    MenuHost& host_;
    std::vector<MenuItemInfo> menu_item_infos_;

  private:
    std::vector<int> requiring_chronark_;
    std::vector<int> requiring_visible_chronark_view_;
    std::vector<int> requiring_writable_chronark_;
    std::vector<std::unique_ptr<WxMenuItemLabel>> labels_;
};

}  // namespace chronark
