#pragma once

#include "wxgui/canvas/cairopixels.h"

#include <cairo.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace chronark {

// Draws small circles, vertical and horizontal lines of width 1 and rectangles of whole
// pixels in opaque colours straight into the pixels of the cairo image a context draws on,
// giving every pixel the very value cairo would give it; what it cannot draw so, it answers
// false for, and the caller draws it with the toolkit. The canvas draws such dots by the ten
// thousand at the same few places: a circle that changed nothing where it was drawn changes
// nothing there again until
// something else is drawn near it, so it is then skipped. Whatever is drawn on the context
// by other means must be announced with drawn_near() or forget(), a change of its clip with
// clip_changed(), and before it is: the lines are kept back until then (or until
// draw_pending_lines()), and drawn column by column, for the pixels of neighbouring columns
// lie together in memory.
// The context must outlive the compositor.
class PixelCompositor {
  public:
    explicit PixelCompositor(cairo_t* context);
    // Draws the lines still kept back.
    ~PixelCompositor();
    PixelCompositor(const PixelCompositor&) = delete;
    PixelCompositor& operator=(const PixelCompositor&) = delete;

    // A circle about (x, y) in the context's coordinates, filled with fill unless it is
    // nothing, then outlined by a pen of width 1 in outline: colours as opaque_pixel gives.
    bool circle(std::int64_t x, std::int64_t y, std::int64_t radius,
                std::optional<std::uint32_t> fill, std::uint32_t outline);
    // A circle as circle() takes it that circle() refused, drawn by the toolkit through
    // draw: left out where the same circle changed nothing the last time and nothing was
    // drawn near it since. Reach is how far its pixels lie from (x, y) at most.
    void toolkit_circle(std::int64_t x, std::int64_t y, std::int64_t radius,
                        std::optional<std::uint32_t> fill, std::uint32_t outline,
                        std::int64_t reach, const std::function<void()>& draw);
    // A line of width 1 with round caps from (x, y1) to (x, y2).
    bool vertical_line(std::int64_t x, std::int64_t y1, std::int64_t y2, std::uint32_t colour);
    // A line from (x, y1) to (x, y2) that covers the pixels of its column from the top down
    // as rows says, one coverage a row (|y2 - y1| + 1 of them): rows must outlive the
    // compositor.
    bool vertical_line(std::int64_t x, std::int64_t y1, std::int64_t y2, std::uint32_t colour,
                       const std::vector<std::uint8_t>& rows);

    // A line of width 1 with round caps from (x1, y) to (x2, y), drawn at once.
    bool horizontal_line(std::int64_t x1, std::int64_t x2, std::int64_t y, std::uint32_t colour);

    // A rectangle of whole pixels in the context's coordinates, filled with fill unless it
    // is nothing; with an outline, its outermost pixels take that, its corners covered as
    // corners says, and it must be at least 2 pixels wide and high. Colours as opaque_pixel
    // gives.
    bool rectangle(const PixelBox& box, std::optional<std::uint32_t> fill);
    bool rectangle(const PixelBox& box, std::optional<std::uint32_t> fill, std::uint32_t outline,
                   const RectangleCorners& corners);

    // The pixel of the image at (x, y) in the context's coordinates; nothing outside it.
    std::optional<std::uint32_t> pixel(std::int64_t x, std::int64_t y);
    // Gives every pixel of the image the value, whatever the clip, as a new image holds it.
    bool clear(std::uint32_t value);
    // Before a filled rectangle is drawn by rectangle() over an image whose pixels may hold
    // anything: gives the value to every pixel that the rectangle leaves blended with what
    // lay there. Only its corners, when it takes in the whole image and nothing clips it;
    // else false, and nothing is changed.
    bool clear_under(const PixelBox& box, bool outlined, std::uint32_t value);

    // Draws the lines kept back; the image holds every line given before.
    void draw_pending_lines();
    void forget();
    // Something was drawn by other means within the reach of (x, y) in the context's
    // coordinates.
    void drawn_near(std::int64_t x, std::int64_t y, std::int64_t reach);
    void clip_changed();

  private:
    bool draw_rectangle(const PixelBox& box, std::optional<std::uint32_t> fill,
                        std::optional<std::uint32_t> outline, const RectangleCorners* corners);

    // A circle that changed nothing where it was drawn, while its generation is current.
    struct Known {
        std::uint32_t generation = 0;
        std::uint32_t fill = 0;
        std::uint32_t outline = 0;
        int radius = 0;
        bool filled = false;
    };

    // A line within the image's columns, from its top row to its bottom row.
    struct Line {
        int column = 0;
        int top = 0;
        int bottom = 0;
        std::uint32_t colour = 0;
        // The coverage of each row from the top, or nothing for a solid line.
        const std::uint8_t* rows = nullptr;
    };
    bool keep(std::int64_t x, std::int64_t y1, std::int64_t y2, std::uint32_t colour,
              const std::uint8_t* rows);

    // Neighbouring columns of a band whose pixels all take one colour, from begin to end.
    struct Run {
        int begin = 0;
        int end = 0;
        std::uint32_t colour = 0;
    };

    const CairoImage* image();
    // The kept lines of a band from its top row to its bottom row: the columns whose lines
    // only give their rows a colour row by row, the others line by line.
    void draw_band(const std::vector<std::size_t>& lines, int band_top, int band_bottom);
    // The rows of the line from first to last (both within it) that its pixels lie in, and
    // the rows it changed among them, widened to take them in.
    void draw(const Line& line, int first, int last, int& changed_top, int& changed_bottom);
    Known* known_at(int x, int y);
    static bool knows(const Known* known, std::uint32_t generation, int radius,
                      std::optional<std::uint32_t> fill, std::uint32_t outline);
    // Nothing known any more of the circles whose pixels may lie in the box.
    void unknow(int x1, int y1, int x2, int y2);
    void mark_dirty(int x1, int y1, int x2, int y2);

    cairo_t* context_;
    std::optional<CairoImage> image_;
    bool image_read_ = false;
    std::uint32_t generation_ = 1;
    // The known circles by row and column of their centres, for the rows circles were drawn in.
    std::map<int, std::vector<Known>> known_;
    std::vector<Known>* last_row_ = nullptr;
    int last_row_y_ = 0;
    int farthest_reach_ = 0;
    bool toolkit_used_ = true;
    std::array<const CircleCoverage*, kLargestHandRadius + 1> circles_{};
    // Where the pixels of a circle of each radius lie in the image from its centre's, in the
    // image's rows of the stride they were found for.
    struct CellOffsets {
        int stride = 0;
        std::vector<std::ptrdiff_t> offsets;
    };
    std::array<CellOffsets, kLargestHandRadius + 1> cell_offsets_{};
    // What each pixel of the last circle of a radius was before and became: the canvas's
    // dots mostly fall on the same few colours, the blending of each pixel is then known.
    struct LastCircle {
        bool known = false;
        bool filled = false;
        std::uint32_t fill = 0;
        std::uint32_t outline = 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> cells;
    };
    std::array<LastCircle, kLargestHandRadius + 1> last_circles_{};
    std::vector<Line> pending_;
    // For drawing the kept lines band by band: the lines in each band, and the rows each
    // changed.
    std::vector<std::vector<std::size_t>> bands_;
    std::vector<std::pair<int, int>> changed_rows_;
    std::vector<Run> runs_;
};

}  // namespace chronark
