/*
 * Scales the channels of a colour down or up by one factor, handing the colour back unchanged when
 * the factor is out of range.
 */
#include "canvas/drawing/utils.h"

#include <algorithm>

namespace chronark {
namespace {

int scaled(int channel, double factor) {
    return static_cast<int>(channel * factor);
}

}  // namespace

Color darken_color(const Color& color, double factor) {
    if (factor < 0.0 || factor > 1.0) {
        return color;
    }
    return {scaled(color.r, factor), scaled(color.g, factor), scaled(color.b, factor)};
}

Color lighten_color(const Color& color, double factor) {
    if (factor < 1.0 || factor > 255.0) {
        return color;
    }
    // Zero would stay zero under any factor. From (1, 1, 1), 2 gives (2, 2, 2), while 1.5
    // truncates back to (1, 1, 1).
    const Color base = color == Color{0, 0, 0} ? Color{1, 1, 1} : color;
    return {std::min(scaled(base.r, factor), 255), std::min(scaled(base.g, factor), 255),
            std::min(scaled(base.b, factor), 255)};
}

}  // namespace chronark
