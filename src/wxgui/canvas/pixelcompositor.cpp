/*
 * Draws circles, rectangles and lines by writing pixels straight into the image behind a cairo
 * context, answering false where the toolkit must draw instead. image() finds the target and
 * checks it again after the toolkit was used. Vertical lines are queued and drawn in bands; the
 * other drawing calls and pixel reads draw the queue first, which keeps the order of drawing.
 * Circles whose repetition would change nothing are remembered by centre and skipped until
 * something is drawn near them or the generation moves on. Code that draws through the toolkit has
 * to report it with drawn_near(), forget() or clip_changed().
 */
#include "wxgui/canvas/pixelcompositor.h"

#include <algorithm>
#include <cwchar>
#include <utility>

namespace chronark {
namespace {

// Far beyond any image: coordinates are held within this before they are moved.
constexpr std::int64_t kFar = 1 << 26;
// How far outside the image the centre of a circle whose pixels reach into it may lie.
constexpr int kKnownMargin = kLargestHandRadius + 2;

// Narrows to int without overflow and leaves room to add the image's origin: 1000000000000 becomes
// 67108864.
int within_reach(std::int64_t value) {
    return static_cast<int>(std::clamp(value, -kFar, kFar));
}

// Gives the pixels the colour. The C library fills words of this size with the widest stores
// the processor has, some twice as fast as a loop the compiler vectorises for any processor.
void fill_pixels(std::uint32_t* first, std::size_t count, std::uint32_t colour) {
    // Where wchar_t has two bytes, as on Windows, this stops the build instead of filling half the
    // pixels.
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(colour), count);
}

}  // namespace

// Nothing is read from the context until image() is first called.
PixelCompositor::PixelCompositor(cairo_t* context) : context_(context) {}

// Lines may still be queued, so the image has to exist until this is done.
PixelCompositor::~PixelCompositor() {
    draw_pending_lines();
}

// Gives the image to draw on, or null when the context has no plain one. A null answer is
// remembered too and holds until clip_changed().
const CairoImage* PixelCompositor::image() {
    // Only the toolkit changes how the context draws, so it is asked again only after the
    // toolkit was used.
    if (image_read_ && image_ && toolkit_used_ && !draws_plainly_on(context_, *image_)) {
        // Moved by the toolkit, or told to draw otherwise: the clip is read again as well.
        clip_changed();
    }
    // Has to come after the check above, since clip_changed() sets the flag again through
    // forget().
    toolkit_used_ = false;
    if (!image_read_) {
        image_read_ = true;
        image_ = plain_image_of(context_);
    }
    return image_ ? &*image_ : nullptr;
}

// Moving the generation on makes the remembered circles stop matching at once, without a walk
// through the rows. Queued lines are drawn first.
void PixelCompositor::forget() {
    draw_pending_lines();
    ++generation_;
    toolkit_used_ = true;
}

// Reports drawing by the toolkit around a point in the context's coordinates, so that just the
// circles it may have touched are forgotten. Without an image there is no telling which, and all
// are.
void PixelCompositor::drawn_near(std::int64_t x, std::int64_t y, std::int64_t reach) {
    draw_pending_lines();
    toolkit_used_ = true;
    if (!image_) {
        forget();
        return;
    }
    const std::int64_t r = std::clamp<std::int64_t>(reach, 0, kFar);
    // With x 100, a reach of 5 and an origin of 10, columns 105 to 115 are forgotten.
    unknow(within_reach(x - r) + image_->origin_x, within_reach(y - r) + image_->origin_y,
           within_reach(x + r) + image_->origin_x, within_reach(y + r) + image_->origin_y);
}

// The queued lines belong to the image known so far, so they are drawn before it is dropped.
void PixelCompositor::clip_changed() {
    draw_pending_lines();
    image_read_ = false;
    image_.reset();
    forget();
}

// Finds the slot for a circle centred at these image coordinates, or null when the centre is too
// far outside to be remembered. A row of slots is made when first needed, the margin included, so
// column -kKnownMargin has index 0.
PixelCompositor::Known* PixelCompositor::known_at(int x, int y) {
    if (x < -kKnownMargin || y < -kKnownMargin || x >= image_->width + kKnownMargin ||
        y >= image_->height + kKnownMargin) {
        return nullptr;
    }
    // Circles often follow one another on a row; keeping the last row saves the search in the map.
    if (last_row_ == nullptr || last_row_y_ != y) {
        auto row = known_.find(y);
        if (row == known_.end()) {
            const auto columns = static_cast<std::size_t>(image_->width + 2 * kKnownMargin);
            row = known_.emplace(y, std::vector<Known>(columns)).first;
        }
        last_row_ = &row->second;
        last_row_y_ = y;
    }
    return &(*last_row_)[static_cast<std::size_t>(x + kKnownMargin)];
}

// Forgets the circles that may touch the given pixels, both ends included. The box is widened by
// the farthest reach remembered: with a reach of 5, a change in column 100 clears centres 95 to
// 105.
void PixelCompositor::unknow(int x1, int y1, int x2, int y2) {
    x1 = std::max(x1 - farthest_reach_, -kKnownMargin);
    x2 = std::min(x2 + farthest_reach_, image_->width - 1 + kKnownMargin);
    // upper_bound gives the row after the last affected one, so that the last is still cleared.
    // Rows need no clamping, as just those in the map are visited.
    const auto last = known_.upper_bound(y2 + farthest_reach_);
    for (auto row = known_.lower_bound(y1 - farthest_reach_); row != last; ++row) {
        for (int x = x1; x <= x2; ++x) {
            // Generation 0 stands for nothing known.
            row->second[static_cast<std::size_t>(x + kKnownMargin)].generation = 0;
        }
    }
}

// The bounds are inclusive, hence the added ones in the size. cairo has to be told of pixels
// written behind its back, and circles remembered there may no longer hold.
void PixelCompositor::mark_dirty(int x1, int y1, int x2, int y2) {
    cairo_surface_mark_dirty_rectangle(image_->surface, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    unknow(x1, y1, x2, y2);
}

// Blends the circle from a table of cells, each with its coverage by fill and outline. True means
// that nothing is left to do, which includes a circle outside the clip; false leaves it to the
// toolkit with no pixel of it written.
bool PixelCompositor::circle(std::int64_t x, std::int64_t y, std::int64_t radius,
                             std::optional<std::uint32_t> fill, std::uint32_t outline) {
    draw_pending_lines();
    if (radius < 1 || radius > kLargestHandRadius || image() == nullptr) {
        return false;
    }
    const CairoImage& target = *image_;
    const int cx = within_reach(x) + target.origin_x;
    const int cy = within_reach(y) + target.origin_y;
    const int r = static_cast<int>(radius);
    // The coverage is fetched once a radius and its address kept, so later circles skip the call.
    if (circles_[static_cast<std::size_t>(r)] == nullptr) {
        circles_[static_cast<std::size_t>(r)] = &circle_coverage(r);
    }
    const CircleCoverage& coverage = *circles_[static_cast<std::size_t>(r)];
    if (coverage.cells.empty()) {
        return false;
    }
    // Known only while nothing changed there, the clip included.
    Known* known = known_at(cx, cy);
    if (knows(known, generation_, r, fill, outline)) {
        return true;
    }
    // cairo covers the pixels next to a clip's edge differently: a circle is drawn by hand
    // only where no edge comes near it.
    const int reach = coverage.reach + 1;
    // The upper bounds are exclusive: a coverage reach of 4 around column 20 asks for columns 15
    // to 25, written as 15 and 26.
    const PixelBox area{cx - reach, cy - reach, cx + reach + 1, cy + reach + 1};
    const auto inside = std::find_if(target.clip.begin(), target.clip.end(),
                                     [&](const PixelBox& box) { return box.contains(area); });
    if (inside == target.clip.end()) {
        // Clear of every clip box, the circle is invisible and done; touching one near its edge,
        // it goes to the toolkit.
        return std::none_of(target.clip.begin(), target.clip.end(),
                            [&](const PixelBox& box) { return box.meets(area); });
    }
    cairo_surface_flush(target.surface);
    // Offsets in pixels from the centre, kept for each radius and rebuilt when the stride differs.
    // With 400 bytes to a row, a cell two rows up and three columns right lies at -2 * 100 + 3 =
    // -197.
    CellOffsets& cells = cell_offsets_[static_cast<std::size_t>(r)];
    if (cells.offsets.empty() || cells.stride != target.stride) {
        cells.stride = target.stride;
        cells.offsets.clear();
        const std::ptrdiff_t row =
            target.stride / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t));
        for (const CircleCell& cell : coverage.cells) {
            cells.offsets.push_back(cell.dy * row + cell.dx);
        }
    }
    std::uint32_t* const centre = &target.pixel(cx, cy);
    // The columns changed, and the first and last cells changed: the cells go row by row.
    int left = kLargestHandRadius + 2;
    // Left starts beyond right, so the first changed cell sets both.
    int right = -left;
    std::size_t first_changed = coverage.cells.size();
    std::size_t last_changed = 0;
    // Remembers, cell by cell, the pixel found and the result blended for the last circle of this
    // radius. In the same colours and over the same background, the blending is skipped.
    LastCircle& last = last_circles_[static_cast<std::size_t>(r)];
    const bool same_colours = last.known && last.filled == fill.has_value() &&
                              last.fill == fill.value_or(0) && last.outline == outline;
    // Results blended in other colours are useless, so they are dropped and each cell is computed
    // anew in the loop.
    if (!same_colours) {
        last = {true, fill.has_value(), fill.value_or(0), outline, {}};
        last.cells.resize(coverage.cells.size());
    }
    for (std::size_t i = 0; i < coverage.cells.size(); ++i) {
        std::uint32_t& pixel = centre[cells.offsets[i]];
        auto& [before, after] = last.cells[i];
        if (!same_colours || pixel != before) {
            const CircleCell& cell = coverage.cells[i];
            // The outline is blended over the fill, so the fill has to come first.
            const std::uint32_t filled = fill ? cover(*fill, cell.fill, pixel) : pixel;
            before = pixel;
            after = cover(outline, cell.outline, filled);
        }
        const std::uint32_t value = after;
        // Unchanged pixels are not written, which keeps the dirty area small and shows whether the
        // circle changed anything.
        if (value != pixel) {
            pixel = value;
            const int dx = coverage.cells[i].dx;
            left = std::min(left, dx);
            right = std::max(right, dx);
            first_changed = std::min(first_changed, i);
            last_changed = i;
        }
    }
    // A circle is remembered only when drawing it changed no pixel. Blended edges may change again
    // on a repeat, so one that has just changed pixels cannot be skipped next time; mark_dirty()
    // also clears what was known around it.
    if (first_changed < coverage.cells.size()) {
        mark_dirty(cx + left, cy + coverage.cells[first_changed].dy, cx + right,
                   cy + coverage.cells[last_changed].dy);
    } else if (known != nullptr) {
        *known = {generation_, fill.value_or(0), outline, r, fill.has_value()};
        // unknow() widens its search by this, so a circle with a longer reach would be missed if
        // it were not raised.
        farthest_reach_ = std::max(farthest_reach_, coverage.reach);
    }
    return true;
}

// The stored fill is 0 when there was none, so the flag tells an unfilled circle from one filled
// with colour 0.
bool PixelCompositor::knows(const Known* known, std::uint32_t generation, int radius,
                            std::optional<std::uint32_t> fill, std::uint32_t outline) {
    return known != nullptr && known->generation == generation && known->radius == radius &&
           known->outline == outline && known->filled == fill.has_value() &&
           (!fill || known->fill == *fill);
}

// Lets the toolkit draw the circle through the callback and compares the pixels around it before
// and after. If none changed, the circle is remembered and the callback is skipped next time;
// where no comparison can be made, it is drawn and its surroundings are forgotten.
void PixelCompositor::toolkit_circle(std::int64_t x, std::int64_t y, std::int64_t radius,
                                     std::optional<std::uint32_t> fill, std::uint32_t outline,
                                     std::int64_t reach, const std::function<void()>& draw) {
    draw_pending_lines();
    if (radius < 1 || radius > kLargestHandRadius || reach > kLargestHandRadius + 2 ||
        image() == nullptr) {
        draw();
        drawn_near(x, y, reach);
        return;
    }
    const CairoImage& target = *image_;
    const int cx = within_reach(x) + target.origin_x;
    const int cy = within_reach(y) + target.origin_y;
    const int r = static_cast<int>(radius);
    Known* known = known_at(cx, cy);
    if (known == nullptr) {
        draw();
        drawn_near(x, y, reach);
        return;
    }
    if (knows(known, generation_, r, fill, outline)) {
        return;
    }
    // The pixels within its reach before and after: when none changed, the same circle
    // changes none there again.
    const int reach_pixels = static_cast<int>(reach);
    const int x1 = std::max(cx - reach_pixels, 0);
    const int x2 = std::min(cx + reach_pixels, target.width - 1);
    const int y1 = std::max(cy - reach_pixels, 0);
    const int y2 = std::min(cy + reach_pixels, target.height - 1);
    // A centre outside the image may leave no pixel of it within reach.
    const int last_row = x1 <= x2 ? y2 : y1 - 1;
    // Drawing that cairo still holds back must reach memory before the copy, or it would later
    // count as a change made by this circle.
    cairo_surface_flush(target.surface);
    std::vector<std::uint32_t> before;
    for (int py = y1; py <= last_row; ++py) {
        before.insert(before.end(), &target.pixel(x1, py), &target.pixel(x2, py) + 1);
    }
    draw();
    // Brings the circle just drawn into memory for the comparison.
    cairo_surface_flush(target.surface);
    bool changed = false;
    auto old = before.begin();
    // Stops at the first row that differs; one changed pixel is enough.
    for (int py = y1; py <= last_row && !changed; ++py) {
        changed = !std::equal(&target.pixel(x1, py), &target.pixel(x2, py) + 1, old);
        old += x2 - x1 + 1;
    }
    if (changed) {
        drawn_near(x, y, reach);
        return;
    }
    // No pixel changed, but the callback may have altered the context, so image() has to check it
    // again.
    toolkit_used_ = true;
    *known = {generation_, fill.value_or(0), outline, r, fill.has_value()};
    farthest_reach_ = std::max(farthest_reach_, reach_pixels);
}

// Queued lines are drawn first so that they show in the answer. Nothing is returned for a point
// outside the image or when there is no plain image.
std::optional<std::uint32_t> PixelCompositor::pixel(std::int64_t x, std::int64_t y) {
    draw_pending_lines();
    if (image() == nullptr) {
        return std::nullopt;
    }
    const int px = within_reach(x) + image_->origin_x;
    const int py = within_reach(y) + image_->origin_y;
    if (px < 0 || py < 0 || px >= image_->width || py >= image_->height) {
        return std::nullopt;
    }
    cairo_surface_flush(image_->surface);
    return image_->pixel(px, py);
}

// Gives every pixel of the image the value; the clip is not consulted.
bool PixelCompositor::clear(std::uint32_t value) {
    draw_pending_lines();
    if (image() == nullptr) {
        return false;
    }
    const CairoImage& target = *image_;
    cairo_surface_flush(target.surface);
    // Filled row by row, since the stride may be longer than the pixels of a row.
    for (int y = 0; y < target.height; ++y) {
        fill_pixels(&target.pixel(0, y), static_cast<std::size_t>(target.width), value);
    }
    cairo_surface_mark_dirty(target.surface);
    // Circles may have been remembered anywhere in the image, so the generation moves on instead
    // of clearing slots.
    ++generation_;
    return true;
}

// Answers whether a filled rectangle over the box would hide the whole image, so that clearing it
// first is needless. This holds only when the box covers the image and one clip box contains all
// of it.
bool PixelCompositor::clear_under(const PixelBox& box, bool outlined, std::uint32_t value) {
    draw_pending_lines();
    if (image() == nullptr || box.x2 - box.x1 < 2 || box.y2 - box.y1 < 2) {
        return false;
    }
    const CairoImage& target = *image_;
    const PixelBox whole{0, 0, target.width, target.height};
    const PixelBox moved{box.x1 + target.origin_x, box.y1 + target.origin_y,
                         box.x2 + target.origin_x, box.y2 + target.origin_y};
    const bool unclipped = std::any_of(target.clip.begin(), target.clip.end(),
                                       [&](const PixelBox& clip) { return clip.contains(whole); });
    if (!unclipped || !moved.contains(whole)) {
        return false;
    }
    if (!outlined) {
        // A fill gives every pixel its colour.
        return true;
    }
    // The outline's corners are blended with what lies under them, so those pixels alone must hold
    // the value. For a box equal to a 100 by 50 image these are columns 0 and 99 in rows 0 and 49;
    // corners outside the image are passed over.
    cairo_surface_flush(target.surface);
    for (const int y : {moved.y1, moved.y2 - 1}) {
        for (const int x : {moved.x1, moved.x2 - 1}) {
            if (whole.contains({x, y, x + 1, y + 1})) {
                target.pixel(x, y) = value;
                mark_dirty(x, y, x, y);
            }
        }
    }
    return true;
}

// Without a fill there would be nothing to draw, and false is answered.
bool PixelCompositor::rectangle(const PixelBox& box, std::optional<std::uint32_t> fill) {
    return fill && draw_rectangle(box, fill, std::nullopt, nullptr);
}

bool PixelCompositor::rectangle(const PixelBox& box, std::optional<std::uint32_t> fill,
                                std::uint32_t outline, const RectangleCorners& corners) {
    // The toolkit draws the outline of a thinner one otherwise.
    return box.x2 - box.x1 >= 2 && box.y2 - box.y1 >= 2 &&
           draw_rectangle(box, fill, outline, &corners);
}

// Paints the part of the box inside each clip box. A fill or an outline must be given, and corners
// along with an outline. The box excludes its right column and bottom row.
bool PixelCompositor::draw_rectangle(const PixelBox& box, std::optional<std::uint32_t> fill,
                                     std::optional<std::uint32_t> outline,
                                     const RectangleCorners* corners) {
    draw_pending_lines();
    if (image() == nullptr) {
        return false;
    }
    const CairoImage& target = *image_;
    const PixelBox moved{box.x1 + target.origin_x, box.y1 + target.origin_y,
                         box.x2 + target.origin_x, box.y2 + target.origin_y};
    cairo_surface_flush(target.surface);
    // Starts inside out, so it stays empty if no clip box meets the rectangle and otherwise grows
    // to the area painted.
    PixelBox changed{moved.x2, moved.y2, moved.x1, moved.y1};
    for (const PixelBox& clip : target.clip) {
        if (!clip.meets(moved)) {
            continue;
        }
        const PixelBox part{std::max(moved.x1, clip.x1), std::max(moved.y1, clip.y1),
                            std::min(moved.x2, clip.x2), std::min(moved.y2, clip.y2)};
        // The end column is exclusive; clipping here lets the rows below pass the rectangle's full
        // width.
        const auto span = [&](int y, int from, int to, std::uint32_t colour) {
            from = std::max(from, part.x1);
            to = std::min(to, part.x2);
            if (from < to) {
                fill_pixels(&target.pixel(from, y), static_cast<std::size_t>(to - from), colour);
            }
        };
        // A corner takes the fill and then the outline, each by its coverage there.
        const auto corner = [&](int x, int y, std::size_t which) {
            if (x >= part.x1 && x < part.x2) {
                std::uint32_t& pixel = target.pixel(x, y);
                const std::uint32_t filled =
                    fill ? cover(*fill, corners->fill[which], pixel) : pixel;
                pixel = cover(*outline, corners->outline[which], filled);
            }
        };
        for (int y = part.y1; y < part.y2; ++y) {
            if (!outline) {
                span(y, moved.x1, moved.x2, *fill);
                continue;
            }
            const bool top = y == moved.y1;
            if (top || y == moved.y2 - 1) {
                // Corners are numbered 0 and 1 along the top, 2 and 3 along the bottom. For
                // columns 10 to 14, written 10 and 15, the top row blends 10 and 14 and gives 11
                // to 13 the outline's colour.
                const std::size_t row = top ? 0 : 2;
                corner(moved.x1, y, row);
                span(y, moved.x1 + 1, moved.x2 - 1, *outline);
                corner(moved.x2 - 1, y, row + 1);
                continue;
            }
            span(y, moved.x1, moved.x1 + 1, *outline);
            if (fill) {
                span(y, moved.x1 + 1, moved.x2 - 1, *fill);
            }
            span(y, moved.x2 - 1, moved.x2, *outline);
        }
        changed = {std::min(changed.x1, part.x1), std::min(changed.y1, part.y1),
                   std::max(changed.x2, part.x2), std::max(changed.y2, part.y2)};
    }
    // Wholly clipped away: nothing to report, and nothing left for the toolkit either.
    if (changed.x1 >= changed.x2 || changed.y1 >= changed.y2) {
        return true;
    }
    // A background covers much of the image: forgetting every known circle costs less than
    // finding those under it.
    const std::int64_t area = std::int64_t{changed.x2 - changed.x1} * (changed.y2 - changed.y1);
    // The limit is a quarter of the image: in 400 by 300 pixels, 200 by 150 reaches it exactly.
    // The 64-bit product keeps large images from overflowing.
    if (area * 4 >= std::int64_t{target.width} * target.height) {
        // cairo is told directly, as mark_dirty() would also do the walk that the new generation
        // makes needless.
        cairo_surface_mark_dirty_rectangle(target.surface, changed.x1, changed.y1,
                                           changed.x2 - changed.x1, changed.y2 - changed.y1);
        ++generation_;
    } else {
        mark_dirty(changed.x1, changed.y1, changed.x2 - 1, changed.y2 - 1);
    }
    return true;
}

// Queues a solid line, its ends in either order. The queue is not drawn here, so that many lines
// can be drawn together.
bool PixelCompositor::vertical_line(std::int64_t x, std::int64_t y1, std::int64_t y2,
                                    std::uint32_t colour) {
    return vertical_line_coverage().one_column && keep(x, y1, y2, colour, nullptr);
}

// Queues a line with a coverage for each row, counted from its smaller y: y 10 to 4 needs 7
// entries, the first for row 4. Only the address of the rows is kept, so they must stay unchanged
// until the queue is drawn.
bool PixelCompositor::vertical_line(std::int64_t x, std::int64_t y1, std::int64_t y2,
                                    std::uint32_t colour, const std::vector<std::uint8_t>& rows) {
    const std::int64_t length = y1 < y2 ? y2 - y1 : y1 - y2;
    return length >= 0 && std::cmp_equal(rows.size(), length + 1) &&
           keep(x, y1, y2, colour, rows.data());
}

// Drawn at once, unlike vertical lines, since its pixels already lie side by side in memory.
bool PixelCompositor::horizontal_line(std::int64_t x1, std::int64_t x2, std::int64_t y,
                                      std::uint32_t colour) {
    const LineCoverage& coverage = horizontal_line_coverage();
    draw_pending_lines();
    if (!coverage.one_column || image() == nullptr) {
        return false;
    }
    const CairoImage& target = *image_;
    const int left = within_reach(std::min(x1, x2)) + target.origin_x;
    const int right = within_reach(std::max(x1, x2)) + target.origin_x;
    const int row = within_reach(y) + target.origin_y;
    // Above or below the image nothing shows, so the line counts as drawn.
    if (row < 0 || row >= target.height) {
        return true;
    }
    const auto coverage_at = [&](int x) { return coverage.at(left, right, x); };
    cairo_surface_flush(target.surface);
    // An empty range to begin with; it stays so when the clip hides the line.
    int changed_left = right + 1;
    int changed_right = left - 1;
    for (const PixelBox& box : target.clip) {
        if (row < box.y1 || row >= box.y2) {
            continue;
        }
        const int from = std::max(left, box.x1);
        const int to = std::min(right, box.x2 - 1);
        if (from > to) {
            continue;
        }
        // Its ends are blended, the pixels between take the colour.
        const int inner_from = from == left ? from + 1 : from;
        const int inner_to = to == right ? to - 1 : to;
        const auto blend = [&](int x) {
            std::uint32_t& pixel = target.pixel(x, row);
            pixel = cover(colour, coverage_at(x), pixel);
        };
        // For a line from 10 to 20 clipped after 14, just column 10 is blended and 11 to 14 are
        // filled: the clip's edge is not an end. A line of one pixel is blended here and skipped
        // by the next test.
        if (from < inner_from) {
            blend(from);
        }
        // One pixel that is both is blended once.
        if (to > inner_to && (to != from || from >= inner_from)) {
            blend(to);
        }
        if (inner_from <= inner_to) {
            fill_pixels(&target.pixel(inner_from, row),
                        static_cast<std::size_t>(inner_to - inner_from + 1), colour);
        }
        changed_left = std::min(changed_left, from);
        changed_right = std::max(changed_right, to);
    }
    if (changed_left <= changed_right) {
        mark_dirty(changed_left, row, changed_right, row);
    }
    return true;
}

// Notes the line in image coordinates with its ends in order, for draw_pending_lines(). One in a
// column outside the image is dropped but still counts as drawn.
bool PixelCompositor::keep(std::int64_t x, std::int64_t y1, std::int64_t y2, std::uint32_t colour,
                           const std::uint8_t* rows) {
    if (image() == nullptr) {
        return false;
    }
    const CairoImage& target = *image_;
    const int column = within_reach(x) + target.origin_x;
    if (column >= 0 && column < target.width) {
        pending_.push_back({column, within_reach(std::min(y1, y2)) + target.origin_y,
                            within_reach(std::max(y1, y2)) + target.origin_y, colour, rows});
    }
    return true;
}

// Draws the queue and empties it. It uses the stored image, which is there while lines are queued;
// image() could come back here through clip_changed().
void PixelCompositor::draw_pending_lines() {
    if (pending_.empty()) {
        return;
    }
    // Lines of different columns share no pixel: only the order within a column counts.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Line& a, const Line& b) { return a.column < b.column; });
    // Drawing by cairo that is not in memory yet would otherwise land on top of the lines.
    cairo_surface_flush(image_->surface);
    // Band by band down the image, each line's part in a band drawn with the neighbouring
    // columns': the rows of a band stay in the cache together.
    constexpr int kBandRows = 32;
    const int height = image_->height;
    // 100 rows give bands from 0, 32, 64 and 96. A height of 64 gives a third band without rows,
    // for which nothing is drawn.
    bands_.resize(static_cast<std::size_t>(height / kBandRows + 1));
    for (auto& band : bands_) {
        band.clear();
    }
    // First and last changed row of each line, empty at first and widened band by band.
    changed_rows_.assign(pending_.size(), {height, -1});
    // Entering the lines in sorted order keeps each band sorted by column and, within a column, in
    // the order drawn.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const int top = std::max(pending_[i].top, 0);
        const int bottom = std::min(pending_[i].bottom, height - 1);
        // A line over rows 20 to 70 enters bands 0, 1 and 2; one wholly above or below the image
        // enters none.
        for (int band = top / kBandRows; top <= bottom && band <= bottom / kBandRows; ++band) {
            bands_[static_cast<std::size_t>(band)].push_back(i);
        }
    }
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        const int band_top = static_cast<int>(band) * kBandRows;
        draw_band(bands_[band], band_top, std::min(band_top + kBandRows, height) - 1);
    }
    // Reported once a line after all bands, not once a band, which saves calls to cairo and walks
    // through the known circles.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const auto [top, bottom] = changed_rows_[i];
        if (top <= bottom) {
            mark_dirty(pending_[i].column, top, pending_[i].column, bottom);
        }
    }
    pending_.clear();
}

// Draws the lines' parts between two rows, both included. Columns that solid lines fill from top
// to bottom are gathered into runs and filled at the end; the others are drawn at once, line by
// line.
void PixelCompositor::draw_band(const std::vector<std::size_t>& lines, int band_top,
                                int band_bottom) {
    const LineCoverage& coverage = vertical_line_coverage();
    const CairoImage& target = *image_;
    // A solid line whose rows in the band all lie between its ends and within the clip: each
    // of them simply takes its colour.
    const auto fills_band = [&](const Line& line) {
        const PixelBox column{line.column, band_top, line.column + 1, band_bottom + 1};
        // The comparisons are strict because the end rows are blended: for rows 32 to 63 a line
        // from 31 to 64 qualifies, one starting at 32 does not.
        return line.rows == nullptr && coverage.inner == 0xff && line.top < band_top &&
               line.bottom > band_bottom &&
               std::any_of(target.clip.begin(), target.clip.end(),
                           [&](const PixelBox& box) { return box.contains(column); });
    };
    runs_.clear();
    for (std::size_t first = 0; first < lines.size();) {
        const int column = pending_[lines[first]].column;
        std::size_t end = first;
        bool filled = true;
        for (; end < lines.size() && pending_[lines[end]].column == column; ++end) {
            // A single line that does not fill the band sends its whole column to draw(), where
            // the lines are laid over one another in order.
            filled = filled && fills_band(pending_[lines[end]]);
        }
        if (filled) {
            // The last line of the column gives the colour; neighbouring columns of one
            // colour are filled together, row by row.
            const std::uint32_t colour = pending_[lines[end - 1]].colour;
            if (!runs_.empty() && runs_.back().end == column && runs_.back().colour == colour) {
                ++runs_.back().end;
            } else {
                runs_.push_back({column, column + 1, colour});
            }
        }
        for (std::size_t k = first; k < end; ++k) {
            const Line& line = pending_[lines[k]];
            auto& [changed_top, changed_bottom] = changed_rows_[lines[k]];
            if (filled) {
                // Lines hidden by the last one count as changed too, which at most reports the
                // same rows again.
                changed_top = std::min(changed_top, band_top);
                changed_bottom = std::max(changed_bottom, band_bottom);
            } else {
                draw(line, std::max(line.top, band_top), std::min(line.bottom, band_bottom),
                     changed_top, changed_bottom);
            }
        }
        first = end;
    }
    // The C library's fill costs more than it saves on a few pixels.
    constexpr int kShortRun = 64;
    // Filling after the other columns were drawn is harmless, as no column is in both groups.
    // Going row by row writes neighbouring pixels together.
    for (int row = band_top; row <= band_bottom; ++row) {
        for (const Run& run : runs_) {
            std::uint32_t* const first = &target.pixel(run.begin, row);
            const int length = run.end - run.begin;
            if (length < kShortRun) {
                std::fill_n(first, length, run.colour);
            } else {
                fill_pixels(first, static_cast<std::size_t>(length), run.colour);
            }
        }
    }
}

// Draws the rows from first to last of one line and widens the range of changed rows. The line's
// own ends, not those of the part, go into the coverage, so a line cut by a band or the clip is
// not blended at the cut.
void PixelCompositor::draw(const Line& line, int first, int last, int& changed_top,
                           int& changed_bottom) {
    const LineCoverage& coverage = vertical_line_coverage();
    const CairoImage& target = *image_;
    const int column = line.column;
    const int top = line.top;
    const int bottom = line.bottom;
    const auto coverage_at = [&](int row) { return coverage.at(top, bottom, row); };
    for (const PixelBox& box : target.clip) {
        if (column < box.x1 || column >= box.x2) {
            continue;
        }
        const int from = std::max(first, box.y1);
        const int to = std::min(last, box.y2 - 1);
        if (from > to) {
            continue;
        }
        // Row by row down the column; the pixels between the ends mostly take the colour.
        std::uint32_t* pixel = &target.pixel(column, from);
        // The stride is in bytes, the pointer moves in pixels.
        const std::ptrdiff_t step = target.stride / static_cast<std::ptrdiff_t>(sizeof *pixel);
        if (line.rows == nullptr && coverage.inner == 0xff) {
            // A solid line: its ends are blended, the pixels between simply take the colour,
            // and all of them count as changed.
            int row = from;
            if (row == top) {
                *pixel = cover(line.colour, coverage_at(row), *pixel);
                ++row;
                pixel += step;
            }
            // For a line from 10 to 20 this covers rows 11 to 19. The loop leaves a row over only
            // when the part reaches the line's lower end, which is blended below; a line of one
            // row was blended above and is not blended twice.
            for (const int inner_last = std::min(to, bottom - 1); row <= inner_last;
                 ++row, pixel += step) {
                *pixel = line.colour;
            }
            if (row <= to) {
                *pixel = cover(line.colour, coverage_at(row), *pixel);
            }
            changed_top = std::min(changed_top, from);
            changed_bottom = std::max(changed_bottom, to);
            continue;
        }
        // Each pixel by its coverage: a dashed line leaves the pixels between its dashes.
        for (int row = from; row <= to; ++row, pixel += step) {
            // The rows are counted from the line's top, which may lie above this part or the
            // image.
            const std::uint8_t covered =
                line.rows != nullptr ? line.rows[row - top] : coverage_at(row);
            if (covered != 0) {
                // Read only where blended: the pixels are rarely in the cache.
                *pixel = covered == 0xff ? line.colour : cover(line.colour, covered, *pixel);
                // Rows without coverage do not widen the range at its ends, though gaps between
                // dashes fall inside it.
                changed_top = std::min(changed_top, row);
                changed_bottom = std::max(changed_bottom, row);
            }
        }
    }
}

}  // namespace chronark
