/*
 * Checks when Appearance tells its observers about a change, which defaults it starts with and
 * what it does with font texts it can't read. A table of setting cases hides the type of each
 * setting behind std::function, so one loop can drive bool, colour, text and int settings alike.
 * The fixture gives each test a new Appearance and counts its notifications from zero, and the
 * tests compare that count around setter calls.
 */
#include "canvas/appearance.h"

#include "general/font.h"
#include "general/nativefontinfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace chronark {
namespace {

// Sets one setting to a value other than its default, through its setter.
struct SettingCase {
    std::string name;
    std::function<void(Appearance&)> set_other;
    std::function<bool(const Appearance&)> holds_other;
    // Writes back what the getter returns, which yields an equal value whatever the type of the
    // setting.
    std::function<void(Appearance&)> set_current;
};

// Callers name T explicitly, so a literal such as "sunday" becomes a std::string. The lambdas copy
// the member pointers and the other value and receive the Appearance as an argument, so a case
// outlives this call.
template <typename T>
SettingCase setting(std::string name, void (Appearance::*set)(T),
                    const T& (Appearance::*get)() const, T other) {
    return {std::move(name), [=](Appearance& a) { (a.*set)(other); },
            [=](const Appearance& a) { return (a.*get)() == other; },
            [=](Appearance& a) { (a.*set)((a.*get)()); }};
}

std::vector<SettingCase> all_settings() {
    using A = Appearance;
    // The text comes from serialize because a font setter replaces text it can't read with the
    // default, and then set_other would change nothing. Size 20 also differs from the 8 and 12
    // points of the defaults tested below.
    const std::string font = Font{.point_size = 20, .face_name = "Serif"}.serialize();
    const Color c{1, 2, 3};
    // A value here must differ from the setting's default, or its setter notifies nobody:
    // legend_pos goes from 0 to 3, time_scale_pos from 1 to 2.
    return {
        setting<bool>("legend_visible", &A::set_legend_visible, &A::get_legend_visible, false),
        setting<bool>("balloons_visible", &A::set_balloons_visible, &A::get_balloons_visible,
                      false),
        setting<bool>("hide_events_done", &A::set_hide_events_done, &A::get_hide_events_done, true),
        setting<Color>("minor_strip_divider_line_colour", &A::set_minor_strip_divider_line_colour,
                       &A::get_minor_strip_divider_line_colour, c),
        setting<Color>("major_strip_divider_line_colour", &A::set_major_strip_divider_line_colour,
                       &A::get_major_strip_divider_line_colour, c),
        setting<Color>("now_line_colour", &A::set_now_line_colour, &A::get_now_line_colour, c),
        setting<Color>("weekend_colour", &A::set_weekend_colour, &A::get_weekend_colour, c),
        setting<Color>("bg_colour", &A::set_bg_colour, &A::get_bg_colour, c),
        setting<bool>("colorize_weekends", &A::set_colorize_weekends, &A::get_colorize_weekends,
                      true),
        setting<bool>("draw_period_events_to_right", &A::set_draw_period_events_to_right,
                      &A::get_draw_period_events_to_right, true),
        setting<bool>("text_below_icon", &A::set_text_below_icon, &A::get_text_below_icon, true),
        setting<std::string>("minor_strip_font", &A::set_minor_strip_font, &A::get_minor_strip_font,
                             font),
        setting<std::string>("major_strip_font", &A::set_major_strip_font, &A::get_major_strip_font,
                             font),
        setting<std::string>("legend_font", &A::set_legend_font, &A::get_legend_font, font),
        setting<std::string>("balloon_font", &A::set_balloon_font, &A::get_balloon_font, font),
        setting<std::string>("event_font", &A::set_event_font, &A::get_event_font, font),
        setting<std::string>("era_font", &A::set_era_font, &A::get_era_font, font),
        setting<bool>("center_event_texts", &A::set_center_event_texts, &A::get_center_event_texts,
                      true),
        setting<bool>("never_show_period_events_as_point_events",
                      &A::set_never_show_period_events_as_point_events,
                      &A::get_never_show_period_events_as_point_events, true),
        setting<std::string>("week_start", &A::set_week_start, &A::get_week_start, "sunday"),
        setting<bool>("use_inertial_scrolling", &A::set_use_inertial_scrolling,
                      &A::get_use_inertial_scrolling, true),
        setting<std::string>("fuzzy_icon", &A::set_fuzzy_icon, &A::get_fuzzy_icon, "f.png"),
        setting<std::string>("locked_icon", &A::set_locked_icon, &A::get_locked_icon, "l.png"),
        setting<std::string>("hyperlink_icon", &A::set_hyperlink_icon, &A::get_hyperlink_icon,
                             "h.png"),
        setting<int>("vertical_space_between_events", &A::set_vertical_space_between_events,
                     &A::get_vertical_space_between_events, 9),
        setting<bool>("skip_s_in_decade_text", &A::set_skip_s_in_decade_text,
                      &A::get_skip_s_in_decade_text, true),
        setting<bool>("display_checkmark_on_events_done", &A::set_display_checkmark_on_events_done,
                      &A::get_display_checkmark_on_events_done, true),
        setting<bool>("never_use_time", &A::set_never_use_time, &A::get_never_use_time, true),
        setting<int>("legend_pos", &A::set_legend_pos, &A::get_legend_pos, 3),
        setting<int>("time_scale_pos", &A::set_time_scale_pos, &A::get_time_scale_pos, 2),
        setting<bool>("use_bold_nowline", &A::set_use_bold_nowline, &A::get_use_bold_nowline, true),
        setting<bool>("milestone_as_circle", &A::set_milestone_as_circle,
                      &A::get_milestone_as_circle, true),
        setting<bool>("text_to_the_left_of_period_events",
                      &A::set_text_to_the_left_of_period_events,
                      &A::get_text_to_the_left_of_period_events, true),
    };
}

class AppearanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The native font info lives outside the fixture and would carry over between tests, so it
        // is cleared both before and after.
        set_native_font_info(nullptr);
        subscription_ = appearance.listen_for_any([this] { ++notifications; });
    }
    void TearDown() override { set_native_font_info(nullptr); }

    Appearance appearance;
    int notifications = 0;

  private:
    // Declared last and so destroyed first, while the counter that its callback reaches through
    // this still exists.
    Subscription subscription_;
};

TEST_F(AppearanceTest, EveryChangedSettingNotifiesOnceAndAnEqualOneNever) {
    const auto settings = all_settings();
    // Stops the test when the table and the count disagree; a new setting needs a row above and a
    // higher number here.
    ASSERT_EQ(settings.size(), 33U);
    for (const SettingCase& s : settings) {
        SCOPED_TRACE(s.name);
        // One Appearance serves the whole loop and keeps earlier changes, so the counter restarts
        // for each case.
        notifications = 0;
        s.set_current(appearance);
        EXPECT_EQ(notifications, 0);
        s.set_other(appearance);
        EXPECT_EQ(notifications, 1);
        EXPECT_TRUE(s.holds_other(appearance));
        s.set_other(appearance);
        EXPECT_EQ(notifications, 1);
    }
}

TEST_F(AppearanceTest, ObserversGetNoStateChange) {
    // Starts false, so that an observer that isn't called fails the test too. The colour set below
    // differs from the default {200, 0, 0}, which makes the setter notify.
    bool absent = false;
    auto observer = appearance.register_observer([&](const StateChange& change) {
        absent = std::holds_alternative<std::monostate>(change);
    });
    appearance.set_now_line_colour({0, 0, 0});
    EXPECT_TRUE(absent);
}

TEST_F(AppearanceTest, DefaultsAreThoseOfAFreshCanvas) {
    EXPECT_EQ(appearance.get_week_start(), "monday");
    EXPECT_EQ(appearance.get_legend_pos(), 0);
    EXPECT_EQ(appearance.get_time_scale_pos(), 1);
    EXPECT_EQ(appearance.get_vertical_space_between_events(), 5);
    EXPECT_EQ(appearance.get_now_line_colour(), (Color{200, 0, 0}));
    EXPECT_EQ(appearance.get_bg_colour(), (Color{255, 255, 255}));
    EXPECT_TRUE(appearance.get_legend_visible());
    EXPECT_TRUE(appearance.get_balloons_visible());
    EXPECT_FALSE(appearance.get_hide_events_done());
    EXPECT_EQ(appearance.get_hyperlink_icon(), "hyperlink.png");

    const Font small{.point_size = 8};
    const Font bold{.point_size = 12, .weight = FONT_WEIGHT_BOLD};
    // Fonts are compared after parsing, so a default may be stored in another text form as long as
    // it reads back as the same font.
    EXPECT_EQ(deserialize_font(appearance.get_minor_strip_font()), small);
    EXPECT_EQ(deserialize_font(appearance.get_event_font()), small);
    EXPECT_EQ(deserialize_font(appearance.get_major_strip_font()), bold);
}

TEST_F(AppearanceTest, TheSameFontTextAgainDoesNotNotify) {
    const std::string legacy = "10:74:90:90:False:Tahoma:33:(0, 0, 0, 255)";
    appearance.set_balloon_font(legacy);
    EXPECT_EQ(notifications, 1);
    appearance.set_balloon_font(std::string(legacy));
    EXPECT_EQ(notifications, 1);
    // The getter returns the colon-separated text as it was given, without rewriting it in the
    // form that serialize makes.
    EXPECT_EQ(appearance.get_balloon_font(), legacy);
}

TEST_F(AppearanceTest, DamagedFontTextTakesTheSettingsDefault) {
    // Copied, because the getter returns a reference, which would follow later changes.
    const std::string fresh_default = appearance.get_major_strip_font();
    // A lower-case false is enough to make the text unreadable. The default that replaces it is
    // already in place, so nobody is notified.
    appearance.set_major_strip_font("10:74:90:90:false:Tahoma:33:(0, 0, 0, 255)");
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(appearance.get_major_strip_font(), fresh_default);

    appearance.set_major_strip_font("8:74:90:90:False:Tahoma:33:(0, 0, 0, 255)");
    // The unreadable text brings back the default rather than keeping the 8-point font stored just
    // before. Both calls change the value, hence two notifications.
    appearance.set_major_strip_font("nfi|broken");
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(appearance.get_major_strip_font(), fresh_default);
}

}  // namespace
}  // namespace chronark
