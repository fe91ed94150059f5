#pragma once

#include "canvas/drawing/surface.h"

#include <cstdint>
#include <vector>

namespace chronark {

// Draws the lines from point boxes down to the divider, each ending in a small dot. Many
// stacked boxes give the same line again and again: a line that would only paint over
// pixels an equal, longer line painted last is left out, so that the picture is the same
// whatever the number of rows. Lines that lie wholly off the surface are left out too.
class EventLines {
  public:
    EventLines(DrawingSurface& surface, std::int64_t width, std::int64_t height);

    // A line at x from from_y to to_y with a dot at (x, to_y); wide lines are 3 pixels.
    void draw(std::int64_t x, std::int64_t from_y, std::int64_t to_y, bool wide, const Pen& pen,
              const Brush& brush);

  private:
    struct Line {
        std::int64_t x;
        std::int64_t top;
        std::int64_t bottom;
        std::int64_t to_y;
        bool wide;
        Pen pen;
        Brush brush;
    };
    bool repeats(const Line& line, std::int64_t first, std::int64_t last) const;

    DrawingSurface& surface_;
    std::int64_t width_;
    std::int64_t height_;
    std::vector<Line> drawn_;
    // Per column of the surface (with a margin), the line drawn last that touched it.
    std::vector<std::int64_t> last_at_column_;
};

}  // namespace chronark
