#pragma once

#include "config/menuiteminfo.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chronark {

class Config;

// The shortcuts editor's choices. The function keys are the only keys allowed without a
// modifier.
inline constexpr std::array<std::string_view, 7> MODIFIERS = {
    "", "Ctrl", "Alt", "Shift+Ctrl", "Shift+Alt", "Alt+Ctrl", "Shift+Alt+Ctrl"};
inline constexpr std::array<std::string_view, 13> FUNCTION_KEYS = {
    "Up", "Down", "PgDn", "PgUp", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"};
inline constexpr std::array<std::string_view, 51> SHORTCUT_KEYS = {
    "",     "A",    "B",    "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K", "L",
    "M",    "N",    "O",    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X", "Y",
    "Z",    "1",    "2",    "3",  "4",  "5",  "6",  "7",  "8",  "9",  "+",  "-", "Up",
    "Down", "PgDn", "PgUp", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"};

// The menus of the bar, in bar order, as their display names call them.
enum class MenuName { file, edit, view, chronark, navigate, help };

// "File->" and so on, with the menu's word translated now: the start of the display names
// of its items. (These are not the menu titles, which carry a mnemonic.)
std::string display_name_prefix(MenuName menu);
// The prefix followed by the label without "…", "..." and "&": "File->New".
std::string display_name(MenuName menu, std::string_view label);

// The parts of a menu label: text without "&", the letter after the first "&", and the
// modifiers and key of the shortcut after the first tab.
struct MenuLabelParts {
    std::string text;
    std::optional<std::string> accelerator;
    std::optional<std::string> modifiers;
    std::optional<std::string> key;
};
MenuLabelParts extract_parts_from_menu_label(std::string_view menu_label);

// A shortcut text split into modifiers and key: "+" gives two empty texts, "Ctrl++" gives
// "Ctrl" and "+", "Shift+Ctrl+M" gives "Shift+Ctrl" and "M", a bare key gives no modifier.
std::pair<std::string, std::string> split_shortcut(std::string_view shortcut);

// The label with its old shortcut replaced: the part before the first tab, then a tab and
// the shortcut, or that part alone for no shortcut (the empty text or "+").
std::string label_with_shortcut(std::string_view label, std::string_view shortcut);

// The registry of the menu items whose shortcuts the user may change. The main window
// owns one, made with its settings before any menu; the menus register their records in
// bar order and the shortcuts editor changes them through it. The first item to register
// keeps a contested shortcut; a later one gets "+" (none) stored under its key.
class ShortcutController {
  public:
    explicit ShortcutController(Config& config) : config_(config) {}

    void remove_menu_item_infos(std::string_view label_prefix);
    // The record's menu item must be set. Reads its shortcut from the settings (storing
    // the default under a missing key), refuses one that an earlier item holds, stores
    // the result and relabels the item.
    void add_menu_item_info(MenuItemInfo record);

    std::vector<std::string> get_display_names() const;
    static const auto& get_modifiers() { return MODIFIERS; }
    static const auto& get_shortcut_keys() { return SHORTCUT_KEYS; }
    std::optional<std::pair<std::string, std::string>> get_modifier_and_key(
        std::string_view display_name) const;
    // Changes the shortcut of the item with that display name; the empty text clears it.
    // A shortcut another item holds changes nothing. Writes no file.
    void edit(std::string_view display_name, std::string_view new_shortcut);
    static bool is_valid(std::string_view modifier, std::string_view shortcut_key);
    std::optional<std::string> get_display_name(std::string_view shortcut) const;
    // Whether a record other than the one named (by id or display name) holds the
    // shortcut. No shortcut (the empty text or "+") is never taken.
    bool exists(std::string_view shortcut, std::optional<int> wxid,
                std::optional<std::string_view> display_name = std::nullopt) const;
    // Writes the settings file.
    void save();

    const std::vector<MenuItemInfo>& records() const { return records_; }

  private:
    void apply(MenuItemInfo& record, const std::string& shortcut);

    Config& config_;
    std::vector<MenuItemInfo> records_;
};

}  // namespace chronark
