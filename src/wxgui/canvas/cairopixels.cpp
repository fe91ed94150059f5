/*
 * Decides whether drawing on a cairo context can be done by writing image pixels directly, and
 * supplies the coverage values for doing so. plain_image_of examines the context in full and
 * records image, origin and clip; draws_plainly_on later repeats the checks on state that drawing
 * code may have changed. Coverage is measured rather than calculated: cairo draws sample circles
 * and lines into small alpha images, which are read back pixel by pixel. Each measurement is made
 * on first use and kept until the program ends, so the returned references stay valid.
 */
#include "wxgui/canvas/cairopixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>

namespace chronark {
namespace {

// cairo's own default; another tolerance could flatten arcs differently.
constexpr double kDefaultTolerance = 0.1;
// Translations beyond this are left to cairo, whose coordinates end not far beyond.
constexpr double kFarthestOrigin = 1 << 24;

// NaN and infinities fail, and the bound keeps the later casts and sums within int.
bool whole(double value) {
    return std::isfinite(value) && std::abs(value) <= kFarthestOrigin &&
           value == std::nearbyint(value);
}

// Renders a path in an 8-bit alpha image with cairo's defaults; answers the coverage of the
// image's pixels, row by row.
template <typename Path>
std::vector<std::uint8_t> rasterise(int width, int height, const Path& path) {
    // Stays all zero when cairo fails: a circle then has no cells, and a line has an inner
    // coverage of 0, which makes one_column false.
    std::vector<std::uint8_t> result(static_cast<std::size_t>(width) * height, 0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* context = cairo_create(surface);
    if (cairo_status(context) == CAIRO_STATUS_SUCCESS) {
        cairo_set_source_rgba(context, 0, 0, 0, 1);
        cairo_set_tolerance(context, kDefaultTolerance);
        path(context);
        // Cairo must finish pending drawing before its pixels are read.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        if (data != nullptr) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // Cairo may pad its rows, so the source steps by stride and the result by
                    // width.
                    result[static_cast<std::size_t>(y) * width + x] = data[y * stride + x];
                }
            }
        }
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return result;
}

// The pen of width 1 the toolkit strokes with by default.
void use_thin_round_pen(cairo_t* context) {
    cairo_set_line_width(context, 1);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
}

CircleCoverage make_circle_coverage(int radius) {
    // The centre pixel at (c, c), with room for the outline and its antialiasing.
    const int c = radius + 3;
    // For radius 2, c is 5 and the image 11 by 11. The outline ends 2.5 from the centre at 5.5, so
    // 3 pixels stay free on each side.
    const int size = 2 * c + 1;
    // The toolkit moves paths of odd pen widths by half a pixel, onto the pixels' centres.
    const auto circle = [&](cairo_t* context) {
        cairo_arc(context, c + 0.5, c + 0.5, radius, 0, 2 * M_PI);
        cairo_close_path(context);
    };
    // Fill and outline are measured apart, because each is blended with its own colour and
    // coverage.
    const auto fill = rasterise(size, size, [&](cairo_t* context) {
        circle(context);
        cairo_fill(context);
    });
    const auto outline = rasterise(size, size, [&](cairo_t* context) {
        circle(context);
        use_thin_round_pen(context);
        cairo_stroke(context);
    });
    CircleCoverage coverage;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * size + x;
            if (fill[i] != 0 || outline[i] != 0) {
                coverage.cells.push_back({x - c, y - c, fill[i], outline[i]});
                // Taken from the covered pixels and not from the radius, so that it includes the
                // outer half of the outline.
                coverage.reach = std::max({coverage.reach, std::abs(x - c), std::abs(y - c)});
            }
        }
    }
    return coverage;
}

// A line of the length from 3 pixels in along the middle of a band 5 pixels across, with
// room beyond its ends: down a column, or along a row.
struct LinePixels {
    // The distance between the end points, so the line has length + 1 pixels of its own.
    int length = 0;
    bool horizontal = false;

    // 3 pixels before the line, length + 1 of its own and 3 behind it: for length 4 that is 11,
    // with the line on 3 to 7.
    int across() const { return horizontal ? length + 7 : 5; }
    int down() const { return horizontal ? 5 : length + 7; }
    // The index of the pixel `along` pixels from the line's start, `beside` off its middle.
    std::size_t at(int along, int beside) const {
        const int x = horizontal ? 3 + along : 2 + beside;
        const int y = horizontal ? 2 + beside : 3 + along;
        // For a horizontal line of length 4, at(1, 0) is x 4, y 2, so 2 * 11 + 4 = 26.
        return static_cast<std::size_t>(y) * across() + x;
    }
    std::vector<std::uint8_t> rasterised() const {
        return rasterise(across(), down(), [&](cairo_t* context) {
            use_thin_round_pen(context);
            // The centres of pixel 3 along and pixel 2 across, so that a pen of width 1 fills the
            // middle row or column.
            const double x = horizontal ? 3.5 : 2.5;
            const double y = horizontal ? 2.5 : 3.5;
            cairo_move_to(context, x, y);
            // With length 0 both points coincide, and the round caps still draw a dot.
            cairo_line_to(context, horizontal ? x + length : x, horizontal ? y : y + length);
            cairo_stroke(context);
        });
    }
};

// Whether the line covers exactly its own pixels, as expected from its start on.
bool covers_only_its_pixels(const LinePixels& line, const std::vector<std::uint8_t>& expected) {
    const auto pixels = line.rasterised();
    // Everything but the line's own pixels is expected to be zero, so a trace of antialiasing
    // beside the line or beyond its ends makes the comparison fail.
    std::vector<std::uint8_t> wanted(pixels.size(), 0);
    for (std::size_t along = 0; along < expected.size(); ++along) {
        wanted[line.at(static_cast<int>(along), 0)] = expected[along];
    }
    return pixels == wanted;
}

// Lengths 0 and 1 are measured by themselves, since their caps share or adjoin pixels; length 4
// supplies the end and inner values for all longer lines.
LineCoverage make_line_coverage(bool horizontal) {
    const auto zero = LinePixels{0, horizontal}.rasterised();
    const auto one = LinePixels{1, horizontal}.rasterised();
    const LinePixels four_long{4, horizontal};
    const auto four = four_long.rasterised();
    LineCoverage result;
    result.only = zero[LinePixels{0, horizontal}.at(0, 0)];
    result.short_end = one[LinePixels{1, horizontal}.at(0, 0)];
    result.end = four[four_long.at(0, 0)];
    result.inner = four[four_long.at(1, 0)];
    const auto e = result.end;
    const auto in = result.inner;
    // Confirms that both ends are alike, that inner pixels are covered wholly and that nothing
    // spills over. Length 2 was not used for measuring, so it tests whether the values from length
    // 4 carry over to another length.
    result.one_column =
        in == 0xff && covers_only_its_pixels({0, horizontal}, {result.only}) &&
        covers_only_its_pixels({1, horizontal}, {result.short_end, result.short_end}) &&
        covers_only_its_pixels(four_long, {e, in, in, in, e}) &&
        covers_only_its_pixels({2, horizontal}, {e, in, e});
    return result;
}

}  // namespace

// Takes no reference to the surface, so the result must not be used after the surface is gone.
std::optional<CairoImage> plain_image_of(cairo_t* context) {
    if (context == nullptr || cairo_status(context) != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    cairo_surface_t* surface = cairo_get_target(context);
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        return std::nullopt;
    }
    // Both formats hold a pixel in a 32-bit word, which CairoImage::pixel relies on.
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) {
        return std::nullopt;
    }
    double offset_x = 0;
    double offset_y = 0;
    cairo_surface_get_device_offset(surface, &offset_x, &offset_y);
    double scale_x = 1;
    double scale_y = 1;
    cairo_surface_get_device_scale(surface, &scale_x, &scale_y);
    if (offset_x != 0 || offset_y != 0 || scale_x != 1 || scale_y != 1) {
        return std::nullopt;
    }
    CairoImage image;
    image.surface = surface;
    image.data = cairo_image_surface_get_data(surface);
    image.stride = cairo_image_surface_get_stride(surface);
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    if (image.data == nullptr || !whole(matrix.x0) || !whole(matrix.y0)) {
        return std::nullopt;
    }
    // Set before draws_plainly_on is called, which compares the matrix with them.
    image.origin_x = static_cast<int>(matrix.x0);
    image.origin_y = static_cast<int>(matrix.y0);
    if (!draws_plainly_on(context, image)) {
        return std::nullopt;
    }
    cairo_rectangle_list_t* rectangles = cairo_copy_clip_rectangle_list(context);
    // Cairo reports an error status when the clip cannot be given as rectangles. The list has to
    // be destroyed even then, so failures go through this flag instead of returning at once.
    bool usable = rectangles->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; usable && i < rectangles->num_rectangles; ++i) {
        const cairo_rectangle_t& r = rectangles->rectangles[i];
        usable = whole(r.x) && whole(r.y) && whole(r.width) && whole(r.height);
        if (!usable) {
            break;
        }
        // The list is in the context's coordinates.
        const PixelBox box{
            std::max(static_cast<int>(r.x) + image.origin_x, 0),
            std::max(static_cast<int>(r.y) + image.origin_y, 0),
            std::min(static_cast<int>(r.x + r.width) + image.origin_x, image.width),
            std::min(static_cast<int>(r.y + r.height) + image.origin_y, image.height)};
        // With origin 10 and an image 100 wide, a rectangle at x -20 of width 50 becomes 0 to 40.
        // One wholly outside the image comes out empty or reversed and is dropped; if none
        // remains, the image is still returned, with an empty clip.
        if (box.x1 < box.x2 && box.y1 < box.y2) {
            image.clip.push_back(box);
        }
    }
    cairo_rectangle_list_destroy(rectangles);
    if (!usable) {
        return std::nullopt;
    }
    return image;
}

// The clip is not compared, so image.clip is out of date once the context's clip changes. Exact
// comparison of the doubles is right here, as the origin was taken from whole values.
bool draws_plainly_on(cairo_t* context, const CairoImage& image) {
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    return matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 && matrix.yx == 0 &&
           matrix.x0 == image.origin_x && matrix.y0 == image.origin_y &&
           cairo_get_operator(context) == CAIRO_OPERATOR_OVER &&
           cairo_get_antialias(context) == CAIRO_ANTIALIAS_DEFAULT &&
           cairo_get_tolerance(context) == kDefaultTolerance &&
           cairo_get_target(context) == image.surface;
}

const CircleCoverage& circle_coverage(int radius) {
    static std::array<std::unique_ptr<CircleCoverage>, kLargestHandRadius + 1> circles;
    static std::mutex mutex;
    // Held while measuring too, so that two threads cannot fill the same entry.
    const std::lock_guard lock(mutex);
    // A radius above kLargestHandRadius throws std::out_of_range, and so does a negative one,
    // which the cast turns into a huge index.
    auto& known = circles.at(static_cast<std::size_t>(radius));
    if (!known) {
        known = std::make_unique<CircleCoverage>(make_circle_coverage(radius));
    }
    // Still valid after the lock is released, because a filled entry is never replaced or changed.
    return *known;
}

const LineCoverage& vertical_line_coverage() {
    // The language initialises a local static once, even with several threads, so no mutex is
    // needed.
    static const LineCoverage coverage = make_line_coverage(false);
    return coverage;
}

const LineCoverage& horizontal_line_coverage() {
    static const LineCoverage coverage = make_line_coverage(true);
    return coverage;
}

}  // namespace chronark
