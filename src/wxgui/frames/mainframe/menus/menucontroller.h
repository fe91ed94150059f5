#pragma once

#include <vector>

class wxMenuBar;
class wxMenuItem;

namespace chronark {

class MemoryDB;

// Enables and disables the items of the menu bar by the enabling rules whenever the main
// frame asks: after the bar is built, after a document is shown, after read-only mode is
// set and after every redraw. The menus register their items in three groups; the items
// with selection rules are found anywhere in the bar. Owns neither the bar nor the
// document; it keeps the last document shown.
class MenuController {
  public:
    explicit MenuController(wxMenuBar& menu_bar) : menu_bar_(menu_bar) {}

    void add_menu_requiring_chronark(wxMenuItem* menu_item);
    void add_menu_requiring_writable_chronark(wxMenuItem* menu_item);
    void add_menu_requiring_visible_chronark_view(wxMenuItem* menu_item);

    void on_chronark_change(const MemoryDB* chronark) { chronark_ = chronark; }
    void update_menus_enabled_state(bool chronark_view_visible, int nbr_of_selected_events);

  private:
    wxMenuBar& menu_bar_;
    const MemoryDB* chronark_ = nullptr;
    std::vector<wxMenuItem*> requiring_chronark_;
    std::vector<wxMenuItem*> requiring_writable_chronark_;
    std::vector<wxMenuItem*> requiring_visible_chronark_view_;
};

}  // namespace chronark
