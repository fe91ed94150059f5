/*
 * Checks that bitmaps readied before a paint show the same pixels as a new one. The expected
 * picture comes from on_a_new_bitmap(), the actual one from painted(), which goes through
 * begin_paint, drawing, show_painted and shown in that order. A paint uses up what prepare() made
 * ready, so prepare() is called again before the next check of readiness.
 */
#include "wxgui/canvas/canvasbitmaps.h"

#include "canvas/appearance.h"
#include "wxgui/canvas/wxtextmeasurer.h"
#include "wxgui/support/tutorial_picture.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <functional>
#include <string>

namespace chronark {
namespace {

using testing::same_pixels;
using Draw = std::function<void(DrawingSurface&)>;

class CanvasBitmapsTest : public ::testing::Test {
  protected:
    wxImage on_a_new_bitmap(const Draw& draw) {
        wxBitmap bitmap(size, 24);
        {
            // The inner scope destroys the surface and the DC before the conversion, because a
            // bitmap should not be read while it is selected into a DC.
            wxMemoryDC dc(bitmap);
            WxDcSurface surface(dc, &measurer);
            draw(surface);
        }
        return bitmap.ConvertToImage();
    }

    wxImage painted(CanvasBitmaps& bitmaps, const Draw& draw) const {
        {
            // The paint object ends with this scope, so drawing is finished before show_painted()
            // puts the picture on show.
            const auto paint = bitmaps.begin_paint(size);
            draw(paint->surface());
        }
        bitmaps.show_painted();
        return bitmaps.shown().ConvertToImage();
    }

    // Shared by both ways of drawing, so that text is measured alike. The bitmaps get pointers to
    // it, and the fixture outlives them.
    WxTextMeasurer measurer;
    const std::vector<Font> fonts = fonts_drawn_with(Appearance());
    const wxSize size{640, 360};
};

// Whatever the readying drew is gone: a paint that draws nothing, or draws only a little,
// shows what it shows on a new bitmap.
TEST_F(CanvasBitmapsTest, AReadiedBitmapPaintsAsANewOne) {
    // Must outlive the cases, as one of them captures it by reference.
    testing::TutorialPicture tutorial;
    struct Case {
        std::string name;
        Draw draw;
    };
    const Case cases[] = {
        {"nothing", [](DrawingSurface&) {}},
        {"a box",
         [](DrawingSurface& surface) {
             surface.SetBrush(solid_brush({10, 20, 30}));
             surface.DrawRectangle(Rect(5, 5, 30, 20));
         }},
        {"the tutorial", [&](DrawingSurface& surface) { tutorial.draw(surface); }},
    };
    for (const Case& c : cases) {
        // Each case gets its own bitmaps, so no pixels of an earlier case can hide a difference.
        CanvasBitmaps bitmaps(&measurer, &measurer.shaped_texts());
        bitmaps.prepare(size, fonts);
        ASSERT_TRUE(bitmaps.ready_for(size)) << c.name;
        EXPECT_TRUE(same_pixels(painted(bitmaps, c.draw), on_a_new_bitmap(c.draw))) << c.name;
    }
}

TEST_F(CanvasBitmapsTest, ReadiesTheSizeAskedOnlyAndLeavesThePictureShown) {
    CanvasBitmaps bitmaps(&measurer, &measurer.shaped_texts());
    EXPECT_FALSE(bitmaps.ready_for(size));
    // A size without area is accepted quietly but never becomes ready.
    for (const wxSize none : {wxSize(0, 10), wxSize(10, 0), wxSize(-1, -1)}) {
        bitmaps.prepare(none, fonts);
        EXPECT_FALSE(bitmaps.ready_for(none));
    }
    bitmaps.prepare(size, fonts);
    EXPECT_TRUE(bitmaps.ready_for(size));
    // One pixel more in width is enough to make the readied bitmap unfit.
    EXPECT_FALSE(bitmaps.ready_for(wxSize(641, 360)));

    const Draw box = [](DrawingSurface& surface) {
        surface.SetBrush(solid_brush({200, 0, 0}));
        surface.DrawRectangle(Rect(0, 0, 100, 100));
    };
    // Kept as an image of its own, to compare with the shown bitmap after the second prepare(),
    // which must leave that picture alone.
    const wxImage shown = painted(bitmaps, box);
    EXPECT_FALSE(bitmaps.ready_for(size)) << "the bitmap drawn on next was never made";
    bitmaps.prepare(size, fonts);
    EXPECT_TRUE(bitmaps.ready_for(size));
    EXPECT_TRUE(same_pixels(bitmaps.shown().ConvertToImage(), shown));
    EXPECT_TRUE(same_pixels(painted(bitmaps, box), on_a_new_bitmap(box)));
}

}  // namespace
}  // namespace chronark
