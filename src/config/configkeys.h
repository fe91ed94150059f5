#pragma once

#include "config/settingvalues.h"

#include <span>
#include <string>
#include <string_view>

namespace chronark {

enum class SettingType { boolean, integer, text, colour, font };

// The C++ type a typed key is read and written as.
template <SettingType type>
struct SettingCppType {
    using type_t = std::string;
};
template <>
struct SettingCppType<SettingType::boolean> {
    using type_t = bool;
};
template <>
struct SettingCppType<SettingType::integer> {
    using type_t = int;
};
template <>
struct SettingCppType<SettingType::colour> {
    using type_t = ColourTuple;
};
template <SettingType type>
using setting_cpp_t = typename SettingCppType<type>::type_t;

// Stored texts that read as their type but would stop the program or a dialog; such a
// text reads as the key's default.
namespace setting_checks {
bool positive(std::string_view text);
bool date_pattern(std::string_view text);
bool date_number(std::string_view text);
bool tab_order(std::string_view text);
}  // namespace setting_checks

// The typed keys in file order (name, type, default, extra check or nullptr). Each has a
// read-write accessor on Config named after it.
#define CHRONARK_TYPED_SETTINGS(X)                                         \
    X(show_toolbar, boolean, "True", nullptr)                              \
    X(show_sidebar, boolean, "True", nullptr)                              \
    X(show_legend, boolean, "True", nullptr)                               \
    X(show_label_filtering, boolean, "False", nullptr)                     \
    X(window_maximized, boolean, "False", nullptr)                         \
    X(open_recent_at_startup, boolean, "True", nullptr)                    \
    X(balloon_on_hover, boolean, "True", nullptr)                          \
    X(use_inertial_scrolling, boolean, "False", nullptr)                   \
    X(never_show_period_events_as_point_events, boolean, "False", nullptr) \
    X(draw_point_events_to_right, boolean, "False", nullptr)               \
    X(event_editor_show_period, boolean, "False", nullptr)                 \
    X(event_editor_show_time, boolean, "False", nullptr)                   \
    X(center_event_texts, boolean, "False", nullptr)                       \
    X(uncheck_time_for_new_events, boolean, "False", nullptr)              \
    X(text_below_icon, boolean, "False", nullptr)                          \
    X(filtered_listbox_export, boolean, "False", nullptr)                  \
    X(colorize_weekends, boolean, "False", nullptr)                        \
    X(use_bold_nowline, boolean, "False", nullptr)                         \
    X(skip_s_in_decade_text, boolean, "False", nullptr)                    \
    X(display_checkmark_on_events_done, boolean, "False", nullptr)         \
    X(never_use_time, boolean, "False", nullptr)                           \
    X(use_second, boolean, "False", nullptr)                               \
    X(use_date_default_values, boolean, "False", nullptr)                  \
    X(hide_events_done, boolean, "False", nullptr)                         \
    X(use_sidebar_text_coloring, boolean, "False", nullptr)                \
    X(use_sidebar_filter_hint, boolean, "True", nullptr)                   \
    X(real_time_redraw_interval_navigate, boolean, "False", nullptr)       \
    X(milestone_as_circle, boolean, "False", nullptr)                      \
    X(text_to_the_left_of_period_events, boolean, "False", nullptr)        \
    X(sidebar_width, integer, "200", nullptr)                              \
    X(divider_line_slider_pos, integer, "50", nullptr)                     \
    X(vertical_space_between_events, integer, "5", nullptr)                \
    X(real_time_redraw_interval, integer, "0", nullptr)                    \
    X(legend_pos, integer, "0", nullptr)                                   \
    X(time_scale_pos, integer, "1", nullptr)                               \
    X(workday_length, integer, "8", setting_checks::positive)              \
    X(experimental_features, text, "", nullptr)                            \
    X(event_editor_tab_order, text, "01234:", setting_checks::tab_order)   \
    X(fuzzy_icon, text, "fuzzy.png", nullptr)                              \
    X(locked_icon, text, "locked.png", nullptr)                            \
    X(hyperlink_icon, text, "hyperlink.png", nullptr)                      \
    X(default_year, text, "2020", setting_checks::date_number)             \
    X(default_month, text, "02", setting_checks::date_number)              \
    X(default_day, text, "03", setting_checks::date_number)                \
    X(now_line_colour, colour, "(200, 0, 0)", nullptr)                     \
    X(weekend_colour, colour, "(255, 255, 255)", nullptr)                  \
    X(bg_colour, colour, "(255, 255, 255)", nullptr)                       \
    X(minor_strip_divider_line_colour, colour, "(200, 200, 200)", nullptr) \
    X(major_strip_divider_line_colour, colour, "(200, 200, 200)", nullptr) \
    X(minor_strip_font, font, LEGACY_DEFAULT_FONT, nullptr)                \
    X(major_strip_font, font, LEGACY_DEFAULT_FONT, nullptr)                \
    X(legend_font, font, LEGACY_DEFAULT_FONT, nullptr)                     \
    X(balloon_font, font, LEGACY_DEFAULT_FONT, nullptr)                    \
    X(event_font, font, NATIVE_DEFAULT_FONT, nullptr)                      \
    X(era_font, font, NATIVE_DEFAULT_FONT, nullptr)                        \
    X(event_editor_font, font, NATIVE_DEFAULT_FONT, nullptr)

inline constexpr std::string_view LEGACY_DEFAULT_FONT =
    "10:74:90:90:False:Tahoma:33:(0, 0, 0, 255)";
inline constexpr std::string_view NATIVE_DEFAULT_FONT =
    "nfi|1;8;-11;0;0;0;400;0;0;0;1;0;0;2;32;Arial|(0, 0, 0, 255)";

// One key of the settings file.
struct SettingKey {
    std::string_view name;
    SettingType type;
    std::string_view default_text;
    // Refuses stored texts that read as the type but must not be used; nullptr for none.
    bool (*check)(std::string_view text) = nullptr;
};

// All keys of the settings file in file order: the eight reached through Config's own
// operations, then the typed keys.
std::span<const SettingKey> setting_keys();

// The key of that (lower-case) name, or nullptr.
const SettingKey* find_setting_key(std::string_view name);

// The value of a stored text read as the key's type; nothing when the text is not of the
// type or the key's check refuses it. Fonts must read as a font.
std::optional<SettingValue> read_setting(const SettingKey& key, std::string_view text);

// How many recent paths the settings keep.
inline constexpr std::size_t MAX_NBR_OF_RECENT_FILES_SAVED = 5;

}  // namespace chronark
