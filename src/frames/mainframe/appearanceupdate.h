#pragma once

namespace chronark {

class Appearance;
class Config;

// Copies the 33 drawing settings into the canvas's appearance; only values that differ
// from the stored ones make it notify (and the canvas redraw). The week start comes from
// `get_week_start`; `draw_point_events_to_right` feeds `draw_period_events_to_right`.
void update_appearance(const Config& config, Appearance& appearance);

}  // namespace chronark
