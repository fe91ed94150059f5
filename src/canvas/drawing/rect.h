#pragma once

#include <cstdint>

namespace chronark {

struct Point {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

// A whole-pixel rectangle of the canvas with the toolkit's edge rules: the right edge is
// x + width - 1 and the bottom edge y + height - 1. Coordinates are 64-bit so that the
// layout can hold positions far off the canvas; the drawing surface clamps them.
// A rectangle made as a FloatingRect is allowed to overlap others: the layout never moves
// it. The flag is part of the value and survives copies and clones.
class Rect {
  public:
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;

    constexpr Rect() = default;
    constexpr Rect(std::int64_t x_, std::int64_t y_, std::int64_t width_, std::int64_t height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    std::int64_t right() const { return x + width - 1; }
    std::int64_t bottom() const { return y + height - 1; }
    Point top_left() const { return {x, y}; }
    Point top_right() const { return {right(), y}; }
    Point bottom_left() const { return {x, bottom()}; }
    Point bottom_right() const { return {right(), bottom()}; }

    bool contains(std::int64_t px, std::int64_t py) const;
    bool contains(const Rect& other) const;
    // The common part, or an empty rectangle (width and height 0) when there is none.
    Rect intersect(const Rect& other) const;
    bool intersects(const Rect& other) const;

    Rect Clone() const { return *this; }
    // Grows by dx on the left and the right and by dy at the top and the bottom; negative
    // amounts shrink, but a width or height never goes below 0: a side that would, collapses
    // onto the middle.
    Rect CloneInflate(std::int64_t dx, std::int64_t dy) const;
    Rect CloneDeflate(std::int64_t dx, std::int64_t dy) const;

    bool is_allowed_to_overlap() const { return floating_; }

    friend bool operator==(const Rect&, const Rect&) = default;

  protected:
    bool floating_ = false;
};

// A rectangle the layout leaves where it is (milestones, the symbols of short periods).
class FloatingRect : public Rect {
  public:
    constexpr FloatingRect() { floating_ = true; }
    constexpr FloatingRect(std::int64_t x_, std::int64_t y_, std::int64_t width_,
                           std::int64_t height_)
        : Rect(x_, y_, width_, height_) {
        floating_ = true;
    }
    constexpr explicit FloatingRect(const Rect& other) : Rect(other) { floating_ = true; }
};

}  // namespace chronark
