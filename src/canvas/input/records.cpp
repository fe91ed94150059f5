/*
 * Keeps the press position fixed while motions replace the current one, and derives the drag
 * rectangle and a debug text from the two.
 */
#include "canvas/input/records.h"

#include <algorithm>
#include <cstdlib>

namespace chronark {

void Cursor::move(std::int64_t x, std::int64_t y) {
    // Must be compared before `pos_` is overwritten. Moving to the same position clears the flag,
    // which is what `reset_move` relies on.
    moved_ = Position{x, y} != pos_;
    pos_ = {x, y};
}

// A press at (10, 40) dragged to (4, 50) gives x 4, y 40, width 6 and height 10.
Rect Cursor::rect() const {
    const auto [x0, y0] = start_;
    const auto [x1, y1] = pos_;
    return Rect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

std::string Cursor::debug_text() const {
    return "Cursor from (" + std::to_string(start_.first) + ", " + std::to_string(start_.second) +
           ") at " + std::to_string(pos_.first) + ", " + std::to_string(pos_.second);
}

}  // namespace chronark
