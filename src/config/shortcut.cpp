/*
 * Takes shortcut texts apart, puts them into menu labels and keeps the records of the configurable
 * menu items. A record enters through add_menu_item_info, which replaces its default with the
 * stored choice, and changes later through edit; both end in apply, which brings record, settings
 * and menu label into line. Within the controller a shortcut belongs to one item id, and exists is
 * the test for that. A lone "+" stands for no shortcut in the settings, while the record then
 * holds two empty strings.
 */
#include "config/shortcut.h"

#include "config/dotfile.h"
#include "general/translation.h"
#include "utils/text.h"

#include <algorithm>

namespace chronark {
namespace {

bool is_no_shortcut(std::string_view shortcut) {
    return shortcut.empty() || shortcut == "+";
}

template <std::size_t N>
bool holds(const std::array<std::string_view, N>& table, std::string_view text) {
    return std::find(table.begin(), table.end(), text) != table.end();
}

}  // namespace

// The menu's name is translated, so a prefix matches display names only if both were built in the
// same language.
std::string display_name_prefix(MenuName menu) {
    switch (menu) {
        case MenuName::file:
            return fill("%s->", {tr("File")});
        case MenuName::edit:
            return fill("%s->", {tr("Edit")});
        case MenuName::view:
            return fill("%s->", {tr("View")});
        case MenuName::chronark:
            return fill("%s->", {tr("Chronark")});
        case MenuName::navigate:
            return fill("%s->", {tr("Navigate")});
        case MenuName::help:
            return fill("%s->", {tr("Help")});
    }
    return {};
}

std::string display_name(MenuName menu, std::string_view label) {
    // A temporary record is made just for its constructor, which strips the marks from the label;
    // the name is copied out before the record goes away.
    return MenuItemInfo(0, nullptr, {}, display_name_prefix(menu) + std::string(label))
        .config_display_name();
}

MenuLabelParts extract_parts_from_menu_label(std::string_view menu_label) {
    const auto tab = menu_label.find('\t');
    const auto text = menu_label.substr(0, tab);
    MenuLabelParts parts;
    parts.text = replace_all(text, "&", "");
    // An "&" at the very end has no letter after it and gives no accelerator.
    if (const auto amp = text.find('&'); amp != std::string_view::npos && amp + 1 < text.size()) {
        parts.accelerator = std::string(text.substr(amp + 1, 1));
    }
    if (tab == std::string_view::npos) {
        return parts;
    }
    const auto pieces = split(menu_label.substr(tab + 1), '+');
    parts.key = std::string(pieces.back());
    if (pieces.size() > 1) {
        std::string modifiers(pieces.front());
        // Joins the pieces between the first and the last: "Shift+Ctrl+M" gives the modifiers
        // "Shift+Ctrl" and the key "M".
        for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
            modifiers.append("+").append(pieces[i]);
        }
        parts.modifiers = std::move(modifiers);
    }
    return parts;
}

std::pair<std::string, std::string> split_shortcut(std::string_view shortcut) {
    if (shortcut == "+") {
        return {};
    }
    // Has to come before the search for the last plus, which would split "Ctrl++" into "Ctrl+" and
    // an empty key instead of "Ctrl" and "+".
    if (shortcut.ends_with("++")) {
        return {std::string(shortcut.substr(0, shortcut.size() - 2)), "+"};
    }
    if (const auto plus = shortcut.rfind('+'); plus != std::string_view::npos) {
        return {std::string(shortcut.substr(0, plus)), std::string(shortcut.substr(plus + 1))};
    }
    return {"", std::string(shortcut)};
}

std::string label_with_shortcut(std::string_view label, std::string_view shortcut) {
    // The old accelerator is cut off first, so repeated changes do not pile up: "Toolbar" with a
    // tab and "Ctrl+T" becomes "Toolbar" alone for "+".
    std::string result(label.substr(0, label.find('\t')));
    if (!is_no_shortcut(shortcut)) {
        result.append("\t").append(shortcut);
    }
    return result;
}

// Drops the records only and leaves the settings as they are. Records point to menu items they do
// not own, so they have to go before those items are destroyed.
void ShortcutController::remove_menu_item_infos(std::string_view label_prefix) {
    std::erase_if(records_, [&](const MenuItemInfo& record) {
        return record.config_display_name().starts_with(label_prefix);
    });
}

void ShortcutController::add_menu_item_info(MenuItemInfo record) {
    const std::string default_text = record.shortcut_modifiers.empty()
                                         ? record.shortcut_key
                                         : record.shortcut_modifiers + "+" + record.shortcut_key;
    // The id and the default text are taken before the record is moved from.
    const int wxid = record.wxid;
    records_.push_back(std::move(record));
    std::string shortcut = config_.get_shortcut_key(records_.back().config_key, default_text);
    // Whoever registers first keeps a shortcut: if another id already holds "Ctrl+F", this record
    // gets none, and apply stores that "+" in the settings. The record is already in the list
    // here, but its own id does not count as a clash.
    if (!is_no_shortcut(shortcut) && exists(shortcut, wxid)) {
        shortcut = "+";
    }
    apply(records_.back(), shortcut);
}

void ShortcutController::apply(MenuItemInfo& record, const std::string& shortcut) {
    auto [modifiers, key] = split_shortcut(shortcut);
    record.shortcut_modifiers = std::move(modifiers);
    record.shortcut_key = std::move(key);
    config_.set_shortcut_key(record.config_key, shortcut);
    if (record.menu_item != nullptr) {
        record.menu_item->set_label(label_with_shortcut(record.menu_item->get_label(), shortcut));
    }
}

std::vector<std::string> ShortcutController::get_display_names() const {
    std::vector<std::string> names;
    names.reserve(records_.size());
    for (const auto& record : records_) {
        names.push_back(record.config_display_name());
    }
    return names;
}

std::optional<std::pair<std::string, std::string>> ShortcutController::get_modifier_and_key(
    std::string_view display_name) const {
    for (const auto& record : records_) {
        if (record.config_display_name() == display_name) {
            return std::pair(record.shortcut_modifiers, record.shortcut_key);
        }
    }
    return std::nullopt;
}

// An unknown name or a shortcut held by another id leaves everything as it was, without a report
// to the caller. An empty text removes the shortcut.
void ShortcutController::edit(std::string_view display_name, std::string_view new_shortcut) {
    const auto named = std::find_if(records_.begin(), records_.end(), [&](const auto& record) {
        return record.config_display_name() == display_name;
    });
    if (named == records_.end()) {
        return;
    }
    const int wxid = named->wxid;
    const std::string shortcut = new_shortcut.empty() ? "+" : std::string(new_shortcut);
    if (shortcut != "+" && exists(shortcut, wxid)) {
        return;
    }
    // The change goes to the first record with this id, which need not be the one found by name.
    const auto first = std::find_if(records_.begin(), records_.end(),
                                    [&](const auto& record) { return record.wxid == wxid; });
    apply(*first, shortcut);
}

bool ShortcutController::is_valid(std::string_view modifier, std::string_view shortcut_key) {
    // Without a modifier only a function key is accepted, or no key at all, which means no
    // shortcut.
    if (modifier.empty()) {
        return shortcut_key.empty() || holds(FUNCTION_KEYS, shortcut_key);
    }
    return holds(MODIFIERS, modifier) && !shortcut_key.empty() &&
           holds(SHORTCUT_KEYS, shortcut_key);
}

std::optional<std::string> ShortcutController::get_display_name(std::string_view shortcut) const {
    for (const auto& record : records_) {
        if (record.shortcut() == shortcut) {
            return record.config_display_name();
        }
    }
    return std::nullopt;
}

bool ShortcutController::exists(std::string_view shortcut, std::optional<int> wxid,
                                std::optional<std::string_view> display_name) const {
    if (is_no_shortcut(shortcut)) {
        return false;
    }
    return std::any_of(records_.begin(), records_.end(), [&](const MenuItemInfo& record) {
        if (record.shortcut() != shortcut) {
            return false;
        }
        // A given display name decides alone; the id is then not looked at.
        if (display_name) {
            return record.config_display_name() != *display_name;
        }
        return wxid && record.wxid != *wxid;
    });
}

// The changes made by apply reach config_ through set_shortcut_key; its write() is called from
// here only, so a caller finishes a round of edits with this.
void ShortcutController::save() {
    config_.write();
}

}  // namespace chronark
