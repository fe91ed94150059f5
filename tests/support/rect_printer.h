/*
 * Gives googletest a readable text for a Rect in failure messages, with a different name for
 * rectangles that may overlap.
 */
#pragma once

#include "canvas/drawing/rect.h"

#include <ostream>

namespace chronark {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << (rect.is_allowed_to_overlap() ? "FloatingRect(" : "Rect(") << rect.x << ", " << rect.y
         << ", " << rect.width << ", " << rect.height << ")";
}

}  // namespace chronark
