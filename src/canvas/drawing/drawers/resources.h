#pragma once

#include "canvas/drawing/surface.h"

#include <string_view>

namespace chronark {

// The named pens of the drawers: "black-solid" and "gray-dashed". Another name is a
// programming error (std::invalid_argument).
Pen get_pen(std::string_view name);

}  // namespace chronark
