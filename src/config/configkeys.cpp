/*
 * Holds the table of settings keys and turns stored texts into typed values. A caller finds a key
 * by name and passes it to read_setting, which applies the key's own check and then reads by type;
 * an empty answer covers both kinds of refusal. The table is a compile-time constant, so pointers
 * to its keys stay valid.
 */
#include "config/configkeys.h"

#include "config/dateformatparser.h"
#include "general/font.h"
#include "utils/text.h"

#include <algorithm>
#include <array>

namespace chronark {

namespace setting_checks {

// Lengths that are divided by.
bool positive(std::string_view text) {
    const auto number = parse_int(text);
    return number && *number > 0;
}

bool date_pattern(std::string_view text) {
    return DateFormatParser().is_valid(text);
}

// The default year, month and day texts are read as decimal whole numbers by the date
// formatters; nothing else may reach them.
bool date_number(std::string_view text) {
    text = trim(text);
    // One sign is allowed, but digits must follow: "-5" passes, "-" and "+-5" don't.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The event editor lays out its six rows in this order: each key exactly once.
bool tab_order(std::string_view text) {
    // Sorting makes every order of the six keys the same text, as ":" comes after the digits in
    // ASCII: "21:043" becomes "01234:". A missing or doubled key gives another text.
    std::string sorted(text);
    std::sort(sorted.begin(), sorted.end());
    return sorted == "01234:";
}

}  // namespace setting_checks

namespace {

// The key's text is the accessor's name, so renaming one in the list also renames the key in the
// file.
#define CHRONARK_SETTING_ROW(name, type, default_text, check) \
    SettingKey{#name, SettingType::type, default_text, check},

constexpr auto KEYS = std::to_array<SettingKey>(
    {{"selected_event_box_drawer", SettingType::text, "Default Event box drawer"},
     {"window_width", SettingType::integer, "900"},
     {"window_height", SettingType::integer, "500"},
     {"window xpos", SettingType::integer, "-1"},
     {"window ypos", SettingType::integer, "-1"},
     {"recent_files", SettingType::text, ""},
     {"week_start", SettingType::text, "monday"},
     {"date_format", SettingType::text, "yyyy-mm-dd", setting_checks::date_pattern},
     CHRONARK_TYPED_SETTINGS(CHRONARK_SETTING_ROW)});

#undef CHRONARK_SETTING_ROW

// The 8 rows above and the 56 typed ones; adding or removing a key means changing this number.
static_assert(KEYS.size() == 64);

}  // namespace

std::span<const SettingKey> setting_keys() {
    return KEYS;
}

const SettingKey* find_setting_key(std::string_view name) {
    // Compares exactly, so the caller lower-cases the name first.
    const auto found =
        std::find_if(KEYS.begin(), KEYS.end(), [&](const auto& key) { return key.name == name; });
    return found == KEYS.end() ? nullptr : &*found;
}

std::optional<SettingValue> read_setting(const SettingKey& key, std::string_view text) {
    if (key.check != nullptr && !key.check(text)) {
        return std::nullopt;
    }
    switch (key.type) {
        case SettingType::boolean:
            if (const auto flag = read_boolean(text)) {
                return *flag;
            }
            return std::nullopt;
        case SettingType::integer:
            if (const auto number = parse_int(text)) {
                return *number;
            }
            return std::nullopt;
        case SettingType::colour:
            if (const auto colour = read_colour(text)) {
                return *colour;
            }
            return std::nullopt;
        case SettingType::font:
            // Read only to see that it is a font; the value stays the stored text.
            if (!deserialize_font(text)) {
                return std::nullopt;
            }
            return std::string(text);
        case SettingType::text:
            return std::string(text);
    }
    return std::nullopt;
}

}  // namespace chronark
