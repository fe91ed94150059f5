/*
 * Registered items are kept as plain pointers in three lists, so an item must stay alive as long
 * as updates run. Each update builds one MenuState and asks menu_item_enabled about every item
 * with the group of its list. The order matters for an item reached twice: the document list is
 * applied after the writable one, then the visible view list, then the selection rules, and the
 * last answer stands.
 */
#include "wxgui/frames/mainframe/menus/menucontroller.h"

#include "config/menuenabling.h"

#include <wx/menu.h>

namespace chronark {
namespace {

void enable_group(const std::vector<wxMenuItem*>& items, MenuGroup group, const MenuState& state) {
    for (wxMenuItem* item : items) {
        item->Enable(menu_item_enabled(item->GetId(), group, state));
    }
}

}  // namespace

void MenuController::add_menu_requiring_chronark(wxMenuItem* menu_item) {
    requiring_chronark_.push_back(menu_item);
}

void MenuController::add_menu_requiring_writable_chronark(wxMenuItem* menu_item) {
    requiring_writable_chronark_.push_back(menu_item);
}

void MenuController::add_menu_requiring_visible_chronark_view(wxMenuItem* menu_item) {
    requiring_visible_chronark_view_.push_back(menu_item);
}

void MenuController::update_menus_enabled_state(bool chronark_view_visible,
                                                int nbr_of_selected_events) {
    const MenuState state = menu_state(chronark_, chronark_view_visible, nbr_of_selected_events);
    enable_group(requiring_writable_chronark_, MenuGroup::writable_document, state);
    enable_group(requiring_chronark_, MenuGroup::document, state);
    enable_group(requiring_visible_chronark_view_, MenuGroup::visible_view, state);
    for (const int id : SELECTION_RULE_IDS) {
        // An id that is not in the bar gives null and is skipped.
        if (wxMenuItem* item = menu_bar_.FindItem(id)) {
            item->Enable(menu_item_enabled(id, MenuGroup::writable_document, state));
        }
    }
}

}  // namespace chronark
