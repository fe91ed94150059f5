#pragma once

#include "config/shortcut.h"

#include <span>
#include <string_view>

namespace chronark {

// One configurable item of a menu's table: its fixed id, its label as written (before
// translation, with "&" and "..."), its default shortcut text, the settings key that holds
// the user's choice and its place in the menu's registration order.
struct MenuShortcutEntry {
    int id;
    std::string_view label;
    std::string_view default_shortcut;
    std::string_view config_key;
    int sort_order;
};

// The configurable items of the menu with a fixed id, in menu order. The View menu's
// table holds the four event-box drawers (labelled with their plugins' names); the
// Export items and the calendar's navigation items come from elsewhere (see
// `export_shortcut_key`).
std::span<const MenuShortcutEntry> menu_shortcut_table(MenuName menu);

// The settings key of an Export item ("shortcut_file_plugin_" and its id) and of a
// navigation item ("shortcut_navigate_" and its id).
std::string export_shortcut_key(int wxid);
std::string navigation_shortcut_key(int wxid);

// The record of a table entry, without menu item or handler, its label translated.
MenuItemInfo menu_item_info(MenuName menu, const MenuShortcutEntry& entry);

}  // namespace chronark
