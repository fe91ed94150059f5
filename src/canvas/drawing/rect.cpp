/*
 * Implements hit tests, intersection and resizing for whole-pixel rectangles whose right and
 * bottom edges are inclusive. Results start as copies of the rectangle itself, so they keep its
 * floating flag.
 */
#include "canvas/drawing/rect.h"

#include <algorithm>

namespace chronark {
namespace {

// Halves toward minus infinity, like every halving of pixel sizes.
std::int64_t half_floor(std::int64_t value) {
    // Plain division would cut toward zero: 5 gives 2, but -5 gives -((5 + 1) / 2) = -3.
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

// The toolkit's rule for one axis: grow by d on both sides, never below a size of 0.
void inflate_axis(std::int64_t& position, std::int64_t& size, std::int64_t d) {
    // Size 5 with d -3 would lose 6, so the position moves by 2 and the size becomes 0.
    if (-2 * d > size) {
        position += half_floor(size);
        size = 0;
    } else {
        position -= d;
        size += 2 * d;
    }
}

}  // namespace

bool Rect::contains(std::int64_t px, std::int64_t py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
}

bool Rect::contains(const Rect& other) const {
    return contains(other.x, other.y) && contains(other.right(), other.bottom());
}

Rect Rect::intersect(const Rect& other) const {
    Rect result = *this;
    result.x = std::max(x, other.x);
    result.y = std::max(y, other.y);
    const std::int64_t r = std::min(right(), other.right());
    const std::int64_t b = std::min(bottom(), other.bottom());
    // The + 1 belongs to the inclusive edges: columns 0 to 9 and 9 to 13 share column 9, a width
    // of 1.
    result.width = r - result.x + 1;
    result.height = b - result.y + 1;
    // Both sizes are cleared together, which lets intersects test the width alone.
    if (result.width <= 0 || result.height <= 0) {
        result.width = 0;
        result.height = 0;
    }
    return result;
}

bool Rect::intersects(const Rect& other) const {
    return intersect(other).width != 0;
}

Rect Rect::CloneInflate(std::int64_t dx, std::int64_t dy) const {
    Rect result = *this;
    inflate_axis(result.x, result.width, dx);
    inflate_axis(result.y, result.height, dy);
    return result;
}

Rect Rect::CloneDeflate(std::int64_t dx, std::int64_t dy) const {
    return CloneInflate(-dx, -dy);
}

}  // namespace chronark
