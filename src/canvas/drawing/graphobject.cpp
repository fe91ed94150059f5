/*
 * Moves an object with its whole subtree; children hold canvas positions, not offsets.
 */
#include "canvas/drawing/graphobject.h"

namespace chronark {

void GraphObject::translate(std::int64_t dx, std::int64_t dy) {
    rect_.x += dx;
    rect_.y += dy;
    for (auto& child : childs_) {
        child.translate(dx, dy);
    }
}

}  // namespace chronark
