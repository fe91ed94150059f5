#pragma once

#include "canvas/drawing/surface.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace chronark {

// Draws the lines from point boxes down to the divider, each ending in a small dot. Stacked
// boxes give many lines in one column; lines of one pen in one column that meet are drawn
// as one, which paints the same pixels: a 1-pixel line covers its pixels fully, so drawing
// it twice changes nothing. A line is held back only while nothing of another colour is
// drawn near it, and every dot is drawn, in order, as it comes. Lines wholly off the surface
// are left out.
class EventLines {
  public:
    EventLines(DrawingSurface& surface, std::int64_t width, std::int64_t height);
    ~EventLines();
    EventLines(const EventLines&) = delete;
    EventLines& operator=(const EventLines&) = delete;

    // A line at x from from_y to to_y with a dot at (x, to_y); wide lines are 3 pixels.
    void draw(std::int64_t x, std::int64_t from_y, std::int64_t to_y, bool wide, const Pen& pen,
              const Brush& brush);
    // Whether a line from from_y to to_y, or its dot, can reach the surface at some x.
    bool reaches_surface(std::int64_t from_y, std::int64_t to_y) const;
    // Draws every line held back.
    void finish();

  private:
    struct Held {
        bool any = false;
        std::int64_t from = 0;
        std::int64_t to = 0;
        Pen pen;
    };
    void add(std::int64_t column, std::int64_t from, std::int64_t to, const Pen& pen);
    void flush(std::int64_t column);
    // Draws what is held near the column in a colour other than the pen's.
    void flush_others(std::int64_t first, std::int64_t last, const Pen& pen);
    void use(const Pen& pen, const Brush& brush);
    Held* held(std::int64_t column);
    // Counts the lines held in the pen, up or down.
    void count(const Pen& pen, int change);

    DrawingSurface& surface_;
    std::int64_t width_;
    std::int64_t height_;
    std::vector<Held> held_;
    std::vector<std::int64_t> held_columns_;
    // How many lines are held in each pen: mostly one or two pens.
    std::vector<std::pair<Pen, int>> held_pens_;
};

}  // namespace chronark
