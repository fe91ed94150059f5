/*
 * Drives a ChronarkCanvas inside a shown wxFrame and checks what it paints, which events it posts
 * and how navigation, selection and failing painters change its state. The fixture collects the
 * status texts and counts the posted events; those are queued, so a test pumps the event loop
 * before it reads a counter or expects a resize to have been painted. Pictures are compared pixel
 * by pixel with an earlier snapshot of the canvas bitmap or with a bitmap painted on the spot.
 * Documents are handed over as raw pointers, so the tests keep owning them and must keep them
 * alive while the canvas shows them.
 */
#include "wxgui/canvas/chronarkcanvas.h"

#include "canvas/appearance.h"
#include "canvas/backgrounddrawers/defaultbgdrawer.h"
#include "canvas/canvasgeometry.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/drawing/eventrects.h"
#include "canvas/drawing/scene.h"
#include "canvas/drawing/viewproperties.h"
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "dataimport/tutorial.h"
#include "general/errors.h"
#include "utils/utils.h"
#include "wxgui/canvas/dcsurface.h"
#include "wxgui/canvas/wxtextmeasurer.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/tutorial_picture.h"
#include "wxgui/utils/failures.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

using testing::same_pixels;

class CanvasWidgetTest : public ::testing::Test {
  protected:
    // The canvas queues a divider event while it is being constructed. Binding afterwards still
    // catches it, because nothing is delivered before pump_events() runs at the end.
    CanvasWidgetTest()
        : frame(new wxFrame(nullptr, wxID_ANY, "canvas", wxDefaultPosition, wxSize(900, 600))),
          canvas(new ChronarkCanvas(
              frame, false, [this](const std::string& text) { statuses.push_back(text); })) {
        canvas->Bind(EVT_DIVIDER_POSITION_CHANGED,
                     [this](DividerPositionChangedEvent&) { ++divider_events; });
        canvas->Bind(EVT_CHRONARK_REDRAWN, [this](ChronarkRedrawnEvent&) { ++redrawn_events; });
        frame->Show();
        testing::pump_events();
    }
    // Destroying a top-level window is deferred, so the pump lets the deletion happen here, while
    // the document, the status list and the counters that the canvas and its handlers refer to
    // still exist.
    ~CanvasWidgetTest() override {
        frame->Destroy();
        testing::pump_events();
    }

    void show_tutorial() {
        canvas->SetChronark(tutorial.get());
        testing::pump_events();
    }
    // Needs at least one status text to have arrived, since back() of an empty vector is
    // undefined.
    const std::string& last_status() const { return statuses.back(); }

    std::unique_ptr<MemoryDB> tutorial = create_in_memory_gregorian_tutorial_db();
    wxFrame* frame;
    ChronarkCanvas* canvas;
    std::vector<std::string> statuses;
    int divider_events = 0;
    int redrawn_events = 0;
};

TEST_F(CanvasWidgetTest, ANewCanvasIsDisabledAndHasPostedOneDividerEvent) {
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_EQ(canvas->GetDividerPosition(), 50);
    EXPECT_EQ(divider_events, 1);
    EXPECT_THROW(canvas->GetTimePeriod(), ValueError);

    // Setting the value already held posts an event too, and 150 is cut to the upper bound of 100:
    // one event from the construction and two from here make the 3 expected after the pump.
    canvas->SetDividerPosition(50);
    canvas->SetDividerPosition(150);
    EXPECT_EQ(divider_events, 1) << "the events are queued, never handled during the call";
    testing::pump_events();
    EXPECT_EQ(divider_events, 3);
    EXPECT_EQ(canvas->GetDividerPosition(), 100);
}

TEST_F(CanvasWidgetTest, ShowsTheGregorianTutorialInItsBitmap) {
    show_tutorial();
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_GE(redrawn_events, 1);
    const wxSize size = canvas->GetClientSize();
    ASSERT_TRUE(canvas->surface_bitmap().IsOk());
    EXPECT_EQ(canvas->surface_bitmap().GetSize(), size);

    const ChronarkScene* scene = canvas->controller().scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->event_data.empty());
    // ConvertToImage() copies the pixels, so the samples below come from one fixed picture.
    const wxImage image = canvas->surface_bitmap().ConvertToImage();
    int boxes_with_colour = 0;
    for (const auto& rects : scene->event_data) {
        const Rect& box = rects.box_rect;
        // The sample lies in the middle of the box and three pixels above its bottom edge, inside
        // the border. A box 40 high at y 100 is read at y 137.
        const int x = static_cast<int>(box.x + box.width / 2);
        const int y = static_cast<int>(box.y + box.height - 3);
        // Boxes may reach beyond the bitmap, and wxImage may only be read within its bounds.
        if (x < 0 || y < 0 || x >= size.GetWidth() || y >= size.GetHeight()) {
            continue;
        }
        // A pixel that is not pure white counts as painted, so a canvas left blank gives 0.
        if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 ||
            image.GetBlue(x, y) != 255) {
            ++boxes_with_colour;
        }
    }
    EXPECT_GT(boxes_with_colour, 0);
    testing::save_png(*canvas, "canvas_gregorian_tutorial");
}

// Each picture is drawn afresh: nothing of those before shows, not even where the toolkit
// blends the background's corners with what lay there.
TEST_F(CanvasWidgetTest, APictureShowsNothingOfThoseBefore) {
    show_tutorial();
    canvas->SaveTimePeriod();
    const wxImage first = canvas->surface_bitmap().ConvertToImage();
    // Nothing is pumped between a scroll and the reading of the bitmap: Scroll() and
    // RestoreTimePeriod() repaint before they return. Two different scrolls put other pictures on
    // the canvas before the first period comes back.
    for (const double amount : {0.5, 0.25}) {
        canvas->Scroll(amount);
        EXPECT_FALSE(same_pixels(canvas->surface_bitmap().ConvertToImage(), first));
    }
    canvas->RestoreTimePeriod();
    EXPECT_TRUE(same_pixels(canvas->surface_bitmap().ConvertToImage(), first));
}

TEST_F(CanvasWidgetTest, NavigationShowsRefusalsInTheStatusLineAndKeepsThePeriod) {
    show_tutorial();
    const TimePeriod shown = canvas->GetTimePeriod();
    struct Case {
        PeriodFunction step;
        std::string text;
    };
    // A step can be refused in two ways: it throws, or it returns a period that is too short, here
    // one of no length at all. Either way the text ends in the status line and the period shown
    // before stays.
    const Case cases[] = {
        {[](const TimePeriod&) -> TimePeriod { throw TimeOutOfRangeLeftError(); },
         "Can't scroll more to the left"},
        {[](const TimePeriod&) -> TimePeriod { throw TimeOutOfRangeRightError(); },
         "Can't scroll more to the right"},
        {[](const TimePeriod& p) { return TimePeriod(p.start_time(), p.start_time()); },
         "Can't zoom deeper than 1 minute"},
        {[](const TimePeriod&) -> TimePeriod { throw ValueError("Too far"); }, "Too far"},
    };
    for (const Case& c : cases) {
        canvas->NavigateWithFunction(c.step);
        EXPECT_EQ(last_status(), c.text);
        EXPECT_EQ(canvas->GetTimePeriod(), shown);
    }
    // A step that goes through does move the period, so the refusals above left the canvas able to
    // navigate.
    canvas->Scroll(0.1);
    EXPECT_EQ(last_status(), "");
    EXPECT_NE(canvas->GetTimePeriod(), shown);
}

TEST_F(CanvasWidgetTest, ZoomsAroundThePointerAndDoesNothingWithoutWidth) {
    show_tutorial();
    // An odd width tells the whole pixel in the middle from the exact half: 801 / 2 is 400 in
    // whole numbers, so ZoomIn() keeps the time at 400 / 801, about 0.4994, in place and not the
    // one at 0.5.
    canvas->SetSize(801, 500);
    testing::pump_events();
    const TimePeriod shown = canvas->GetTimePeriod();
    canvas->ZoomIn();
    EXPECT_EQ(canvas->GetTimePeriod(), shown.zoom(1, 400 / 801.0));

    // Without width a pointer position has no share of the period to zoom around, so the call must
    // change neither the period nor the status texts.
    canvas->SetSize(0, 500);
    testing::pump_events();
    const TimePeriod before = canvas->GetTimePeriod();
    const auto statuses_before = statuses.size();
    canvas->Zoom(1, 10);
    EXPECT_EQ(canvas->GetTimePeriod(), before);
    EXPECT_EQ(statuses.size(), statuses_before);
}

TEST_F(CanvasWidgetTest, RestoresOnlyAPeriodSavedForTheDocumentShown) {
    show_tutorial();
    const TimePeriod saved = canvas->GetTimePeriod();
    canvas->SaveTimePeriod();
    canvas->Scroll(0.5);
    canvas->RestoreTimePeriod();
    EXPECT_EQ(canvas->GetTimePeriod(), saved);

    canvas->SaveTimePeriod();
    // This document has the same content as the first but is another object, which is enough to
    // make the saved period no longer apply. RestoreTimePeriod() then leaves the scrolled period
    // as it is.
    auto other = create_in_memory_gregorian_tutorial_db();
    canvas->SetChronark(other.get());
    canvas->Scroll(0.5);
    const TimePeriod moved = canvas->GetTimePeriod();
    canvas->RestoreTimePeriod();
    EXPECT_EQ(canvas->GetTimePeriod(), moved);
    // The second document dies at the end of this test, before the fixture destroys the canvas, so
    // the canvas has to let go of it here.
    canvas->SetChronark(nullptr);
}

TEST_F(CanvasWidgetTest, HandlesAreOnlyOnSelectedEvents) {
    show_tutorial();
    const ChronarkScene* scene = canvas->controller().scene();
    // The box must lie wholly within the width of the canvas and be more than 40 pixels wide, so
    // that its centre and its left edge are far enough apart to hit different handles.
    const EventRects* wide = nullptr;
    for (const auto& rects : scene->event_data) {
        if (rects.box_rect.width > 40 && rects.box_rect.x > 0 &&
            rects.box_rect.x + rects.box_rect.width < canvas->GetClientSize().GetWidth()) {
            wide = &rects;
            break;
        }
    }
    ASSERT_NE(wide, nullptr);
    // Selecting repaints and so renews the scene: keep what the test needs of the entry.
    const Rect box = wide->box_rect;
    // The handle shares ownership of the event, so it outlives the scene entry it was taken from.
    const std::shared_ptr<Event> event = ItemArena::handle(wide->event);
    const int centre = static_cast<int>(box.x + box.width / 2);
    const int y = static_cast<int>(box.y + box.height / 2);
    EXPECT_FALSE(canvas->GetEventWithHitInfoAt(centre, y));

    canvas->SetEventSelected(*event, true);
    const auto hit = canvas->GetEventWithHitInfoAt(centre, y);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->first->get_id(), event->get_id());
    EXPECT_EQ(hit->second, MOVE_HANDLE);
    // One pixel inside the left edge is the resize handle, while the centre is the one for moving.
    EXPECT_EQ(canvas->GetEventWithHitInfoAt(static_cast<int>(box.x + 1), y)->second,
              LEFT_RESIZE_HANDLE);
    EXPECT_EQ(canvas->GetSelectedEvent()->get_id(), event->get_id());
}

// An event-box painter that fails, as a broken font or icon would.
class FailingBoxDrawer : public DefaultEventBoxDrawer {
  public:
    void draw(DrawingSurface&, const ChronarkScene&, const EventRects&,
              const ViewProperties&) override {
        throw std::runtime_error("box painter broke");
    }
};

TEST_F(CanvasWidgetTest, AFailingPaintIsReportedOnceAndKeepsTheLastPicture) {
    show_tutorial();
    const wxImage before = canvas->surface_bitmap().ConvertToImage();
    std::vector<std::string> reports;
    canvas->SetPaintFailureReporter(
        [&](const std::string& message) { reports.push_back(message); });

    // Setting the painter already repaints, Redraw() tries again and the resize does so once more.
    // All of these fail, yet one report is expected, because further failures stay silent until a
    // paint succeeds.
    canvas->SetEventBoxDrawer(std::make_shared<FailingBoxDrawer>());
    canvas->Redraw();
    EXPECT_TRUE(same_pixels(canvas->surface_bitmap().ConvertToImage(), before));
    canvas->SetSize(700, 400);
    testing::pump_events();
    EXPECT_EQ(reports,
              std::vector<std::string>{"The canvas could not be drawn: box painter broke"});
    // A failed paint does not replace the shown bitmap, so it still has the size from before the
    // resize.
    EXPECT_EQ(canvas->surface_bitmap().GetSize(), before.GetSize());

    // The working painter repaints at once, at the new size, and thereby arms the report again for
    // the next failure.
    canvas->SetEventBoxDrawer(std::make_shared<DefaultEventBoxDrawer>());
    EXPECT_EQ(canvas->surface_bitmap().GetSize(), canvas->GetClientSize());
    canvas->SetEventBoxDrawer(std::make_shared<FailingBoxDrawer>());
    EXPECT_EQ(reports.size(), 2u) << "a new failure after a good paint is reported again";
    // The reporter refers to the local vector, and the canvas outlives this test body, so it is
    // taken away before the vector goes.
    canvas->SetPaintFailureReporter({});
}

// Until its first picture the canvas readies the bitmap of its next paint for each size it
// is given, showing nothing of it, and then the bitmap of the paint after the first; after
// that, it makes its bitmaps when it paints.
TEST_F(CanvasWidgetTest, ReadiesABitmapForEachSizeUntilItsFirstPictureAndOneAfterIt) {
    // A bitmap can be ready while the shown one is still invalid: readying does not put anything
    // on display.
    EXPECT_TRUE(canvas->ready_to_paint());
    EXPECT_FALSE(canvas->surface_bitmap().IsOk());
    canvas->SetSize(700, 400);
    testing::pump_events();
    EXPECT_TRUE(canvas->ready_to_paint());

    show_tutorial();
    EXPECT_EQ(canvas->surface_bitmap().GetSize(), canvas->GetClientSize());
    EXPECT_TRUE(canvas->ready_to_paint());
    canvas->SetSize(600, 300);
    testing::pump_events();
    EXPECT_EQ(canvas->surface_bitmap().GetSize(), canvas->GetClientSize());
    EXPECT_FALSE(canvas->ready_to_paint());
}

// Narrows the view to a tenth of its period around the mean time: 0 to 100 becomes 45 to 55. The
// view must already have a displayed period, as it is dereferenced unchecked.
void show_middle_tenth(ViewProperties& view) {
    const TimePeriod whole = *view.get_displayed_period();
    const Delta tenth = whole.delta() / Number(10);
    const Time middle = whole.mean_time();
    view.set_displayed_period(TimePeriod(middle - tenth / Number(2), middle + tenth / Number(2)),
                              false);
}

// The canvas paints on the bitmap of an earlier paint again while its size stays the same;
// every picture is still the one a new bitmap gets: after a zoom, after a failed paint that
// left half a picture behind, and after a resize.
TEST_F(CanvasWidgetTest, PaintsEveryPictureAsOnANewBitmap) {
    testing::TutorialPicture picture;
    ViewProperties& view = picture.view;
    const auto draw = [&](DrawingSurface& surface) { picture.draw(surface); };
    WxTextMeasurer measurer;
    // Paints the same view on a bitmap made just now and compares it with the canvas. The inner
    // scope ends the device context first, so that the bitmap is no longer selected into it when
    // it is converted.
    const auto as_on_a_new_bitmap = [&] {
        wxBitmap bitmap(canvas->GetClientSize(), 24);
        {
            wxMemoryDC dc(bitmap);
            WxDcSurface surface(dc, &measurer);
            draw(surface);
        }
        return same_pixels(canvas->surface_bitmap().ConvertToImage(), bitmap.ConvertToImage());
    };
    std::vector<std::string> reports;
    canvas->SetPaintFailureReporter(
        [&](const std::string& message) { reports.push_back(message); });

    ASSERT_TRUE(canvas->ready_to_paint()) << "the first picture is painted on the bitmap readied";
    // Several paints in a row at one size bring bitmaps with old pixels back into use; a single
    // paint would only test the one readied.
    for (int paint = 0; paint < 3; ++paint) {
        canvas->RedrawSurface(draw);
        EXPECT_TRUE(as_on_a_new_bitmap()) << "paint " << paint;
    }
    show_middle_tenth(view);
    canvas->RedrawSurface(draw);
    EXPECT_TRUE(as_on_a_new_bitmap()) << "zoomed";

    // The picture is complete and has a red diagonal across it when the painter throws, so any
    // pixel carried over into the next paint would show in the comparison.
    canvas->RedrawSurface([&](DrawingSurface& surface) {
        draw(surface);
        surface.SetPen(solid_pen({255, 0, 0}));
        surface.DrawLine(0, 0, 50, 50);
        throw std::runtime_error("painter broke");
    });
    EXPECT_EQ(reports.size(), 1u);
    canvas->RedrawSurface(draw);
    EXPECT_TRUE(as_on_a_new_bitmap()) << "after a failed paint";

    canvas->SetSize(700, 400);
    testing::pump_events();
    // The new size makes the earlier bitmaps useless, so the sequence of first and repeated paints
    // is gone through again.
    for (int paint = 0; paint < 3; ++paint) {
        canvas->RedrawSurface(draw);
        EXPECT_TRUE(as_on_a_new_bitmap()) << "resized, paint " << paint;
    }
    show_middle_tenth(view);
    canvas->RedrawSurface(draw);
    EXPECT_TRUE(as_on_a_new_bitmap()) << "resized and zoomed";
    canvas->SetPaintFailureReporter({});
}

}  // namespace
}  // namespace chronark
