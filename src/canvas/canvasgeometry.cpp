/*
 * Does the pixel and percentage arithmetic behind the handle zones and the divider, keeping no
 * state.
 */
#include "canvas/canvasgeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace chronark {

std::optional<int> handle_at(const Rect& box, std::int64_t x) {
    const std::int64_t centre = box.x + box.width / 2;
    // A box at x = 100, 40 wide, gives the move handle at 115 to 125 and the resize handles at 96
    // to 104 and 136 to 144.
    if (std::abs(x - centre) <= HIT_REGION_PX_WITH) {
        return MOVE_HANDLE;
    }
    if (std::abs(x - box.x) < HIT_REGION_PX_WITH) {
        return LEFT_RESIZE_HANDLE;
    }
    if (std::abs(x - (box.x + box.width)) < HIT_REGION_PX_WITH) {
        return RIGHT_RESIZE_HANDLE;
    }
    return std::nullopt;
}

double next_divider_position(double current, double requested, bool extended) {
    if (!extended) {
        // NaN would pass through clamp and trunc, so the stored position is kept instead.
        if (std::isnan(requested)) {
            return current;
        }
        return std::trunc(std::clamp(requested, 0.0, 100.0));
    }
    // The order of the tests matters: 100 asked at 100 gives 105, while 50 asked at 105 gives 100.
    if (requested == 100 && current >= 100) {
        return current + 5;
    }
    if (current >= 100) {
        return current - 5;
    }
    if (requested == 0 && current <= 0) {
        return current - 5;
    }
    if (current <= 0) {
        return current + 5;
    }
    return requested;
}

}  // namespace chronark
