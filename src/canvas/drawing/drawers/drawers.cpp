/*
 * Derives the progress colour from an event colour. Greys are scaled directly; other colours go to
 * hue, saturation and lightness, have the lightness replaced, and are turned back into channels.
 */
#include "canvas/drawing/drawers/drawers.h"

#include <algorithm>

namespace chronark {
namespace {

// Each part is a fraction from 0 to 1, the hue included, so a third of the colour circle is 1/3
// and not 120 degrees.
struct Hsl {
    double h;
    double s;
    double l;
};

// For colours that are not grey: the maximum channel is above the minimum.
Hsl to_hsl(const Color& color) {
    const double r = color.r / 255.0;
    const double g = color.g / 255.0;
    const double b = color.b / 255.0;
    const double mn = std::min({r, g, b});
    const double mx = std::max({r, g, b});
    const double d = mx - mn;
    const double l = (mx + mn) / 2.0;
    const double s = l < 0.5 ? d / (mx + mn) : d / (2.0 - mx - mn);
    const double dr = ((mx - r) / 6.0 + d / 2.0) / d;
    const double dg = ((mx - g) / 6.0 + d / 2.0) / d;
    const double db = ((mx - b) / 6.0 + d / 2.0) / d;
    double h = 0.0;
    // Exact comparison of doubles works because mx is a copy of one of these three values.
    if (r == mx) {
        h = db - dg;
    } else if (g == mx) {
        h = 1.0 / 3.0 + dr - db;
    } else {
        h = 2.0 / 3.0 + dg - dr;
    }
    if (h < 0.0) {
        h += 1.0;
    } else if (h > 1.0) {
        h -= 1.0;
    }
    return {h, s, l};
}

double hue_to_channel(double p, double q, double t) {
    // The callers pass the hue shifted by at most a third, so one turn is enough to bring it back
    // into range.
    if (t < 0.0) {
        t += 1.0;
    } else if (t > 1.0) {
        t -= 1.0;
    }
    if (6.0 * t < 1.0) {
        return p + (q - p) * 6.0 * t;
    }
    if (2.0 * t < 1.0) {
        return q;
    }
    if (3.0 * t < 2.0) {
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    }
    return p;
}

// Saturation above 0.
Color from_hsl(const Hsl& hsl) {
    const double q = hsl.l < 0.5 ? hsl.l * (1.0 + hsl.s) : hsl.l + hsl.s - hsl.s * hsl.l;
    const double p = 2.0 * hsl.l - q;
    const auto channel = [&](double t) {
        // The cast cuts off the fraction and does not round.
        return static_cast<int>(255.0 * hue_to_channel(p, q, t));
    };
    return {channel(hsl.h + 1.0 / 3.0), channel(hsl.h), channel(hsl.h - 1.0 / 3.0)};
}

}  // namespace

Color get_progress_color(const Color& color) {
    // Greys must leave here, since to_hsl would divide by a channel difference of zero.
    if (color.r == color.g && color.g == color.b) {
        // 100 becomes 120, while 220 would become 264 and is held at 255.
        const int channel = std::min(static_cast<int>(color.r * GRAY_FACTOR), 255);
        return {channel, channel, channel};
    }
    Hsl hsl = to_hsl(color);
    // The old lightness is dropped. Pure red has saturation 1, so it gets lightness 0.8 and comes
    // out near (255, 153, 153).
    hsl.l = LUMINENCE_FACTOR * hsl.s;
    return from_hsl(hsl);
}

}  // namespace chronark
