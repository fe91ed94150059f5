#pragma once

#include "canvas/drawing/rect.h"

#include <cstdint>
#include <optional>

namespace chronark {

// Where on a selected event's box the pointer is.
inline constexpr int MOVE_HANDLE = 0;
inline constexpr int LEFT_RESIZE_HANDLE = 1;
inline constexpr int RIGHT_RESIZE_HANDLE = 2;
// Pixels: the reach of the handle zones.
inline constexpr std::int64_t HIT_REGION_PX_WITH = 5;
// Pixels: one step of the vertical scroll offset of the event rows.
inline constexpr int HSCROLL_STEP = 25;

// The handle of the box at pointer x: the move zone around the centre wins over the two
// edge zones; nothing between them.
std::optional<int> handle_at(const Rect& box, std::int64_t x);

// The divider position (percent of the canvas height) after asking for `requested` with
// `current` stored. Normally clamped to 0..100 and truncated; the extended scroll strategy
// steps past either end by 5 when the end is asked for again, and back by 5 otherwise.
double next_divider_position(double current, double requested, bool extended);

}  // namespace chronark
