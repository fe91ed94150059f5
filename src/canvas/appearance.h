#pragma once

#include "canvas/data/color.h"
#include "general/observer.h"

#include <string>
#include <utility>

namespace chronark {

// The drawing settings that are not fonts: type, name, default.
#define CHRONARK_APPEARANCE_VALUES(X)                                 \
    X(bool, legend_visible, true)                                     \
    X(bool, balloons_visible, true)                                   \
    X(bool, hide_events_done, false)                                  \
    X(Color, minor_strip_divider_line_colour, (Color{200, 200, 200})) \
    X(Color, major_strip_divider_line_colour, (Color{200, 200, 200})) \
    X(Color, now_line_colour, (Color{200, 0, 0}))                     \
    X(Color, weekend_colour, (Color{255, 255, 255}))                  \
    X(Color, bg_colour, (Color{255, 255, 255}))                       \
    X(bool, colorize_weekends, false)                                 \
    X(bool, draw_period_events_to_right, false)                       \
    X(bool, text_below_icon, false)                                   \
    X(bool, center_event_texts, false)                                \
    X(bool, never_show_period_events_as_point_events, false)          \
    X(std::string, week_start, "monday")                              \
    X(bool, use_inertial_scrolling, false)                            \
    X(std::string, fuzzy_icon, "fuzzy.png")                           \
    X(std::string, locked_icon, "locked.png")                         \
    X(std::string, hyperlink_icon, "hyperlink.png")                   \
    X(int, vertical_space_between_events, 5)                          \
    X(bool, skip_s_in_decade_text, false)                             \
    X(bool, display_checkmark_on_events_done, false)                  \
    X(bool, never_use_time, false)                                    \
    X(int, legend_pos, 0)                                             \
    X(int, time_scale_pos, 1)                                         \
    X(bool, use_bold_nowline, false)                                  \
    X(bool, milestone_as_circle, false)                               \
    X(bool, text_to_the_left_of_period_events, false)

// The font settings, held as font texts: name, default point size, bold.
#define CHRONARK_APPEARANCE_FONTS(X) \
    X(minor_strip_font, 8, false)    \
    X(major_strip_font, 12, true)    \
    X(legend_font, 8, false)         \
    X(balloon_font, 8, false)        \
    X(event_font, 8, false)          \
    X(era_font, 8, false)

// How the canvas draws: colours, fonts, icons, positions of the legend and the time scale,
// layout switches. Owned by the canvas controller, which redraws on every notification; the
// panel holding the canvas copies the values in from the settings. Every setter that
// changes a value notifies once, without a state change; an equal value notifies nothing.
class Appearance : public Observable {
  public:
    // Every default; the font texts are made now, by the toolkit's font descriptions.
    Appearance() = default;

#define CHRONARK_APPEARANCE_VALUE_ACCESSORS(type, name, default_value) \
    const type& get_##name() const {                                   \
        return name##_;                                                \
    }                                                                  \
    void set_##name(type value) {                                      \
        change(name##_, std::move(value));                             \
    }
    CHRONARK_APPEARANCE_VALUES(CHRONARK_APPEARANCE_VALUE_ACCESSORS)
#undef CHRONARK_APPEARANCE_VALUE_ACCESSORS

    // A font text that does not read as a font is taken as the setting's default.
#define CHRONARK_APPEARANCE_FONT_ACCESSORS(name, size, bold)         \
    const std::string& get_##name() const {                          \
        return name##_;                                              \
    }                                                                \
    void set_##name(std::string text) {                              \
        change(name##_, readable_font(std::move(text), size, bold)); \
    }
    CHRONARK_APPEARANCE_FONTS(CHRONARK_APPEARANCE_FONT_ACCESSORS)
#undef CHRONARK_APPEARANCE_FONT_ACCESSORS

  private:
    template <typename T>
    void change(T& field, T value) {
        if (field == value) {
            return;
        }
        field = std::move(value);
        notify();
    }

    static std::string default_font(int point_size, bool bold);
    static std::string readable_font(std::string text, int point_size, bool bold);

#define CHRONARK_APPEARANCE_VALUE_FIELD(type, name, default_value) type name##_ = default_value;
    CHRONARK_APPEARANCE_VALUES(CHRONARK_APPEARANCE_VALUE_FIELD)
#undef CHRONARK_APPEARANCE_VALUE_FIELD
#define CHRONARK_APPEARANCE_FONT_FIELD(name, size, bold) \
    std::string name##_ = default_font(size, bold);
    CHRONARK_APPEARANCE_FONTS(CHRONARK_APPEARANCE_FONT_FIELD)
#undef CHRONARK_APPEARANCE_FONT_FIELD
};

}  // namespace chronark
