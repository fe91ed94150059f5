#include "canvas/drawing/drawers/eventlines.h"

#include <algorithm>

namespace chronark {
namespace {

// The columns a line and its dot can touch on either side of its x.
constexpr std::int64_t kReach = 4;
constexpr std::int64_t kMargin = 8;

}  // namespace

EventLines::EventLines(DrawingSurface& surface, std::int64_t width, std::int64_t height)
    : surface_(surface),
      width_(width),
      height_(height),
      last_at_column_(static_cast<std::size_t>(std::max<std::int64_t>(width, 0) + 2 * kMargin + 1),
                      -1) {}

bool EventLines::repeats(const Line& line, std::int64_t first, std::int64_t last) const {
    const std::int64_t previous = last_at_column_[static_cast<std::size_t>(first + kMargin)];
    if (previous < 0) {
        return false;
    }
    for (std::int64_t column = first; column <= last; ++column) {
        if (last_at_column_[static_cast<std::size_t>(column + kMargin)] != previous) {
            return false;
        }
    }
    const Line& other = drawn_[static_cast<std::size_t>(previous)];
    return other.x == line.x && other.to_y == line.to_y && other.wide == line.wide &&
           other.pen == line.pen && other.brush == line.brush && other.top <= line.top &&
           other.bottom >= line.bottom;
}

void EventLines::draw(std::int64_t x, std::int64_t from_y, std::int64_t to_y, bool wide,
                      const Pen& pen, const Brush& brush) {
    const std::int64_t first = std::max(x - kReach, -kMargin);
    const std::int64_t last = std::min(x + kReach, width_ + kMargin);
    const std::int64_t top =
        std::clamp(std::min(from_y, to_y) - kReach, -kMargin, height_ + kMargin);
    const std::int64_t bottom =
        std::clamp(std::max(from_y, to_y) + kReach, -kMargin, height_ + kMargin);
    if (first > last || x + kReach < 0 || x - kReach > width_ || bottom < 0 || top > height_) {
        return;
    }
    const Line line{x, top, bottom, to_y, wide, pen, brush};
    if (repeats(line, first, last)) {
        return;
    }
    surface_.SetPen(pen);
    surface_.SetBrush(brush);
    if (wide) {
        for (const std::int64_t dx : {-1, 0, 1}) {
            surface_.DrawLine(x + dx, from_y, x + dx, to_y);
        }
    } else {
        surface_.DrawLine(x, from_y, x, to_y);
    }
    surface_.DrawCircle(x, to_y, 2);
    const auto index = static_cast<std::int64_t>(drawn_.size());
    drawn_.push_back(line);
    for (std::int64_t column = first; column <= last; ++column) {
        last_at_column_[static_cast<std::size_t>(column + kMargin)] = index;
    }
}

}  // namespace chronark
