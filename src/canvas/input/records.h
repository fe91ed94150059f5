#pragma once

#include "canvas/drawing/rect.h"

#include <cstdint>
#include <string>
#include <utility>

namespace chronark {

// The modifier keys held during a press, a motion or a wheel turn.
struct Keyboard {
    static constexpr int NONE = 0;
    static constexpr int ALT = 1;
    static constexpr int SHIFT = 2;
    static constexpr int CTRL = 4;

    bool ctrl = false;
    bool shift = false;
    bool alt = false;

    // 4 for Ctrl, 2 for Shift and 1 for Alt, summed.
    int keys_combination() const {
        return (ctrl ? CTRL : 0) + (shift ? SHIFT : 0) + (alt ? ALT : 0);
    }
};

// The pointer during one press and drag, in canvas pixels.
class Cursor {
  public:
    using Position = std::pair<std::int64_t, std::int64_t>;

    explicit Cursor(std::int64_t x = 0, std::int64_t y = 0) : start_{x, y}, pos_{x, y} {}

    const Position& start() const { return start_; }
    const Position& pos() const { return pos_; }
    std::int64_t x() const { return pos_.first; }
    std::int64_t y() const { return pos_.second; }
    bool has_moved() const { return moved_; }

    // Moved is whether the position differs from the current one.
    void move(std::int64_t x, std::int64_t y);
    void reset_move() { move(pos_.first, pos_.second); }
    // From the smaller x and y of the two positions, sized by their differences.
    Rect rect() const;
    // "Cursor from (%d, %d) at %d, %d".
    std::string debug_text() const;

  private:
    Position start_;
    Position pos_;
    bool moved_ = false;
};

}  // namespace chronark
