/*
 * Computes the padded union of an event's box and text rectangles, and moves both by one distance
 * so that the union starts at a given y.
 */
#include "canvas/drawing/eventrects.h"

#include <algorithm>

namespace chronark {

Rect EventRects::bounding_rect() const {
    const std::int64_t x = std::min(box_rect.x, text_rect.x);
    const std::int64_t y = std::min(box_rect.y, text_rect.y);
    const std::int64_t right = std::max(box_rect.right(), text_rect.right());
    const std::int64_t bottom = std::max(box_rect.bottom(), text_rect.bottom());
    return Rect(x, y - height_padding, right - x + 1, bottom - y + 1 + 2 * height_padding);
}

void EventRects::set_bounding_y(std::int64_t y) {
    move_y(y - bounding_rect().y);
}

}  // namespace chronark
