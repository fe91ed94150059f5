/*
 * Paints laid-out events onto a recording surface and checks the operations it kept, so that
 * places, colours, pens and clips are compared as numbers, not pixels. An event goes from the
 * fixture's database through scene(), which lays it out, to a drawer that gets the surface, the
 * scene, the event's rectangles and the view properties. Changes to events and to the appearance
 * must come before the layout. Tests with a table of cases build a new fixture per case, so no
 * event carries over. One time unit takes one pixel, and a box includes its last one: 100 to 300
 * is 201 wide.
 */
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"

#include "canvas/eventboxdrawers/handlerect.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

using testing::DrawOp;
using testing::RecordingSurface;
using testing::SceneFixture;
using testing::span;

class EventBoxDrawerTest : public ::testing::Test, public SceneFixture {
  protected:
    EventBoxDrawerTest() {
        // A recorded bitmap carries the icon's name, which is how a test tells a lock from a fuzzy
        // mark. A test that builds a fixture of its own has to set the names again.
        view.set_locked_icon("locked.png");
        view.set_fuzzy_icon("fuzzy.png");
    }

    // Lays out the document and paints the entry of the text.
    const RecordingSurface& paint(const std::string& text) {
        // Scene and surface are kept in members because the caller gets a reference: it stays
        // valid until the next paint(), which replaces both.
        laid_out = scene();
        surface_ = std::make_unique<RecordingSurface>(1000, 600);
        const EventRects* rects = entry(*laid_out, text);
        // ASSERT_NE would not compile in a function that returns a value, so the check is an
        // EXPECT and the null test below keeps a missing event from being dereferenced. The caller
        // then gets an empty surface.
        EXPECT_NE(rects, nullptr);
        if (rects != nullptr) {
            drawer.draw(*surface_, *laid_out, *rects, view);
        }
        return *surface_;
    }
    // Turns the bitmap operations into "name@x,y", taken from the first point, in the order drawn.
    // One comparison then covers which icons appear, where and how often.
    static std::vector<std::string> bitmaps_at(const RecordingSurface& surface) {
        std::vector<std::string> result;
        for (const auto& op : surface.of_kind("bitmap")) {
            result.push_back(op.bitmap.name + "@" + std::to_string(op.points[0].x) + "," +
                             std::to_string(op.points[0].y));
        }
        return result;
    }

    std::unique_ptr<ChronarkScene> laid_out;
    std::unique_ptr<RecordingSurface> surface_;
    DefaultEventBoxDrawer drawer;
};

TEST_F(EventBoxDrawerTest, FillsTheBoxAndClipsItsTextToTheTextRectangle) {
    event("work", 100, 300, category("job", {0, 128, 0}));
    const RecordingSurface& surface = paint("work");
    const auto rectangles = surface.of_kind("rectangle");
    ASSERT_FALSE(rectangles.empty());
    EXPECT_EQ(rectangles[0].rect, Rect(100, 320, 201, 19));
    EXPECT_EQ(rectangles[0].brush, solid_brush({0, 128, 0}));
    EXPECT_EQ(rectangles[0].pen, solid_pen({0, 89, 0}));
    const DrawOp* text = surface.text_op("work");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->points[0], (Point{103, 323}));
    // The text rectangle is the box shrunk by 3 on each side: 100 + 3, 320 + 3, 201 - 6 and 19 -
    // 6. The text starts in its corner and is clipped to it, so a long one cannot run over the
    // border.
    EXPECT_EQ(text->clip, Rect(103, 323, 195, 13));
}

TEST_F(EventBoxDrawerTest, DrawsNoTextInABoxTooNarrowForIt) {
    auto item = event("tiny", 100, 300);
    const auto layout = scene();
    // Built by hand to get a box only 2 pixels wide. Shrinking it by 3 on each side takes 6 from
    // 2, which leaves no width for a text.
    EventRects rects{layout->event_data[0].event, Rect(100, 320, 2, 19), {}, 5};
    rects.text_rect = rects.box_rect.CloneDeflate(3, 3);
    RecordingSurface surface(1000, 600);
    drawer.draw(surface, *layout, rects, view);
    EXPECT_TRUE(surface.texts().empty());
}

TEST_F(EventBoxDrawerTest, BlinksTheBorderOfAHighlightedEvent) {
    auto item = event("work", 100, 300);
    view.add_highlight(*item, true);
    // The paint comes before the tick, so round 0 shows the highlight as it was added: width 8,
    // then 1, 8 and 1. The index 0 is this round's own box, since paint() starts with a new
    // surface.
    for (int count = 0; count < 4; ++count) {
        SCOPED_TRACE(count);
        const RecordingSurface& surface = paint("work");
        EXPECT_EQ(surface.of_kind("rectangle")[0].pen.width, count % 2 == 0 ? 8 : 1);
        view.tick_highlights(15);
    }
}

TEST_F(EventBoxDrawerTest, PlacesFuzzyAndLockIcons) {
    // The box used below covers the columns 100 to 300. A lock lies 7 left of the first and of the
    // last column, at 93 and 293; the fuzzy start lies 4 left, at 96, and the fuzzy end at 293.
    // The lists also fix order and repeats: a lock is drawn under and over the text, a fuzzy icon
    // once.
    const struct {
        bool fuzzy_start;
        bool fuzzy_end;
        bool locked;
        bool ends_today;
        std::vector<std::string> bitmaps;
    } cases[] = {
        {true, true, false, false, {"fuzzy.png@96,324", "fuzzy.png@293,324"}},
        // Ends today: the lock at the end, twice (under and over the text), no fuzzy end.
        {false, true, false, true, {"locked.png@293,323", "locked.png@293,323"}},
        {false,
         false,
         true,
         false,
         {"locked.png@93,323", "locked.png@293,323", "locked.png@93,323", "locked.png@293,323"}},
    };
    for (const auto& c : cases) {
        SceneFixture fresh;
        fresh.view.set_locked_icon("locked.png");
        fresh.view.set_fuzzy_icon("fuzzy.png");
        fresh.view.set_displayed_period(span(-500, 500), false);
        // The event starts before now, which is 0, because painting clears the ends-today mark of
        // an event that starts later, and the second case needs that mark. The displayed period is
        // set to include negative times for the same reason.
        auto item = fresh.event("work", -100, -50);
        item->set_fuzzy_start(c.fuzzy_start).set_fuzzy_end(c.fuzzy_end);
        item->set_ends_today(c.ends_today);
        item->set_locked(c.locked);
        fresh.db.save_event(item);
        const auto layout = fresh.scene();
        RecordingSurface surface(1000, 600);
        const EventRects* rects = entry(*layout, "work");
        ASSERT_NE(rects, nullptr);
        // The icons are placed on a box of a known place.
        EventRects shown = *rects;
        // Only the box of the copy is replaced. Its text rectangle stays where the layout put it,
        // which does not matter while just the bitmaps are compared.
        shown.box_rect = Rect(100, 320, 201, 19);
        drawer.draw(surface, *layout, shown, fresh.view);
        EXPECT_EQ(bitmaps_at(surface), c.bitmaps);
    }
}

TEST_F(EventBoxDrawerTest, ShowsProgressAlongTheWholePeriodFromTheCanvasEdge) {
    for (const std::int64_t progress : {50, 250}) {
        SCOPED_TRACE(progress);
        SceneFixture fresh;
        // From -30 to 169 is 200 pixels, so one percent is 2 pixels. 50 percent reaches 100 pixels
        // from -30, to x 70; 250 counts as 100 percent and reaches 200 pixels, to x 170. The bar
        // starts at 0 because the part left of the canvas is cut off.
        auto item = fresh.event("work", -30, 169);
        item->set_progress(progress);
        fresh.db.save_event(item);
        const auto layout = fresh.scene();
        RecordingSurface surface(1000, 600);
        drawer.draw(surface, *layout, layout->event_data[0], fresh.view);
        const auto rectangles = surface.of_kind("rectangle");
        // The box is drawn first and the bar second; the indexes below rely on that order.
        ASSERT_EQ(rectangles.size(), 2u);
        // 200 wide starting 30 left of the canvas; above 100 the bar stays within the period.
        EXPECT_EQ(rectangles[1].rect, Rect(0, 332, progress == 50 ? 70 : 170, 6));
        EXPECT_EQ(rectangles[1].pen, rectangles[0].pen);
    }
}

TEST_F(EventBoxDrawerTest, FramesASelectedEventUnlessItIsLocked) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        SceneFixture fresh;
        auto item = fresh.event("work", 100, 300);
        item->set_locked(locked);
        fresh.db.save_event(item);
        fresh.view.set_selected(*item);
        const auto layout = fresh.scene();
        RecordingSurface surface(1000, 600);
        drawer.draw(surface, *layout, layout->event_data[0], fresh.view);
        const auto rectangles = surface.of_kind("rectangle");
        if (locked) {
            // The selection is set in both rounds, but a locked event cannot be dragged and so
            // gets neither frame nor handles.
            EXPECT_EQ(rectangles.size(), 1u);
        } else {
            // The box, the frame and three handles, in this order. The frame is the box shrunk by
            // 1 on each side, and its transparent brush leaves the fill visible. Handles are 4 by
            // 4: y is 320 + 9 - 2 = 327, where 9 is 19 / 2 cut down, and the middle x is 100 + 100
            // - 2 = 198.
            ASSERT_EQ(rectangles.size(), 5u);
            EXPECT_EQ(rectangles[1].rect, Rect(101, 321, 199, 17));
            EXPECT_TRUE(rectangles[1].brush.transparent);
            EXPECT_EQ(rectangles[2].rect, Rect(99, 327, 4, 4));
            EXPECT_EQ(rectangles[3].rect, Rect(198, 327, 4, 4));
            EXPECT_EQ(rectangles[4].rect, Rect(298, 327, 4, 4));
        }
    }
}

TEST_F(EventBoxDrawerTest, WritesATextLeftOfItsBoxInBlackAndMarksDescriptions) {
    appearance.set_text_to_the_left_of_period_events(true);
    auto item = event("work", 100, 300, category("job", {0, 0, 255}));
    item->set_description("details");
    db.save_event(item);
    auto job = db.get_category_by_name("job");
    // Yellow must not show up in the result: a text beside its box stands on the canvas and is
    // written in black whatever the category's font colour.
    job->set_font_color({255, 255, 0});
    db.save_category(job);
    const RecordingSurface& surface = paint("work");
    const DrawOp* text = surface.text_op("work");
    ASSERT_NE(text, nullptr);
    // The text ends 3 pixels before the box; 32 is the width of its four characters.
    EXPECT_EQ(text->points[0].x, 100 - 32 - 3);
    EXPECT_EQ(text->text_colour, (Color{0, 0, 0}));
    const auto triangles = surface.of_kind("polygon");
    // The description mark is a triangle in the top right corner with legs of 10 pixels: from 301,
    // just after the last column, back to 291, and from 320 down to 330. Clipping to the box keeps
    // it from spilling over that edge.
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_EQ(triangles[0].points, (std::vector<Point>{{291, 320}, {301, 320}, {301, 330}}));
    EXPECT_EQ(triangles[0].clip, Rect(100, 320, 201, 19));
}

TEST_F(EventBoxDrawerTest, LabelsAMilestoneWithItsFirstCharacter) {
    // The label is a whole character, not a byte: in UTF-8 "Ä" takes two bytes and "✔" three, so a
    // cut after the first byte would give broken text. An empty text gives a space.
    const struct {
        const char* text;
        const char* label;
    } cases[] = {{"Ärger", "Ä"}, {"", " "}, {"✔ done", "✔"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SceneFixture fresh;
        fresh.milestone(c.text, 500);
        const auto layout = fresh.scene();
        RecordingSurface surface(1000, 600);
        drawer.draw(surface, *layout, layout->event_data[0], fresh.view);
        EXPECT_EQ(surface.texts(), std::vector<std::string>{c.label});
    }
}

TEST_F(EventBoxDrawerTest, DrawsShortPeriodsAsSymbolsBelowTheDivider) {
    appearance.set_never_show_period_events_as_point_events(true);
    event("short", 600, 611);
    const RecordingSurface& surface = paint("short");
    const auto lines = surface.of_kind("line");
    // The line starts at the divider, y 300 in the middle of 600 pixels, and goes 10 down. Its x
    // is halfway between 600 and 611, 605.5 cut to 605.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{605, 300}, {605, 310}}));
    EXPECT_EQ(surface.of_kind("circle").size(), 1u);
}

TEST_F(EventBoxDrawerTest, FadesFuzzyEndsWithAGradientOfTransparency) {
    const struct {
        bool fuzzy_edges;
        bool fuzzy_start;
        bool fuzzy_end;
        // Counts the stops for the fade plus the two closing ones that GradientStops holds by
        // itself: 6 + 2 when both ends are fuzzy, 4 + 2 for one. Zero means the plain gradient,
        // used when no end is fuzzy or the drawer was made without fuzzy edges.
        std::size_t stops;
        std::size_t lines;
    } cases[] = {
        {true, true, true, 8, 2},   {true, true, false, 6, 2}, {true, false, true, 6, 2},
        {true, false, false, 0, 0}, {false, true, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fuzzy_edges << c.fuzzy_start << c.fuzzy_end);
        SceneFixture fresh;
        auto item = fresh.event("work", 100, 300);
        item->set_fuzzy_start(c.fuzzy_start).set_fuzzy_end(c.fuzzy_end);
        fresh.db.save_event(item);
        fresh.view.set_fuzzy_icon("fuzzy.png");
        const auto layout = fresh.scene();
        // The third argument gives the surface a graphics context of its own, recorded as
        // "gc_rectangle". Without it create_gc() would hand out the fake one.
        RecordingSurface surface(1000, 600, true);
        OtherGradientEventBoxDrawer gradient(c.fuzzy_edges);
        gradient.draw(surface, *layout, layout->event_data[0], fresh.view);
        const auto filled = surface.of_kind("gc_rectangle");
        EXPECT_EQ(filled.size(), c.stops > 0 ? 1u : 0u);
        if (!filled.empty()) {
            EXPECT_EQ(filled[0].stops, c.stops);
            // An icon is set, yet none is drawn: the fade takes its place.
            EXPECT_TRUE(surface.of_kind("bitmap").empty());
        }
        // Only the top and bottom edges: the fuzzy sides get no vertical line.
        EXPECT_EQ(surface.of_kind("line").size(), c.lines);
        // The box is filled one way or the other, not by both, or the plain gradient would cover
        // the fade.
        EXPECT_EQ(surface.of_kind("gradient").size(), c.stops > 0 ? 0u : 1u);
    }
}

TEST(HandleRectTest, SitsOnTheEdgesAndTheMiddleOfTheBox) {
    // Odd sides show the rounding. 41 / 2 is 20, so the middle handle starts at 100 + 20 - 2 =
    // 118; 11 / 2 is 5, so all start at y 20 + 5 - 2 = 23. The outer ones straddle the edges: 99
    // is one before the box, and 138 + 4 = 142 is one past its end at 141.
    const Rect box(100, 20, 41, 11);
    EXPECT_EQ(Rect(HandleRect(box, HandlePosition::LEFT_HANDLE)), Rect(99, 23, 4, 4));
    EXPECT_EQ(Rect(HandleRect(box)), Rect(118, 23, 4, 4));
    EXPECT_EQ(Rect(HandleRect(box, HandlePosition::RIGHT_HANDLE)), Rect(138, 23, 4, 4));
}

}  // namespace
}  // namespace chronark
