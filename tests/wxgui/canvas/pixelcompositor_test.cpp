/*
 * Compares drawing by hand, straight into the pixels of a cairo image, with the toolkit's drawing
 * of the same calls, byte for byte. Most tests send the same steps to two bitmaps, through a
 * WxDcSurface with PixelWrites::direct and one with PixelWrites::toolkit_only, and compare the raw
 * bytes afterwards. The steps come from a seeded random script, a generated document or a table of
 * rectangles; another table checks first drawings on a reused bitmap against a new one. Each
 * surface lives in an inner scope that ends before the bytes are compared. The last tests put
 * PixelCompositor on bare cairo contexts to see which ones it declines.
 */
#include "wxgui/canvas/pixelcompositor.h"

#include "canvas/appearance.h"
#include "canvas/backgrounddrawers/defaultbgdrawer.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/drawing/viewproperties.h"
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "dataimport/chronarkxml.h"
#include "utils/temporaryfolder.h"
#include "wxgui/canvas/dcsurface.h"
#include "wxgui/canvas/toolkitprobes.h"
#include "wxgui/canvas/wxtextmeasurer.h"
#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>

namespace chronark {
namespace {

// The cast is unchecked and holds only where wxWidgets draws through cairo, as it does on GTK. The
// context stays the property of the device context, so callers must not destroy it.
cairo_t* cairo_of(wxMemoryDC& dc) {
    return static_cast<cairo_t*>(dc.GetGraphicsContext()->GetNativeContext());
}

// Every byte of the image the device context draws on.
std::vector<unsigned char> bytes_of(wxMemoryDC& dc) {
    cairo_surface_t* image = cairo_get_target(cairo_of(dc));
    // Cairo may hold drawing back; the flush brings it into the memory read below.
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    // Counting by stride takes in any padding at the end of the rows. Both factors are widened
    // first, so the product is not computed in int.
    const auto size = static_cast<std::size_t>(cairo_image_surface_get_stride(image)) *
                      static_cast<std::size_t>(cairo_image_surface_get_height(image));
    // A copy, so bytes taken before a drawing stay as they were and can be compared with those
    // after it.
    return {data, data + size};
}

// Where two images first differ, for the failure message; empty when they are the same.
std::string first_difference(const std::vector<unsigned char>& a,
                             const std::vector<unsigned char>& b, int stride,
                             const char* a_name = "by hand",
                             const char* b_name = "by the toolkit") {
    // The loop below indexes b by the size of a, so unequal sizes must leave here.
    if (a.size() != b.size()) {
        return "sizes differ";
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            std::ostringstream text;
            // With a stride of 160, index 335 is byte 3 of pixel (3, 2): 335 / 160 is row 2, the
            // remainder 15 is / 4 column 3, and 335 % 4 is 3.
            text << "byte " << i % 4 << " of pixel (" << i % stride / 4 << ", " << i / stride
                 << "): " << int{a[i]} << " " << a_name << ", " << int{b[i]} << " " << b_name;
            return text.str();
        }
    }
    return {};
}

enum class Background { white, black, noise };

// Paints the background into the image itself: noise reaches every byte, the unused one of
// an RGB image included.
void paint_background(wxMemoryDC& dc, Background background, unsigned seed) {
    cairo_surface_t* image = cairo_get_target(cairo_of(dc));
    // Writing to the memory behind cairo's back needs a flush before and a mark_dirty after;
    // without them cairo could overwrite the pixels or go on using a stale copy.
    cairo_surface_flush(image);
    const bool alpha = cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32;
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // The noise depends only on the seed and the size, so two images painted with the same seed
    // start out equal.
    std::mt19937 random(seed);
    for (int y = 0; y < cairo_image_surface_get_height(image); ++y) {
        // Rows are found by the stride, which may be more than four bytes times the width. Each
        // pixel is one 32-bit word with the alpha, or the unused byte, on top.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < cairo_image_surface_get_width(image); ++x) {
            std::uint32_t value = background == Background::white ? 0xffffffffu : 0xff000000u;
            if (background == Background::noise) {
                value = random();
                if (alpha) {
                    // Premultiplied: no channel above the alpha.
                    const std::uint32_t a = value >> 24;
                    // For 0x80ff4000 the alpha is 128, so red becomes 255 * 128 / 255 = 128, green
                    // 64 * 128 / 255 = 32 and blue 0, which gives 0x80802000. The products and
                    // quotients are taken before the shifts.
                    value = a << 24 | (value >> 16 & 0xff) * a / 255 << 16 |
                            (value >> 8 & 0xff) * a / 255 << 8 | (value & 0xff) * a / 255;
                }
            }
            row[x] = value;
        }
    }
    cairo_surface_mark_dirty(image);
}

// Two images of the size with the same background: one drawn on by hand where it can be,
// one by the toolkit alone.
struct TwinImages {
    TwinImages(int width, int height, int depth, Background background, unsigned seed)
        : by_hand_bitmap(width, height, depth),
          toolkit_bitmap(width, height, depth),
          by_hand_dc(by_hand_bitmap),
          toolkit_dc(toolkit_bitmap) {
        // Both calls must get the same background and seed, or the images would differ before
        // anything is drawn.
        paint_background(by_hand_dc, background, seed);
        paint_background(toolkit_dc, background, seed);
    }
    // Where they first differ; empty when they are the same.
    std::string difference() {
        // The two bitmaps have the same size and depth, so the stride of one serves for both.
        const int stride = cairo_image_surface_get_stride(cairo_get_target(cairo_of(by_hand_dc)));
        return first_difference(bytes_of(by_hand_dc), bytes_of(toolkit_dc), stride);
    }

    // The bitmaps stand before the device contexts that draw on them, so they are made first and
    // destroyed last.
    wxBitmap by_hand_bitmap;
    wxBitmap toolkit_bitmap;
    wxMemoryDC by_hand_dc;
    wxMemoryDC toolkit_dc;
};

using Step = std::function<void(DrawingSurface&)>;

// A random sequence of what the canvas draws: dots and lines, most of them at a few places,
// in a few colours and over the edges, among pens and brushes the toolkit must draw with,
// boxes, clips and moves of the graphics context.
std::vector<Step> random_script(unsigned seed, int width, int height, int steps) {
    // The random numbers are used up while the script is built, not while it runs, so both
    // surfaces are given exactly the same steps.
    std::mt19937 random(seed);
    // Gives 0 to n - 1; n must be above zero. The lists below are indexed with their lengths
    // written out, as in pick(5) for the colours, so a change to a list must change those numbers
    // too.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::vector<Color> colours = {
        {0, 0, 0}, {255, 0, 0}, {200, 0, 0}, {255, 255, 255}, {17, 130, 250}};
    // Few places, so that shapes fall on one another again and again, with some on the first and
    // last columns and some just outside the image.
    const std::vector<std::int64_t> xs = {
        0, 1, 2, width / 2, width / 2 + 1, width / 2 + 3, width - 1, width - 2, -2, width + 1};
    const std::vector<std::int64_t> ys = {height / 2, height / 2 + 1, height / 2 - 1, 0,
                                          -1,         height - 1,     height + 2};
    // One time in four anywhere in the image, otherwise one of the listed places.
    const auto x_of = [&]() -> std::int64_t { return pick(4) == 0 ? pick(width) : xs[pick(10)]; };
    const auto y_of = [&]() -> std::int64_t { return pick(4) == 0 ? pick(height) : ys[pick(7)]; };
    std::vector<Step> script;
    for (int i = 0; i < steps; ++i) {
        const int what = pick(100);
        // The limits add up, so each kind's share is the difference from the one before: 8 in 100
        // pens, 6 brushes, 52 circles, 14 horizontal and 12 vertical lines, 2 slanted ones, 3
        // boxes, 2 clips and 1 move. In 3000 steps that is about 1560 circles and 30 moves.
        if (what < 8) {
            const Color colour = colours[pick(5)];
            const int kind = pick(10);
            // Of ten kinds, 0 is two pixels wide, 1 is dashed and 2 is transparent; the other
            // seven are solid and one pixel wide.
            Pen pen = solid_pen(colour, kind == 0 ? 2 : 1);
            pen.style = kind == 1 ? PenStyle::dashed : PenStyle::solid;
            if (kind == 2) {
                pen = transparent_pen();
            }
            // The steps run after this function has returned, so here and below they capture by
            // value.
            script.emplace_back([pen](DrawingSurface& s) { s.SetPen(pen); });
        } else if (what < 14) {
            const Brush brush = pick(4) == 0 ? transparent_brush() : solid_brush(colours[pick(5)]);
            script.emplace_back([brush](DrawingSurface& s) { s.SetBrush(brush); });
        } else if (what < 66) {
            // Half of the circles have radius 2; the rest include a radius of zero.
            const std::int64_t radii[] = {2, 2, 2, 2, 1, 3, 0, 5};
            const std::int64_t x = x_of();
            const std::int64_t y = y_of();
            const std::int64_t r = radii[pick(8)];
            script.emplace_back([=](DrawingSurface& s) { s.DrawCircle(x, y, r); });
        } else if (what < 80) {
            std::int64_t x1 = pick(width + 20) - 10;
            // One time in three the second end is x1 - 1, x1 or x1 + 1, which gives lines of no
            // length and the shortest ones in both directions. Otherwise it lies between -10 and
            // width + 9.
            const std::int64_t x2 = pick(3) == 0 ? x1 + pick(3) - 1 : pick(width + 20) - 10;
            if (pick(10) == 0) {
                // Set after x2 was derived, so the other end stays near the image while the line
                // starts far outside it.
                x1 = -1'000'000'000;
            }
            const std::int64_t y = y_of();
            script.emplace_back([=](DrawingSurface& s) { s.DrawLine(x1, y, x2, y); });
        } else if (what < 92) {
            const std::int64_t x = x_of();
            std::int64_t y1 = pick(height + 20) - 10;
            std::int64_t y2 = pick(3) == 0 ? y1 + pick(3) - 1 : pick(height + 20) - 10;
            if (pick(10) == 0) {
                y1 = -1'000'000'000;
            }
            script.emplace_back([=](DrawingSurface& s) { s.DrawLine(x, y1, x, y2); });
        } else if (what < 94) {
            const std::int64_t x = x_of();
            const std::int64_t y = y_of();
            // Five to the right and one up: the one line of the script that is neither horizontal
            // nor vertical.
            script.emplace_back([=](DrawingSurface& s) { s.DrawLine(x, y, x + 5, y - 1); });
        } else if (what < 97) {
            // A side may be 0, so empty boxes occur as well.
            Rect box(x_of(), y_of(), pick(8), pick(8));
            if (pick(6) == 0) {
                // Starts up to a whole image or more to the left and above and is up to three
                // times as large, so it can cover everything.
                box = Rect(x_of() - width, y_of() - height, pick(3 * width), pick(3 * height));
            }
            script.emplace_back([box](DrawingSurface& s) { s.DrawRectangle(box); });
        } else if (what < 99) {
            // The clip may begin up to four pixels outside the image and may be empty. One time in
            // three the step takes the clipping away instead, so that later drawing shows again.
            const Rect clip(pick(width + 4) - 4, pick(height + 4) - 4, pick(width), pick(height));
            if (pick(3) == 0) {
                script.emplace_back([](DrawingSurface& s) { s.DestroyClippingRegion(); });
            } else {
                script.emplace_back([clip](DrawingSurface& s) { s.SetClippingRegion(clip); });
            }
        } else {
            // Moves add up over the script. After a half one, shapes lie between the pixels until
            // another half one brings them back onto the grid.
            const double moves[] = {1, -2, 3, 0.5, -0.5};
            const double dx = moves[pick(5)];
            const double dy = moves[pick(5)];
            script.emplace_back([=](DrawingSurface& s) {
                // A surface may have no graphics context; the step then does nothing.
                if (GraphicsContext* context = s.GetGraphicsContext()) {
                    context->Translate(dx, dy);
                }
            });
        }
    }
    return script;
}

struct SceneCase {
    const char* name;
    int depth;
    Background background;
    unsigned seed;
};

// GoogleTest finds this by the type's namespace and puts the name into its messages instead of the
// bytes of the struct.
void PrintTo(const SceneCase& scene, std::ostream* out) {
    *out << scene.name;
}

class HandDrawnSceneTest : public ::testing::TestWithParam<SceneCase> {};

TEST_P(HandDrawnSceneTest, GivesEveryByteTheToolkitGives) {
    const SceneCase& scene = GetParam();
    constexpr int kWidth = 61;
    constexpr int kHeight = 37;
    const auto script = random_script(scene.seed, kWidth, kHeight, 3000);
    TwinImages images(kWidth, kHeight, scene.depth, scene.background, scene.seed);
    {
        // The script draws no text, so neither surface is given a measurer.
        WxDcSurface by_hand(images.by_hand_dc, nullptr, PixelWrites::direct);
        WxDcSurface toolkit(images.toolkit_dc, nullptr, PixelWrites::toolkit_only);
        for (const Step& step : script) {
            step(by_hand);
            step(toolkit);
        }
    }
    // Comparing with an empty string makes a failure print the first pixel that differs.
    EXPECT_EQ(images.difference(), "");
}

// The seed sets the script as well as the noise, so rgb_on_noise_again differs from rgb_on_noise
// in both.
INSTANTIATE_TEST_SUITE_P(RandomDotsAndLines, HandDrawnSceneTest,
                         ::testing::Values(SceneCase{"rgb_on_white", 24, Background::white, 1},
                                           SceneCase{"rgb_on_black", 24, Background::black, 2},
                                           SceneCase{"rgb_on_noise", 24, Background::noise, 3},
                                           SceneCase{"rgb_on_noise_again", 24, Background::noise,
                                                     4},
                                           SceneCase{"argb_on_noise", 32, Background::noise, 5},
                                           SceneCase{"argb_on_white", 32, Background::white, 6}),
                         [](const auto& param) { return std::string(param.param.name); });

// The 10,000 events of the peer benchmark, painted as the canvas paints them: all of them,
// where the lines fill the columns over the divider, or the middle tenth a zoom shows.
class HandDrawnPeerDocumentTest : public ::testing::TestWithParam<bool> {};

TEST_P(HandDrawnPeerDocumentTest, GivesEveryByteTheToolkitGives) {
    const bool zoomed = GetParam();
    const std::filesystem::path generator = CHRONARK_PEER_EVENTS;
    if (!std::filesystem::exists(generator)) {
        GTEST_SKIP() << "no peer event generator at " << generator;
    }
    const TemporaryFolder folder("chronark-peer");
    const auto path = folder.path() / "peer.chronark";
    // The quotes keep a path with spaces one word for the shell.
    const std::string command =
        "python3 '" + generator.string() + "' 10000 -o '" + path.string() + "'";
    // A generator that fails ends the test here, before a document that was not written is read.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto document = import_db_from_chronark_xml(path);
    ViewProperties view;
    document->load_view_properties(view);
    if (zoomed) {
        const TimePeriod whole = *view.get_displayed_period();
        // Half a tenth on either side of the middle: a period from 0 to 1000 has the tenth 100 and
        // the middle 500, so 450 to 550 is shown.
        const Delta tenth = whole.delta() / Number(10);
        const Time middle = whole.mean_time();
        view.set_displayed_period(
            TimePeriod(middle - tenth / Number(2), middle + tenth / Number(2)), false);
    }
    Appearance appearance;
    DefaultDrawingAlgorithm algorithm;
    algorithm.set_event_box_drawer(std::make_shared<DefaultEventBoxDrawer>());
    algorithm.set_background_drawer(std::make_shared<DefaultBackgroundDrawer>());

    wxBitmap by_hand_bitmap(1920, 1080, 24);
    wxBitmap toolkit_bitmap(1920, 1080, 24);
    wxMemoryDC by_hand_dc(by_hand_bitmap);
    wxMemoryDC toolkit_dc(toolkit_bitmap);
    // One measurer serves both surfaces, so a difference in the pictures cannot come from
    // measuring texts differently.
    WxTextMeasurer measurer;
    {
        WxDcSurface by_hand(by_hand_dc, &measurer, PixelWrites::direct);
        algorithm.draw(by_hand, *document, view, appearance);
    }
    {
        WxDcSurface toolkit(toolkit_dc, &measurer, PixelWrites::toolkit_only);
        algorithm.draw(toolkit, *document, view, appearance);
    }
    const int stride = cairo_image_surface_get_stride(cairo_get_target(cairo_of(by_hand_dc)));
    // An expectation rather than an assertion, so the picture is saved even when the bytes differ.
    EXPECT_EQ(first_difference(bytes_of(by_hand_dc), bytes_of(toolkit_dc), stride), "");
    testing::save_png(by_hand_bitmap,
                      zoomed ? "canvas_peer_10000_zoomed_by_hand" : "canvas_peer_10000_by_hand");
}

INSTANTIATE_TEST_SUITE_P(AllAndZoomed, HandDrawnPeerDocumentTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "zoomed" : "all"; });

struct RectangleCase {
    const char* name;
    Rect box;
    Pen pen;
    Brush brush;
    // No value means no clipping at all, while Rect(0, 0, 0, 0) is a clip that hides everything.
    std::optional<Rect> clip = std::nullopt;
};

void PrintTo(const RectangleCase& rectangle, std::ostream* out) {
    *out << rectangle.name;
}

class HandDrawnRectangleTest : public ::testing::TestWithParam<RectangleCase> {};

// Boxes, their borders, backgrounds and bands, over noise that shows any pixel blended.
TEST_P(HandDrawnRectangleTest, GivesEveryByteTheToolkitGives) {
    const RectangleCase& rectangle = GetParam();
    constexpr int kWidth = 40;
    constexpr int kHeight = 30;
    TwinImages images(kWidth, kHeight, 24, Background::noise, 7);
    // Kept because the comparison of the two images would also pass if neither way drew anything.
    const auto before = bytes_of(images.by_hand_dc);
    for (const auto writes : {PixelWrites::direct, PixelWrites::toolkit_only}) {
        WxDcSurface surface(writes == PixelWrites::direct ? images.by_hand_dc : images.toolkit_dc,
                            nullptr, writes);
        if (rectangle.clip) {
            surface.SetClippingRegion(*rectangle.clip);
        }
        // Set anew on each surface, since pen, brush and clip belong to the surface and not to the
        // image.
        surface.SetPen(rectangle.pen);
        surface.SetBrush(rectangle.brush);
        surface.DrawRectangle(rectangle.box);
    }
    EXPECT_EQ(images.difference(), "");
    // The box must have an area and overlap the image. over_the_top_left counts, as -6 + 12 = 6 is
    // above 0; outside does not, as it begins at 50, past the width of 40.
    const bool visible = rectangle.box.x < kWidth && rectangle.box.y < kHeight &&
                         rectangle.box.x + rectangle.box.width > 0 &&
                         rectangle.box.y + rectangle.box.height > 0 && rectangle.box.width > 0 &&
                         rectangle.box.height > 0;
    // The image must change exactly when something should show. Only the clip Rect(0, 0, 0, 0) is
    // known here to hide a box, so a case whose clip misses its box in another way needs its own
    // condition. A case without a clip compares as different from that rectangle.
    EXPECT_EQ(bytes_of(images.by_hand_dc) != before, visible && rectangle.clip != Rect(0, 0, 0, 0));
}

// The border and fill colours differ in every channel, so one drawn in place of the other shows in
// each colour byte.
const Pen kRed = solid_pen({230, 20, 10});
const Brush kTeal = solid_brush({0, 128, 128});
const Pen kBlackPen = solid_pen({0, 0, 0});

// The small boxes are those where a one-pixel border leaves no inside: two_by_two, one_wide,
// one_high and one_pixel are border alone. The width of over_everything, 3,000,000,000, does not
// fit into a signed 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, HandDrawnRectangleTest,
    ::testing::Values(
        RectangleCase{"box", Rect(5, 4, 20, 9), kRed, kTeal},
        RectangleCase{"one_pixel", Rect(3, 3, 1, 1), kRed, kTeal},
        RectangleCase{"two_by_two", Rect(3, 3, 2, 2), kRed, kTeal},
        RectangleCase{"one_wide", Rect(3, 3, 1, 8), kRed, kTeal},
        RectangleCase{"one_high", Rect(3, 3, 8, 1), kRed, kTeal},
        RectangleCase{"border_only", Rect(5, 4, 20, 9), kRed, transparent_brush()},
        RectangleCase{"fill_only", Rect(5, 4, 20, 9), transparent_pen(), kTeal},
        RectangleCase{"fill_only_one_pixel", Rect(5, 4, 1, 1), transparent_pen(), kTeal},
        RectangleCase{"over_the_top_left", Rect(-6, -3, 12, 10), kRed, kTeal},
        RectangleCase{"over_the_bottom_right", Rect(35, 25, 12, 10), kRed, kTeal},
        RectangleCase{"over_everything", Rect(-1'000'000'000, -5, 3'000'000'000, 100), kRed, kTeal},
        RectangleCase{"background", Rect(0, 0, 40, 30), solid_pen({9, 9, 9}),
                      solid_brush({9, 9, 9})},
        RectangleCase{"outside", Rect(50, 3, 10, 10), kRed, kTeal},
        RectangleCase{"empty", Rect(5, 5, 0, 7), kRed, kTeal},
        RectangleCase{"cut_by_the_clip", Rect(5, 4, 20, 9), kRed, kTeal, Rect(10, 6, 30, 4)},
        RectangleCase{"clip_within_it", Rect(2, 2, 30, 20), kRed, transparent_brush(),
                      Rect(8, 1, 5, 30)},
        RectangleCase{"clipped_away", Rect(5, 4, 20, 9), kRed, kTeal, Rect(0, 0, 0, 0)},
        RectangleCase{"wide_pen", Rect(5, 4, 20, 9), solid_pen({1, 2, 3}, 3), kTeal},
        RectangleCase{"dashed_pen", Rect(5, 4, 20, 9), Pen{{1, 2, 3}, 1, PenStyle::dashed}, kTeal}),
    [](const auto& param) { return std::string(param.param.name); });

struct AfreshCase {
    const char* name;
    Step first;
};

void PrintTo(const AfreshCase& afresh, std::ostream* out) {
    *out << afresh.name;
}

// A bitmap that held another picture, drawn on again afresh, comes out byte for byte as a new
// bitmap does, whatever is drawn first: a background over the whole image leaves only its
// corners to be cleared, anything else all of it.
class DrawnAfreshTest : public ::testing::TestWithParam<AfreshCase> {};

TEST_P(DrawnAfreshTest, GivesEveryByteANewImageGets) {
    constexpr int kWidth = 40;
    constexpr int kHeight = 30;
    // The line and the dot set the pen and brush again, because the first drawing may have left a
    // dashed pen or a transparent brush. They would still be cut by a clip, so a case that sets
    // one must take it away itself.
    const auto paint = [&](DrawingSurface& surface) {
        GetParam().first(surface);
        surface.SetPen(kBlackPen);
        surface.DrawLine(3, 20, 3, 25);
        surface.SetBrush(solid_brush({200, 10, 30}));
        surface.DrawCircle(20, 15, 2);
    };
    wxBitmap fresh_bitmap(kWidth, kHeight, 24);
    wxBitmap used_bitmap(kWidth, kHeight, 24);
    wxMemoryDC fresh_dc(fresh_bitmap);
    wxMemoryDC used_dc(used_bitmap);
    // Stands for the former picture. It reaches the unused byte of each pixel too, so anything
    // left of it shows in the comparison.
    paint_background(used_dc, Background::noise, 9);
    std::optional<std::uint32_t> new_pixel;
    {
        WxDcSurface surface(fresh_dc);
        // Asked before anything is drawn: it is the pixel of a new image, which the used one is
        // then to be given.
        new_pixel = surface.untouched_pixel();
        ASSERT_TRUE(new_pixel.has_value());
        paint(surface);
    }
    {
        WxDcSurface surface(used_dc);
        // Has to come before the first drawing, which decides how much of the old picture must be
        // cleared.
        surface.draw_afresh(*new_pixel);
        paint(surface);
    }
    const int stride = cairo_image_surface_get_stride(cairo_get_target(cairo_of(used_dc)));
    EXPECT_EQ(first_difference(bytes_of(used_dc), bytes_of(fresh_dc), stride, "drawn afresh",
                               "on a new image"),
              "");
}

// The default box is the whole image of the test above, 40 by 30; if the size there changes, this
// one and the boxes in the cases must follow.
Step background(Pen pen, Brush brush, Rect box = Rect(0, 0, 40, 30)) {
    return [=](DrawingSurface& surface) {
        surface.SetPen(pen);
        surface.SetBrush(brush);
        surface.DrawRectangle(box);
    };
}

// Some cases cover the image and others leave part of it open. smaller_box ends at row 28 of 0 to
// 29, so only the last row keeps its old pixels unless they are cleared; with "nothing", the line
// of the test itself is the first drawing.
INSTANTIATE_TEST_SUITE_P(
    FirstDrawings, DrawnAfreshTest,
    ::testing::Values(
        AfreshCase{"background", background(solid_pen({9, 9, 9}), solid_brush({9, 9, 9}))},
        AfreshCase{"background_without_outline", background(transparent_pen(), kTeal)},
        AfreshCase{"background_over_the_edges",
                   background(kRed, kTeal, Rect(-3, -3, 50, 40))},
        AfreshCase{"outline_alone", background(kRed, transparent_brush())},
        AfreshCase{"smaller_box", background(kRed, kTeal, Rect(0, 0, 40, 29))},
        AfreshCase{"dashed_outline",
                   background(Pen{{1, 2, 3}, 1, PenStyle::dashed}, kTeal)},
        AfreshCase{"clipped_background",
                   [](DrawingSurface& surface) {
                       // The box covers the whole image but the clip lets through only 30 by 20 of
                       // it, so the rest must still be cleared.
                       surface.SetClippingRegion(Rect(2, 2, 30, 20));
                       background(kRed, kTeal)(surface);
                       surface.DestroyClippingRegion();
                   }},
        AfreshCase{"line", [](DrawingSurface& surface) { surface.DrawLine(0, 0, 39, 29); }},
        AfreshCase{"text",
                   [](DrawingSurface& surface) {
                       surface.SetFont(default_event_font());
                       surface.SetTextForeground({0, 0, 0});
                       surface.DrawText("Afresh", 2, 2);
                   }},
        AfreshCase{"nothing", [](DrawingSurface&) {}}),
    [](const auto& param) { return std::string(param.param.name); });

// The rectangles of a paint are drawn by hand only while the toolkit draws them plainly: a
// toolkit that stopped doing so would leave every box to it again.
TEST(PlainRectanglesTest, TheToolkitDrawsRectanglesInWholePixels) {
    // Comparing bytes would not notice such a change, because both images would then be drawn by
    // the toolkit and still be equal.
    EXPECT_TRUE(plain_rectangles().outlined.has_value());
    EXPECT_TRUE(plain_rectangles().filled);
}

// A context of its own on an image of cairo's, changed as the case says.
struct RefusalCase {
    const char* name;
    std::function<void(cairo_t*)> change;
    // The defaults describe a refused RGB image, so a case has to state a format and true only
    // where it differs.
    cairo_format_t format = CAIRO_FORMAT_RGB24;
    bool drawn_by_hand = false;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << refusal.name;
}

class HandDrawingRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(HandDrawingRefusalTest, DrawsByHandOnlyWhatCairoDrawsPlainly) {
    const RefusalCase& refusal = GetParam();
    cairo_surface_t* image = cairo_image_surface_create(refusal.format, 20, 20);
    cairo_t* context = cairo_create(image);
    // Changed before the compositor is made, so it meets the context as the case leaves it.
    refusal.change(context);
    {
        // The inner scope ends the compositor's life before the context it was given is destroyed.
        PixelCompositor compositor(context);
        const std::uint32_t black = opaque_pixel(0, 0, 0);
        // The result tells whether the compositor drew the shape itself. Both shapes lie within
        // the 20 by 20 image unless the case moves them: moved by (3, -2), the line begins two
        // pixels above the top edge and must still be drawn by hand.
        EXPECT_EQ(compositor.circle(10, 10, 2, black, black), refusal.drawn_by_hand);
        EXPECT_EQ(compositor.vertical_line(5, 0, 10, black), refusal.drawn_by_hand);
    }
    // The context holds its own reference to the image, so both have to be released.
    cairo_destroy(context);
    cairo_surface_destroy(image);
}

// The first three contexts are accepted: plain, moved by whole pixels, and clipped along pixel
// edges. Each of the others changes one thing that must make both calls return false.
INSTANTIATE_TEST_SUITE_P(
    Contexts, HandDrawingRefusalTest,
    ::testing::Values(
        RefusalCase{"plain", [](cairo_t*) {}, CAIRO_FORMAT_RGB24, true},
        RefusalCase{"moved_by_whole_pixels", [](cairo_t* c) { cairo_translate(c, 3, -2); },
                    CAIRO_FORMAT_ARGB32, true},
        RefusalCase{"clipped_to_whole_pixels",
                    [](cairo_t* c) {
                        // The edges lie at 2 and 18 in both directions, so every pixel is either
                        // wholly inside or wholly outside.
                        cairo_rectangle(c, 2, 2, 16, 16);
                        cairo_clip(c);
                    },
                    CAIRO_FORMAT_RGB24, true},
        RefusalCase{"moved_by_half_a_pixel", [](cairo_t* c) { cairo_translate(c, 0.5, 0); }},
        RefusalCase{"scaled", [](cairo_t* c) { cairo_scale(c, 2, 2); }},
        RefusalCase{"clipped_between_pixels",
                    [](cairo_t* c) {
                        // The left edge at 2.5 cuts through column 2, so its pixels are only half
                        // inside the clip.
                        cairo_rectangle(c, 2.5, 2, 8, 8);
                        cairo_clip(c);
                    }},
        RefusalCase{"clipped_to_a_circle",
                    [](cairo_t* c) {
                        // 6.3 is just over a full turn of about 6.283, so the circle closes; its
                        // curved edge covers some pixels only in part.
                        cairo_arc(c, 10, 10, 5, 0, 6.3);
                        cairo_clip(c);
                    }},
        RefusalCase{"without_antialiasing",
                    [](cairo_t* c) { cairo_set_antialias(c, CAIRO_ANTIALIAS_NONE); }},
        RefusalCase{"replacing", [](cairo_t* c) { cairo_set_operator(c, CAIRO_OPERATOR_SOURCE); }},
        RefusalCase{"coarser", [](cairo_t* c) { cairo_set_tolerance(c, 1); }},
        RefusalCase{"alpha_only", [](cairo_t*) {}, CAIRO_FORMAT_A8}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace chronark
