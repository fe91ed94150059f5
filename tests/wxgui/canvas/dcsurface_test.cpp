/*
 * Paints documents and single shapes through WxDcSurface onto bitmaps in memory, then compares the
 * pixels read back with fixed colours or with those of a plain wxDC given the matching calls. The
 * fixture lets DefaultDrawingAlgorithm lay a document out and keeps its scene, so a test can
 * derive its sampling points from the rectangles computed in the same paint. Further tests push
 * text lengths, time ranges and icon sizes to their extremes and only ask that painting does not
 * throw. Each device context lives in a scope of its own, because its bitmap must be released
 * before it is converted to an image.
 */
#include "wxgui/canvas/dcsurface.h"

#include "calendar/gregorian/timetype/timetype.h"
#include "canvas/backgrounddrawers/defaultbgdrawer.h"
#include "canvas/data/icon.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "db/db.h"
#include "support/gregorian_dates.h"
#include "support/mock_storage_ui.h"
#include "support/scene_fixture.h"
#include "wxgui/canvas/wxtextmeasurer.h"
#include "wxgui/components/font.h"
#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <algorithm>

namespace chronark {
namespace {

using testing::SceneFixture;
using testing::span;

// Paints documents into a memory bitmap through the toolkit surface and reads pixels back.
class WxSurfacePaintTest : public ::testing::Test, public SceneFixture {
  protected:
    // One algorithm serves all paints of a test, so scene() and balloon_data() describe the latest
    // paint.
    WxSurfacePaintTest() {
        algorithm.set_event_box_drawer(std::make_shared<DefaultEventBoxDrawer>());
        algorithm.set_background_drawer(std::make_shared<DefaultBackgroundDrawer>());
    }

    // Takes the view and the appearance from the scene fixture, so a test sets those before it
    // calls this. The bitmap is also kept in last, from which the pictures are saved afterwards.
    wxImage paint(MemoryDB& document, int width, int height) {
        wxBitmap bitmap(width, height, 24);
        {
            wxMemoryDC dc(bitmap);
            CachedTextMeasurer cached(measurer_);
            WxDcSurface surface(dc, &cached);
            algorithm.draw(surface, document, view, appearance);
        }
        last = bitmap;
        return bitmap.ConvertToImage();
    }
    // The coordinates must lie within the image.
    static Color pixel(const wxImage& image, int x, int y) {
        return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
    }

    DefaultDrawingAlgorithm algorithm;
    WxTextMeasurer measurer_;
    wxBitmap last;
};

TEST_F(WxSurfacePaintTest, PaintsABoxInItsColourAtItsComputedRectangle) {
    event("a", 100, 300, category("blue", {0, 128, 255}));
    const wxImage image = paint(db, 1000, 600);
    // One time unit takes one pixel here: the event from 100 to 300 starts at column 100 and is
    // 201 columns wide, because the column of its end is included.
    const Rect box = algorithm.scene()->event_data[0].box_rect;
    ASSERT_EQ(box.x, 100);
    ASSERT_EQ(box.width, 201);
    // Three pixels above the bottom edge is inside the border, in the plain fill of the box.
    const std::int64_t inner_y = box.y + box.height - 3;
    EXPECT_EQ(pixel(image, 250, static_cast<int>(inner_y)), (Color{0, 128, 255}));
    // The border in the darker colour; outside the box the background.
    EXPECT_EQ(pixel(image, 200, static_cast<int>(box.y)), (Color{0, 89, 178}));
    EXPECT_EQ(pixel(image, 250, static_cast<int>(box.y + box.height + 2)), (Color{255, 255, 255}));
    testing::save_png(last, "canvas_box");
}

TEST_F(WxSurfacePaintTest, PaintsTheScaleLineAtTheDividerAndTheNowLine) {
    // The numeric axis's now, 0, in the middle.
    view.set_displayed_period(span(-500, 500), false);
    const wxImage image = paint(db, 1000, 600);
    // The divider stands at half the height, so its line is at y 300 of 600, and two pixels below
    // it the background is back. Time 0 lies halfway between -500 and 500, which puts the now line
    // at column 500 of 1000.
    EXPECT_EQ(pixel(image, 50, 300), (Color{0, 0, 0}));
    EXPECT_EQ(pixel(image, 50, 302), (Color{255, 255, 255}));
    EXPECT_EQ(pixel(image, 500, 100), (Color{200, 0, 0}));
    EXPECT_EQ(pixel(image, 502, 100), (Color{255, 255, 255}));
}

TEST_F(WxSurfacePaintTest, PaintsTheGregorianTutorial) {
    ::testing::NiceMock<testing::MockStorageUi> ui;
    auto tutorial = db_open(":tutorial:", ui);
    tutorial->load_view_properties(view);
    const wxImage image = paint(*tutorial, 1280, 800);
    EXPECT_GT(algorithm.scene()->event_data.size(), 5u);
    const auto path = testing::save_png(last, "canvas_gregorian_tutorial");
    EXPECT_TRUE(std::filesystem::exists(path));

    // With the balloon of the event that asks to be hovered.
    for (const auto& rects : algorithm.scene()->event_data) {
        // Takes the first event that has a description but no hyperlink. The loop stops there, and
        // the scene entry is not used after the next paint, which computes the scene anew.
        if (rects.event->get_description() && !rects.event->get_hyperlink()) {
            view.change_hovered_event(ItemArena::handle(rects.event));
            break;
        }
    }
    ASSERT_NE(view.hovered_event(), nullptr);
    paint(*tutorial, 1280, 800);
    EXPECT_EQ(algorithm.balloon_data().size(), 2u);
    testing::save_png(last, "canvas_gregorian_tutorial_balloon");
}

TEST_F(WxSurfacePaintTest, PaintsExtremeValuesWithoutTrippingTheToolkit) {
    // Five units across 300 pixels are 60 pixels per unit, so this event of 2,000,000,000,000
    // units would be 120,000,000,000,000 pixels wide. That is far more than a 32-bit coordinate
    // holds, so it has to be cut before it reaches the toolkit. The progress of 400 lies beyond a
    // full 100 percent as well.
    auto huge = event(std::string(10000, 'W'), -1'000'000'000'000, 1'000'000'000'000);
    huge->set_progress(400);
    huge->set_description(std::string(5000, 'd'));
    db.save_event(huge);
    // The balloon is asked for through the event as the database finds it, after the changes were
    // saved.
    view.change_hovered_event(db.find_event_with_id(*huge->get_id()));
    view.set_displayed_period(span(0, 5), false);
    EXPECT_NO_THROW(paint(db, 300, 200));
}

// An event over the whole Gregorian range with an icon of the largest size a file may hold,
// shown in its balloon, painted over the whole range and at its start.
TEST_F(WxSurfacePaintTest, PaintsALargestIconAndAPeriodAtTheCalendarsBounds) {
    // The icon is encoded here as a real PNG, so that painting the balloon has to decode all 4096
    // by 4096 pixels.
    wxImage image(4096, 4096);
    image.SetRGB(wxRect(0, 0, 4096, 4096), 0, 128, 255);
    wxMemoryOutputStream stream;
    ASSERT_TRUE(image.SaveFile(stream, wxBITMAP_TYPE_PNG));
    std::vector<std::uint8_t> png(stream.GetSize());
    stream.CopyTo(png.data(), png.size());

    MemoryDB gregorian;
    gregorian.set_time_type(std::make_unique<GregorianTimeType>());
    // The Gregorian type has both bounds, so the optionals can be dereferenced.
    const Time earliest = *gregorian.get_time_type().get_min_time();
    const Time latest = *gregorian.get_time_type().get_max_time();
    auto whole = gregorian.new_event({.time_period = TimePeriod(earliest, latest), .text = "All"});
    whole->set_icon(Icon(std::move(png), 4096, 4096));
    whole->set_description("The whole range");
    gregorian.save_event(whole);
    view.change_hovered_event(gregorian.find_event_with_id(*whole->get_id()));
    // The second period is the first hour of the calendar: any time computed to the left of it
    // would fall below the earliest one.
    for (const TimePeriod& shown :
         {TimePeriod(earliest, latest),
          TimePeriod(earliest, earliest + testing::gregorian_seconds(3600))}) {
        view.set_displayed_period(shown, false);
        EXPECT_NO_THROW(paint(gregorian, 400, 300));
        EXPECT_EQ(algorithm.scene()->event_data.size(), 1u);
    }
}

// Gives three bytes per pixel, red, green and blue, row by row from the top. The vector is a copy,
// so it does not depend on the image.
std::vector<unsigned char> bytes_of(const wxBitmap& bitmap) {
    const wxImage image = bitmap.ConvertToImage();
    return {image.GetData(), image.GetData() + 3 * image.GetWidth() * image.GetHeight()};
}

// The surface leaves out a text colour it already gave and the removal of a clip it knows
// is not there: the pixels are those of the toolkit told everything each time, a pen the
// graphics context changed behind the device context's back included.
TEST(WxSurfaceStateTest, PaintsWhatTheToolkitPaintsWhenToldEveryStateEachTime) {
    constexpr int kSize = 120;
    const Pen red = solid_pen({220, 0, 0});
    const Pen wide_green = solid_pen({0, 160, 0}, 3);
    const Brush blue = solid_brush({20, 40, 200});
    const Font font;
    wxBitmap by_surface(kSize, kSize, 24);
    {
        wxMemoryDC dc(by_surface);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        WxDcSurface surface(dc, nullptr, PixelWrites::toolkit_only);
        surface.SetPen(red);
        surface.SetBrush(blue);
        surface.SetFont(font);
        // The second round gives the same text colour again and starts without a clip, which are
        // the two cases where the surface may leave a call out.
        for (const int y : {10, 40}) {
            surface.SetTextForeground({0, 0, 0});
            surface.SetClippingRegion(Rect(10, y, 50, 12));
            surface.DrawText("Clipped text", 5, y + 1);
            surface.DestroyClippingRegion();
        }
        // This pen goes to the graphics context directly, so the device context still believes in
        // the red one. The rectangle below must come out alike on both sides all the same.
        surface.GetGraphicsContext()->SetPen(wide_green);
        surface.SetClippingRegion(Rect(0, 60, 100, 50));
        surface.DrawRectangle(Rect(5, 70, 40, 20));
        // A new region is set while the last one still holds. The toolkit side destroys the old
        // one first, since wxDC would otherwise intersect the two.
        surface.SetClippingRegion(Rect(50, 60, 60, 50));
        surface.SetTextForeground({200, 0, 200});
        surface.DrawText("Mauve", 55, 75);
        surface.DrawRectangle(Rect(60, 95, 40, 10));
    }
    wxBitmap by_toolkit(kSize, kSize, 24);
    {
        wxMemoryDC dc(by_toolkit);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(220, 0, 0), 1));
        dc.SetBrush(wxBrush(wxColour(20, 40, 200)));
        dc.SetFont(WxFont(font));
        for (const int y : {10, 40}) {
            dc.SetTextForeground(*wxBLACK);
            dc.DestroyClippingRegion();
            dc.SetClippingRegion(wxRect(10, y, 50, 12));
            dc.DrawText("Clipped text", 5, y + 1);
            dc.DestroyClippingRegion();
        }
        dc.GetGraphicsContext()->SetPen(wxPen(wxColour(0, 160, 0), 3));
        dc.DestroyClippingRegion();
        dc.SetClippingRegion(wxRect(0, 60, 100, 50));
        dc.DrawRectangle(wxRect(5, 70, 40, 20));
        dc.DestroyClippingRegion();
        dc.SetClippingRegion(wxRect(50, 60, 60, 50));
        dc.SetTextForeground(wxColour(200, 0, 200));
        dc.DrawText("Mauve", 55, 75);
        dc.DrawRectangle(wxRect(60, 95, 40, 10));
    }
    EXPECT_TRUE(bytes_of(by_surface) == bytes_of(by_toolkit));
    // The text was drawn, and the clip cut it.
    const auto pixels = bytes_of(by_surface);
    // The first 25 rows are 3 * 120 * 25 = 9000 bytes. On the white background they hold a zero
    // byte only if the black text of the first round was drawn there.
    EXPECT_NE(std::count(pixels.begin(), pixels.begin() + 3 * kSize * 25, 0), 0);
}

}  // namespace
}  // namespace chronark
