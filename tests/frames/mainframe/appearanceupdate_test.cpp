/*
 * Checks that update_appearance carries settings from a Config into an Appearance and reports a
 * change once. Each row of the table pairs a setting and a new value with a predicate that reads
 * the appearance back, and one parameterised test runs the same sequence for every row. It first
 * brings the appearance level with the untouched config, then updates again to see that equal
 * values stay silent, and only then changes the one setting.
 */
#include "frames/mainframe/appearanceupdate.h"

#include "canvas/appearance.h"
#include "config/dotfile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace chronark {
namespace {

const std::string FONT = "nfi|1;14;-19;0;0;0;700;0;0;0;1;0;0;2;32;DejaVu Sans|(10, 20, 30, 255)";

// One setting given a value other than its default, and whether the appearance has it.
struct Row {
    // Serves as config key and as test name, so it must be unique in the table and hold only
    // letters, digits and underscores, as googletest demands of parameter names.
    const char* setting;
    SettingValue value;
    // Must be false with the default settings and true after the change; a value equal to the
    // default fails the test early.
    std::function<bool(const Appearance&)> applied;
};

// googletest finds this through argument-dependent lookup and prints the setting name in place of
// the raw bytes of the row.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.setting;
}

// Sends FONT through the setter and getter of a second Appearance and compares with that, so the
// check holds even if the getter returns a different text from the one set.
bool has_font(const std::string& shown) {
    Appearance reference;
    reference.set_event_font(FONT);
    return shown == reference.get_event_font();
}

const Color RED{1, 2, 3};
// The same colour as RED in the form the config takes: a fourth, optional part is left empty.
const ColourTuple RED_SETTING{1, 2, 3, std::nullopt};

// Flags are set to the opposite of their default: show_legend and balloon_on_hover start on and go
// to false, the other flags start off and go to true. The setting draw_point_events_to_right is
// read back through get_draw_period_events_to_right.
const Row rows[] = {
    {"show_legend", false, [](const Appearance& a) { return !a.get_legend_visible(); }},
    {"balloon_on_hover", false, [](const Appearance& a) { return !a.get_balloons_visible(); }},
    {"hide_events_done", true, [](const Appearance& a) { return a.get_hide_events_done(); }},
    {"minor_strip_divider_line_colour", RED_SETTING,
     [](const Appearance& a) { return a.get_minor_strip_divider_line_colour() == RED; }},
    {"major_strip_divider_line_colour", RED_SETTING,
     [](const Appearance& a) { return a.get_major_strip_divider_line_colour() == RED; }},
    {"now_line_colour", RED_SETTING,
     [](const Appearance& a) { return a.get_now_line_colour() == RED; }},
    {"weekend_colour", RED_SETTING,
     [](const Appearance& a) { return a.get_weekend_colour() == RED; }},
    {"bg_colour", RED_SETTING, [](const Appearance& a) { return a.get_bg_colour() == RED; }},
    {"colorize_weekends", true, [](const Appearance& a) { return a.get_colorize_weekends(); }},
    {"draw_point_events_to_right", true,
     [](const Appearance& a) { return a.get_draw_period_events_to_right(); }},
    {"text_below_icon", true, [](const Appearance& a) { return a.get_text_below_icon(); }},
    {"minor_strip_font", FONT,
     [](const Appearance& a) { return has_font(a.get_minor_strip_font()); }},
    {"major_strip_font", FONT,
     [](const Appearance& a) { return has_font(a.get_major_strip_font()); }},
    {"balloon_font", FONT, [](const Appearance& a) { return has_font(a.get_balloon_font()); }},
    {"event_font", FONT, [](const Appearance& a) { return has_font(a.get_event_font()); }},
    {"era_font", FONT, [](const Appearance& a) { return has_font(a.get_era_font()); }},
    {"legend_font", FONT, [](const Appearance& a) { return has_font(a.get_legend_font()); }},
    {"center_event_texts", true, [](const Appearance& a) { return a.get_center_event_texts(); }},
    {"never_show_period_events_as_point_events", true,
     [](const Appearance& a) { return a.get_never_show_period_events_as_point_events(); }},
    {"week_start", std::string("sunday"),
     [](const Appearance& a) { return a.get_week_start() == "sunday"; }},
    {"use_inertial_scrolling", true,
     [](const Appearance& a) { return a.get_use_inertial_scrolling(); }},
    {"fuzzy_icon", std::string("f.png"),
     [](const Appearance& a) { return a.get_fuzzy_icon() == "f.png"; }},
    {"locked_icon", std::string("l.png"),
     [](const Appearance& a) { return a.get_locked_icon() == "l.png"; }},
    {"hyperlink_icon", std::string("h.png"),
     [](const Appearance& a) { return a.get_hyperlink_icon() == "h.png"; }},
    {"vertical_space_between_events", 9,
     [](const Appearance& a) { return a.get_vertical_space_between_events() == 9; }},
    {"skip_s_in_decade_text", true,
     [](const Appearance& a) { return a.get_skip_s_in_decade_text(); }},
    {"display_checkmark_on_events_done", true,
     [](const Appearance& a) { return a.get_display_checkmark_on_events_done(); }},
    {"never_use_time", true, [](const Appearance& a) { return a.get_never_use_time(); }},
    {"legend_pos", 2, [](const Appearance& a) { return a.get_legend_pos() == 2; }},
    {"time_scale_pos", 0, [](const Appearance& a) { return a.get_time_scale_pos() == 0; }},
    {"use_bold_nowline", true, [](const Appearance& a) { return a.get_use_bold_nowline(); }},
    {"milestone_as_circle", true, [](const Appearance& a) { return a.get_milestone_as_circle(); }},
    {"text_to_the_left_of_period_events", true,
     [](const Appearance& a) { return a.get_text_to_the_left_of_period_events(); }},
};

class AppearanceUpdate : public ::testing::TestWithParam<Row> {};

TEST_P(AppearanceUpdate, CopiesTheSettingAndNotifiesOnceForTheChange) {
    Config config(ApplicationArguments("", false, {}));
    Appearance appearance;
    // Comes before the counting starts, since a fresh Appearance may differ from the config
    // defaults and those differences would be counted too.
    update_appearance(config, appearance);
    ASSERT_FALSE(GetParam().applied(appearance)) << "the default already";
    int notifications = 0;
    // The Subscription sits in a named variable to last until the end of the test. It is declared
    // after the counter its callback increments, so it is destroyed first.
    const Subscription counting = appearance.listen_for_any([&notifications] { ++notifications; });
    update_appearance(config, appearance);
    EXPECT_EQ(notifications, 0) << "nothing changed";

    // week_start goes through its own setter, the other settings through the generic one. The
    // string_view makes this a comparison of text; two plain char pointers would compare
    // addresses.
    if (std::string_view(GetParam().setting) == "week_start") {
        config.set_week_start("sunday");
    } else {
        config.set(GetParam().setting, GetParam().value);
    }
    update_appearance(config, appearance);
    EXPECT_TRUE(GetParam().applied(appearance));
    // The count stood at 0 before this update, so 1 means the changed setting was reported once
    // and the unchanged ones not at all.
    EXPECT_EQ(notifications, 1);
}

// The number of rows is part of the suite name, so adding or removing a row calls for a new name
// here.
INSTANTIATE_TEST_SUITE_P(ThirtyThreeSettings, AppearanceUpdate, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& row) {
                             return std::string(row.param.setting);
                         });

}  // namespace
}  // namespace chronark
