/*
 * Gives the menus of the bar their common wiring. A derived menu fills menu_item_infos_ and
 * appends its items; from these, the methods here bind commands to the main window, pass records
 * to the shortcut controller and sort items into the menu controller's groups. Handlers bound here
 * run through run_menu_command, which keeps exceptions out of the event loop.
 */
#include "wxgui/frames/mainframe/menus/menubase.h"

#include "canvas/data/exceptions.h"
#include "wxgui/frames/mainframe/menus/menucontroller.h"
#include "wxgui/frames/mainframe/menus/menuhost.h"
#include "wxgui/utils/messages.h"

#include <wx/app.h>
#include <wx/window.h>

#include <algorithm>
#include <stdexcept>

namespace chronark {

std::string WxMenuItemLabel::get_label() const {
    // GetItemLabel keeps the mnemonic and the shortcut text, which GetItemLabelText would strip.
    return item_.GetItemLabel().utf8_string();
}

void WxMenuItemLabel::set_label(const std::string& label) {
    item_.SetItemLabel(wxString::FromUTF8(label));
}

void run_menu_command(const std::function<void()>& command) {
    try {
        command();
    } catch (const ChronarkIOError& error) {
        display_error_message(error.what());
    } catch (...) {
        // Called inside the catch block so that the application's hook can rethrow the current
        // exception to examine it. A false result asks for the main loop to end.
        if (wxTheApp != nullptr && !wxTheApp->OnExceptionInMainLoop()) {
            wxTheApp->ExitMainLoop();
        }
    }
}

MenuBase::MenuBase(MenuHost& host, std::vector<int> requiring_chronark,
                   std::vector<int> requiring_visible_chronark_view,
                   std::vector<int> requiring_writable_chronark)
    : host_(host),
      requiring_chronark_(std::move(requiring_chronark)),
      requiring_visible_chronark_view_(std::move(requiring_visible_chronark_view)),
      requiring_writable_chronark_(std::move(requiring_writable_chronark)) {}

const MenuItemInfo& MenuBase::get_menu_item_info(int wxid) const {
    const auto found =
        std::find_if(menu_item_infos_.begin(), menu_item_infos_.end(),
                     [&](const MenuItemInfo& record) { return record.wxid == wxid; });
    if (found == menu_item_infos_.end()) {
        throw std::out_of_range("no menu item " + std::to_string(wxid));
    }
    return *found;
}

void MenuBase::bind_handlers() {
    for (const auto& record : menu_item_infos_) {
        if (record.event_handler) {
            host_.menu_window().Bind(
                wxEVT_MENU,
                [handler = record.event_handler](wxCommandEvent&) { run_menu_command(handler); },
                record.wxid);
        }
    }
}

void MenuBase::register_shortcuts() {
    // Sorting a copy leaves the menu's own records in table order. The sort is stable: orders 2,
    // 1, 1 give the two 1s in their table order, then the 2.
    std::vector<MenuItemInfo> records = menu_item_infos_;
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.sort_order < b.sort_order; });
    for (auto& record : records) {
        if (wxMenuItem* item = FindItem(record.wxid)) {
            // Only the copy that is registered gets the label; the record in menu_item_infos_
            // stays as it was.
            record.menu_item = label_of(*item);
            host_.shortcut_controller().add_menu_item_info(std::move(record));
        }
    }
}

// An id with no item in this menu or its submenus is passed over, so the items must be appended
// first.
void MenuBase::register_enabling_groups() {
    auto& controller = host_.menu_controller();
    for (const int id : requiring_chronark_) {
        if (wxMenuItem* item = FindItem(id)) {
            controller.add_menu_requiring_chronark(item);
        }
    }
    for (const int id : requiring_visible_chronark_view_) {
        if (wxMenuItem* item = FindItem(id)) {
            controller.add_menu_requiring_visible_chronark_view(item);
        }
    }
    for (const int id : requiring_writable_chronark_) {
        if (wxMenuItem* item = FindItem(id)) {
            controller.add_menu_requiring_writable_chronark(item);
        }
    }
}

MenuItemLabel* MenuBase::label_of(wxMenuItem& item) {
    // Each label is allocated on its own, so the returned pointer stays valid when the vector
    // grows.
    return labels_.emplace_back(std::make_unique<WxMenuItemLabel>(item)).get();
}

}  // namespace chronark
