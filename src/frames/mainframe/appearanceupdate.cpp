/*
 * Carries the drawing settings from the stored configuration over to the canvas's appearance. It
 * is a one-way copy: nothing is written back to the config and nothing is remembered between
 * calls, so it has to run again after the settings change. Colours pass through a small
 * conversion, while the other values go over as the config returns them.
 */
#include "frames/mainframe/appearanceupdate.h"

#include "canvas/appearance.h"
#include "config/dotfile.h"

namespace chronark {
namespace {

// Config and canvas each have their own colour type. The parts are filled in by position, so red,
// green and blue must keep this order: a config colour of (255, 0, 0) arrives as 255 red with no
// green or blue.
Color color_of(const ColourTuple& colour) {
    return Color{colour.red, colour.green, colour.blue};
}

}  // namespace

// Each setting has its own line, with no table behind it, so a new drawing setting reaches the
// canvas only when a line for it is added here.
void update_appearance(const Config& config, Appearance& appearance) {
    appearance.set_legend_visible(config.show_legend());
    appearance.set_balloons_visible(config.balloon_on_hover());
    appearance.set_hide_events_done(config.hide_events_done());
    appearance.set_minor_strip_divider_line_colour(
        color_of(config.minor_strip_divider_line_colour()));
    appearance.set_major_strip_divider_line_colour(
        color_of(config.major_strip_divider_line_colour()));
    appearance.set_now_line_colour(color_of(config.now_line_colour()));
    appearance.set_weekend_colour(color_of(config.weekend_colour()));
    appearance.set_bg_colour(color_of(config.bg_colour()));
    appearance.set_colorize_weekends(config.colorize_weekends());
    appearance.set_draw_period_events_to_right(config.draw_point_events_to_right());
    appearance.set_text_below_icon(config.text_below_icon());
    // Fonts go over in the form the config keeps them; no font is built or checked at this point.
    appearance.set_minor_strip_font(config.minor_strip_font());
    appearance.set_major_strip_font(config.major_strip_font());
    appearance.set_balloon_font(config.balloon_font());
    appearance.set_event_font(config.event_font());
    appearance.set_era_font(config.era_font());
    appearance.set_legend_font(config.legend_font());
    appearance.set_center_event_texts(config.center_event_texts());
    appearance.set_never_show_period_events_as_point_events(
        config.never_show_period_events_as_point_events());
    appearance.set_week_start(config.get_week_start());
    appearance.set_use_inertial_scrolling(config.use_inertial_scrolling());
    appearance.set_fuzzy_icon(config.fuzzy_icon());
    appearance.set_locked_icon(config.locked_icon());
    appearance.set_hyperlink_icon(config.hyperlink_icon());
    appearance.set_vertical_space_between_events(config.vertical_space_between_events());
    appearance.set_skip_s_in_decade_text(config.skip_s_in_decade_text());
    appearance.set_display_checkmark_on_events_done(config.display_checkmark_on_events_done());
    appearance.set_never_use_time(config.never_use_time());
    appearance.set_legend_pos(config.legend_pos());
    appearance.set_time_scale_pos(config.time_scale_pos());
    appearance.set_use_bold_nowline(config.use_bold_nowline());
    appearance.set_milestone_as_circle(config.milestone_as_circle());
    appearance.set_text_to_the_left_of_period_events(config.text_to_the_left_of_period_events());
}

}  // namespace chronark
