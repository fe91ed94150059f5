#pragma once

#include "canvas/drawing/surface.h"
#include "wxgui/canvas/cairopixels.h"

#include <wx/pen.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace chronark {

// The toolkit's pen for a pen of the surface.
wxPen pen_of(const Pen& pen);

// How the toolkit covers the column of a dashed vertical line of width 1 and the length,
// drawn downwards or upwards, from the top row down; nothing when it covers anything beside
// the column and the rows of the line.
std::optional<std::vector<std::uint8_t>> dashed_line_rows(int length, bool downwards);
// The same, found once for the run for each of the lengths and directions asked most
// recently, since a canvas draws its dashed lines at its height in every paint; null where
// the toolkit covers more.
std::shared_ptr<const std::vector<std::uint8_t>> remembered_dashed_line_rows(int length,
                                                                             bool downwards);

// Which rectangles the pixel compositor draws with the very pixels the toolkit gives them:
// found once for the run by having both draw rectangles of every small size.
struct PlainRectangles {
    // With a solid pen of width 1, with and without a brush: how it covers their corners.
    std::optional<RectangleCorners> outlined;
    // With a solid brush and no pen.
    bool filled = false;
};
const PlainRectangles& plain_rectangles();

}  // namespace chronark
