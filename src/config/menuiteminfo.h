#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace chronark {

// The single-character ellipsis that some labels end in.
inline constexpr std::string_view DOTS = "\u2026";

inline constexpr std::string_view NO_MODIFIER = "";
inline constexpr std::string_view CTRL_MODIFIER = "Ctrl";
inline constexpr std::string_view ALT_MODIFIER = "Alt";
inline constexpr std::string_view SHIFT_CTRL_MODIFIER = "Shift+Ctrl";

// A menu item as the shortcut records see it: its label, whose part after a tab is the
// accelerator the toolkit reads. The GUI wraps its menu items in it; the item belongs to
// its menu.
class MenuItemLabel {
  public:
    virtual ~MenuItemLabel() = default;
    virtual std::string get_label() const = 0;
    virtual void set_label(const std::string& label) = 0;
};

// One menu entry whose shortcut the user may change: made by the menu that owns the item,
// registered with the ShortcutController. It owns neither the item nor the handler's
// target.
class MenuItemInfo {
  public:
    explicit MenuItemInfo(int wxid = 0, MenuItemLabel* menu_item = nullptr,
                          std::string config_key = {}, std::string_view config_display_name = {},
                          std::string shortcut_key = {},
                          std::string shortcut_modifier = std::string(NO_MODIFIER),
                          std::function<void()> event_handler = {}, int sort_order = 0);

    int wxid = 0;
    MenuItemLabel* menu_item = nullptr;
    std::string config_key;
    std::string shortcut_key;
    std::string shortcut_modifiers;
    std::function<void()> event_handler;
    int sort_order = 0;

    const std::string& config_display_name() const { return config_display_name_; }
    // Removes every "..." and "&" (a "…" stays, unlike in the constructor).
    void set_config_display_name(std::string_view name);

    // The complete shortcut: modifiers, "+" and key; the key alone without modifiers, so
    // that a bare key is found taken like any other.
    std::string shortcut() const;

  private:
    std::string config_display_name_;
};

}  // namespace chronark
