#pragma once

#include "canvas/data/color.h"

namespace chronark {

// Every channel times the factor, truncated toward zero; a factor outside 0 to 1 leaves the
// colour as it is.
Color darken_color(const Color& color, double factor = 0.7);

// Every channel times the factor, truncated toward zero and capped at 255, black taken as
// (1, 1, 1) so that it can lighten; a factor outside 1 to 255 leaves the colour as it is.
Color lighten_color(const Color& color, double factor = 1.5);

}  // namespace chronark
