#pragma once

#include "canvas/data/color.h"

namespace chronark {

inline constexpr double GRAY_FACTOR = 1.2;
inline constexpr double LUMINENCE_FACTOR = 0.8;

// The colour in which progress bars and finished events are shown: a grey made lighter by
// GRAY_FACTOR; any other colour with its lightness set to LUMINENCE_FACTOR times its
// saturation (which can come out darker than the colour itself).
Color get_progress_color(const Color& color);

}  // namespace chronark
