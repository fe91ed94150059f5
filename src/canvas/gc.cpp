/*
 * Provides a substitute for a graphics context on surfaces that have none, built from plain
 * polygons and linear gradient fills. Callers create a GcHolder and draw through it without
 * knowing which kind they got. Paths are collected as lists of whole-pixel points, and a gradient
 * brush is reduced to one or two horizontal fills.
 */
#include "canvas/gc.h"

#include <cmath>
#include <numbers>

namespace chronark {
namespace {

std::int64_t truncated(double value) {
    // Far off coordinates are clamped; a plain cast of such a value is undefined.
    constexpr double kLimit = 1e15;
    // The comparison is negated so that NaN, which fails every comparison, also ends here and
    // never reaches the cast.
    if (!(value > -kLimit)) {
        return static_cast<std::int64_t>(-kLimit);
    }
    if (!(value < kLimit)) {
        return static_cast<std::int64_t>(kLimit);
    }
    return static_cast<std::int64_t>(value);
}

RgbaColour with_alpha(const RgbaColour& colour, int alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

}  // namespace

// Moves the open point list to the finished subpaths. An empty list is not stored, so repeated
// calls add nothing.
void FakePath::finish() {
    if (!current_.empty()) {
        subpaths_.push_back(std::move(current_));
        current_.clear();
    }
}

void FakePath::MoveToPoint(double x, double y) {
    finish();
    current_.push_back({truncated(x), truncated(y)});
}

void FakePath::AddLineToPoint(double x, double y) {
    current_.push_back({truncated(x), truncated(y)});
}

void FakePath::AddArc(double x, double y, double radius, double start_angle, double end_angle,
                      bool) {
    // Makes the sweep positive: from 6 to 0.5 radians, the end becomes about 6.78.
    if (end_angle < start_angle) {
        end_angle += 2 * std::numbers::pi;
    }
    const double step = (end_angle - start_angle) / 10;
    for (int i = 0; i < 10; ++i) {
        const double angle = start_angle + i * step;
        current_.push_back(
            {truncated(x + radius * std::cos(angle)), truncated(y + radius * std::sin(angle))});
    }
    // The last point uses the end angle itself, so rounding in the steps cannot shift it; the arc
    // has eleven points in all.
    current_.push_back(
        {truncated(x + radius * std::cos(end_angle)), truncated(y + radius * std::sin(end_angle))});
}

void FakePath::CloseSubpath() {
    finish();
}

void FakeGC::SetLinearGradientBrush(double, double, double, double, const GradientStops& stops) {
    stops_ = stops;
}

void FakeGC::DrawPath(const GraphicsPath& path) {
    const auto* fake = dynamic_cast<const FakePath*>(&path);
    // Paths of another implementation hold no point lists to read, so they are ignored.
    if (fake == nullptr) {
        return;
    }
    for (const auto& subpath : fake->subpaths()) {
        surface_.DrawPolygon(subpath);
    }
}

void FakeGC::DrawRectangle(double x, double y, double width, double height) {
    surface_.SetPen(transparent_pen());
    if (!stops_ || stops_->count() < 2) {
        return;
    }
    const Rect rect(truncated(x), truncated(y), truncated(width), truncated(height));
    // Only the colour of the second stop is kept; its alpha just helps to choose the direction of
    // the fade.
    const RgbaColour second = stops_->stops()[1].colour;
    const RgbaColour clear = with_alpha(second, 0);
    const RgbaColour opaque = with_alpha(second, 255);
    // Eight stops fade in over the left half and out over the right. Otherwise a second stop with
    // alpha 0 fades in from the left, and any other alpha fades out to the right.
    if (stops_->count() == 8) {
        surface_.GradientFillLinear(left_half_of_rect(rect), clear, opaque,
                                    GradientDirection::east);
        surface_.GradientFillLinear(right_half_of_rect(rect), opaque, clear,
                                    GradientDirection::east);
    } else if (second.a == 0) {
        surface_.GradientFillLinear(rect, clear, opaque, GradientDirection::east);
    } else {
        surface_.GradientFillLinear(rect, opaque, clear, GradientDirection::east);
    }
}

GcHolder::GcHolder(DrawingSurface& surface) : context_(surface.GetGraphicsContext()) {
    if (context_ == nullptr) {
        // The holder owns the substitute, and context_ merely points to it.
        fake_ = std::make_unique<FakeGC>(surface);
        context_ = fake_.get();
    }
}

Rect left_half_of_rect(const Rect& rect) {
    Rect shrunk = rect.CloneDeflate(1, 1);
    shrunk.width /= 2;
    return shrunk;
}

Rect right_half_of_rect(const Rect& rect) {
    Rect shrunk = rect.CloneDeflate(1, 1);
    shrunk.width /= 2;
    // Starts where the left half ends: a shrunk rectangle at x 1 with width 20 gives halves at 1
    // and 11, each 10 wide.
    shrunk.x += shrunk.width;
    return shrunk;
}

}  // namespace chronark
