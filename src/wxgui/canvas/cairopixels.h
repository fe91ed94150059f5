#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace chronark {

// A box of whole pixels, [x1, x2) by [y1, y2), in the pixels of an image.
struct PixelBox {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool contains(const PixelBox& box) const {
        return box.x1 >= x1 && box.x2 <= x2 && box.y1 >= y1 && box.y2 <= y2;
    }
    bool meets(const PixelBox& box) const {
        return box.x1 < x2 && box.x2 > x1 && box.y1 < y2 && box.y2 > y1;
    }
};

// The pixels of the cairo image a context draws on, when what the context does there can be
// done by hand exactly: a 32-bit RGB or ARGB image without device offset or scale, a
// transformation that only moves by whole pixels, the operator OVER, the default
// antialiasing and tolerance, and a clip of whole-pixel rectangles. The image belongs to the
// context.
struct CairoImage {
    cairo_surface_t* surface = nullptr;
    unsigned char* data = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
    // Where the context's (0, 0) lies in the image.
    int origin_x = 0;
    int origin_y = 0;
    // The pixels that may be drawn: the clip within the image.
    std::vector<PixelBox> clip;

    std::uint32_t& pixel(int x, int y) const {
        return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
    }
};

// The image of the context, or nothing when its drawing must be left to cairo.
std::optional<CairoImage> plain_image_of(cairo_t* context);
// Whether the context still moves by the same whole pixels as when the image was taken, and
// still draws as plainly.
bool draws_plainly_on(cairo_t* context, const CairoImage& image);

// The pixel an opaque colour fills with, alpha in the top byte.
constexpr std::uint32_t opaque_pixel(int r, int g, int b) {
    return 0xff000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}

namespace pixel_channels {

// Two channels at once, in bytes 0 and 2 of the word: each times the coverage, divided by
// 255 with cairo's rounding.
inline std::uint32_t times_coverage(std::uint32_t channels, std::uint32_t coverage) {
    const std::uint32_t t = (channels & 0xff00ffu) * coverage + 0x7f007fu;
    return ((t + ((t >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
}

// The two channel sums, each at most 255.
inline std::uint32_t saturated_sum(std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a + b;
    t |= 0x1000100u - ((t >> 8) & 0xff00ffu);
    return t & 0xff00ffu;
}

}  // namespace pixel_channels

// The opaque pixel src laid over dst with the coverage, rounded as cairo's image compositor
// rounds: each channel is src * coverage + dst * (255 - coverage), both products divided by
// 255 on their own, rounding at 127. Inline: lines and circles blend their pixels one by one.
inline std::uint32_t cover(std::uint32_t src, std::uint8_t coverage, std::uint32_t dst) {
    using pixel_channels::saturated_sum;
    using pixel_channels::times_coverage;
    if (coverage == 0xff) {
        return src;
    }
    if (coverage == 0) {
        return dst;
    }
    const std::uint32_t rest = 0xffu - coverage;
    return saturated_sum(times_coverage(src, coverage), times_coverage(dst, rest)) |
           saturated_sum(times_coverage(src >> 8, coverage), times_coverage(dst >> 8, rest)) << 8;
}

// The coverage of one pixel of a circle, relative to its centre: by the fill and by the
// outline of width 1.
struct CircleCell {
    int dx = 0;
    int dy = 0;
    std::uint8_t fill = 0;
    std::uint8_t outline = 0;
};

// The largest radius drawn by hand; larger circles are left to cairo.
constexpr int kLargestHandRadius = 16;

// The pixels a circle of the radius covers, as cairo rasterises the path the toolkit gives
// it (the circle about the pixel's centre) where nothing clips it, row by row from the top;
// each pixel once. Their distance from the centre is at most the reach in x and in y.
struct CircleCoverage {
    std::vector<CircleCell> cells;
    int reach = 0;
};
const CircleCoverage& circle_coverage(int radius);

// The coverage of the corner pixels of a rectangle of whole pixels, at least 2 wide and
// high, as the toolkit draws it with a pen of width 1: by the fill and by the outline, top
// left, top right, bottom left, bottom right. Every other pixel of the outline is covered
// wholly by it, every inner pixel by the fill, and nothing beside the rectangle.
struct RectangleCorners {
    std::array<std::uint8_t, 4> fill{};
    std::array<std::uint8_t, 4> outline{};
};

// The coverage of the pixels of a vertical or horizontal line of width 1 with round caps, as
// the toolkit gives it to cairo, from its first pixel to its last: a line from y1 to y2
// covers |y2 - y1| + 1 pixels of its column, one from x1 to x2 |x2 - x1| + 1 of its row.
struct LineCoverage {
    std::uint8_t only = 0;       // a line of length 0
    std::uint8_t short_end = 0;  // each of the two pixels of a line of length 1
    std::uint8_t end = 0;        // the first and last pixel of a longer line
    std::uint8_t inner = 0;      // the pixels between them
    // False when cairo covers anything beside the column or row; then lines are left to
    // cairo.
    bool one_column = false;

    // The coverage of the pixel at i of a line from its first pixel to its last.
    std::uint8_t at(int first, int last, int i) const {
        if (first == last) {
            return only;
        }
        if (last - first == 1) {
            return short_end;
        }
        return i == first || i == last ? end : inner;
    }
};
const LineCoverage& vertical_line_coverage();
const LineCoverage& horizontal_line_coverage();

}  // namespace chronark
