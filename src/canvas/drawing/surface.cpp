#include "canvas/drawing/surface.h"

namespace chronark {

GradientStops::GradientStops() : stops_{{{0, 0, 0, 0}, 0.0}, {{0, 0, 0, 0}, 1.0}} {}

void GradientStops::add(const RgbaColour& colour, double position) {
    // Before the first stop that lies farther along; a stop at the very end goes before the
    // closing one, so that the list keeps its two ends.
    for (auto it = stops_.begin() + 1; it != stops_.end(); ++it) {
        if (position < it->position) {
            stops_.insert(it, {colour, position});
            return;
        }
    }
    stops_.insert(stops_.end() - 1, {colour, position});
}

}  // namespace chronark
