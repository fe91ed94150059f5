/*
 * Builds the record of a menu entry, strips label marks from its display name through one helper,
 * and joins modifiers and key into the text by which shortcuts are compared.
 */
#include "config/menuiteminfo.h"

#include "utils/text.h"

#include <utility>

namespace chronark {
namespace {

std::string without(std::string_view text, std::string_view part) {
    return replace_all(text, part, "");
}

}  // namespace

// The three nested removals turn "Sa&ve As…" and "Sa&ve As..." into the same name, "Save As".
MenuItemInfo::MenuItemInfo(int wxid_, MenuItemLabel* menu_item_, std::string config_key_,
                           std::string_view config_display_name, std::string shortcut_key_,
                           std::string shortcut_modifier, std::function<void()> event_handler_,
                           int sort_order_)
    : wxid(wxid_),
      menu_item(menu_item_),
      config_key(std::move(config_key_)),
      shortcut_key(std::move(shortcut_key_)),
      shortcut_modifiers(std::move(shortcut_modifier)),
      event_handler(std::move(event_handler_)),
      sort_order(sort_order_),
      config_display_name_(without(without(without(config_display_name, DOTS), "..."), "&")) {}

void MenuItemInfo::set_config_display_name(std::string_view name) {
    config_display_name_ = without(without(name, "..."), "&");
}

std::string MenuItemInfo::shortcut() const {
    if (shortcut_modifiers.empty()) {
        return shortcut_key;
    }
    // The key may itself be a plus: "Ctrl" and "+" give "Ctrl++", which split_shortcut takes apart
    // again.
    return shortcut_modifiers + "+" + shortcut_key;
}

}  // namespace chronark
