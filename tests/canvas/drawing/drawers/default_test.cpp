/*
 * Paints small documents on a RecordingSurface and reads the picture back from the recorded
 * operations, or asks the algorithm what lies at a point. Such questions are answered from the
 * scene the last paint left, so the paint has to come first. Unless a test moves the view, it
 * shows 0 to 1000 on a canvas 1000 wide and 600 high, so one time unit is one pixel and times can
 * be read as x positions; the divider between the point events above and the periods below is at
 * 300.
 */
#include "canvas/drawing/drawers/default.h"

#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/coptic/timetype/timetype.h"
#include "calendar/dec/time.h"
#include "calendar/dec/timetype.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/pharaonic/timetype/timetype.h"
#include "canvas/data/era.h"
#include "canvas/data/icon.h"
#include "canvas/drawing/fonts.h"
#include "support/digest.h"
#include "support/gregorian_dates.h"
#include "support/paint_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace chronark {
namespace {

using testing::DrawOp;
using testing::num;
using testing::PaintFixture;
using testing::RecordingSurface;
using testing::span;

class DrawingAlgorithmTest : public ::testing::Test, public PaintFixture {
  protected:
    // Picks lines by exact pen colour and width, since a recorded line does not tell what it was
    // drawn for. Black covers the scale line as well as the lines of unselected events, {200, 0,
    // 0} is the now line and {255, 0, 0} the line of a selected event.
    static std::vector<DrawOp> lines_in(const RecordingSurface& surface, const Color& colour,
                                        int width = 1) {
        std::vector<DrawOp> result;
        for (const auto& op : surface.of_kind("line")) {
            if (op.pen.colour == colour && op.pen.width == width) {
                result.push_back(op);
            }
        }
        return result;
    }
    static bool vertical_at(const DrawOp& line, std::int64_t x) {
        return line.points[0].x == x && line.points[1].x == x;
    }
};

TEST_F(DrawingAlgorithmTest, PlacesTheMinorLabelsAndTheScaleLineByTheScalePosition) {
    // Minor strips of 100 on this axis; "M" is 13 high.
    const struct {
        int position;
        std::int64_t label_y;
        std::int64_t line_y;
    } cases[] = {{0, 14, 28}, {1, 300 - 13, 300}, {2, 600 - 26, 600 - 13}};
    // The scale sits at the top, on the divider or at the bottom. In the last two cases the label
    // stands directly on the line: from 300 - 13 it reaches down to 300, and from 600 - 26 down to
    // 600 - 13.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        appearance.set_time_scale_pos(c.position);
        const RecordingSurface& surface = paint();
        const DrawOp* label = surface.text_op("100");
        ASSERT_NE(label, nullptr);
        // Centred on the strip 100 to 200.
        EXPECT_EQ(label->points[0], (Point{150 - 12, c.label_y}));
        // The text is drawn while the dashed pen of the strips is set; the weekend test relies on
        // this to pick out the minor labels.
        EXPECT_EQ(label->pen.style, PenStyle::dashed);
        const auto scale = lines_in(surface, {0, 0, 0});
        ASSERT_FALSE(scale.empty());
        EXPECT_EQ(scale[0].points, (std::vector<Point>{{0, c.line_y}, {1000, c.line_y}}));
    }
}

TEST_F(DrawingAlgorithmTest, PaintsTheNowLineOnlyStrictlyInsideTheCanvas) {
    // The numeric axis's now is 0.
    const struct {
        std::int64_t start;
        bool bold;
        std::size_t lines;
    } cases[] = {{0, false, 0}, {-1000, false, 0}, {-500, false, 1}, {-500, true, 3}};
    // The now line falls at minus the start. At x 0 and at x 1000 it would lie on the edge of the
    // canvas and is left out; at 500 it is drawn. A bold one is three lines of width 1, the first
    // of them at the exact position.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        view.set_displayed_period(span(c.start, c.start + 1000), false);
        appearance.set_use_bold_nowline(c.bold);
        const auto now_lines = lines_in(paint(), {200, 0, 0});
        EXPECT_EQ(now_lines.size(), c.lines);
        if (!now_lines.empty()) {
            EXPECT_TRUE(vertical_at(now_lines[0], -c.start));
            EXPECT_EQ(now_lines[0].points[1].y, 600);
        }
    }
}

TEST_F(DrawingAlgorithmTest, PaintsErasCutToTheCanvasWithTheirNamesCentred) {
    const auto era = [this](const char* name, const TimePeriod& period, const Color& colour) {
        auto item = db.new_era({.time_period = period});
        item->set_name(name).set_color(colour);
        db.save_era(item);
    };
    // At 0.4 units this era is narrower than a pixel; it is widened to one so that it does not
    // vanish.
    era("thin", TimePeriod(num(500.0), num(500.4)), {1, 1, 1});
    era("wide", span(-500, 300), {2, 2, 2});
    era("gone", span(-900, -800), {3, 3, 3});
    const RecordingSurface& surface = paint();
    const auto filled = [&](const Color& colour) {
        std::vector<Rect> rects;
        for (const auto& op : surface.of_kind("rectangle")) {
            if (op.brush.colour == colour) {
                rects.push_back(op.rect);
            }
        }
        return rects;
    };
    EXPECT_EQ(filled({1, 1, 1}), std::vector<Rect>{Rect(500, 0, 1, 600)});
    // The left end at -500 is cut to 0, and the name is centred on the 300 visible pixels, not on
    // the full 800. Four characters of 8 are 32 wide, hence 150 - 16.
    EXPECT_EQ(filled({2, 2, 2}), std::vector<Rect>{Rect(0, 0, 300, 600)});
    EXPECT_TRUE(filled({3, 3, 3}).empty());
    EXPECT_EQ(surface.text_op("thin")->points[0], (Point{500 - 16, 600 - 13}));
    EXPECT_EQ(surface.text_op("wide")->points[0], (Point{150 - 16, 600 - 13}));
    EXPECT_EQ(surface.text_op("gone"), nullptr);
}

TEST_F(DrawingAlgorithmTest, TurnsEveryMajorLabelVerticalWhenTheFirstStripIsTooNarrow) {
    // One major strip of 1001 pixels labelled "0".
    for (const std::int64_t char_width : {8, 2000}) {
        SCOPED_TRACE(char_width);
        // The label is a single character, so the character width is its whole width: 8 fits the
        // strip and 2000 does not. The flag read below belongs to the latest draw.
        RecordingSurface surface(1000, 600, false, char_width);
        algorithm.draw(surface, db, view, appearance);
        EXPECT_EQ(algorithm.use_major_strip_vertical_label(), char_width == 2000);
        EXPECT_EQ(surface.of_kind("rotated_text").size(), char_width == 2000 ? 1u : 0u);
    }
}

TEST_F(DrawingAlgorithmTest, KeepsAMajorLabelWhoseMiddleIsOffTheCanvasInsideItsStrip) {
    // The strip 0 to 1000 shows from -900 to 100.
    view.set_displayed_period(span(900, 1900), false);
    const struct {
        std::int64_t char_width;
        std::int64_t x;
    } cases[] = {{8, 3}, {100, 100 - 100 - 3}};
    // The middle of the strip lies at -400. A label of 8 is held 3 pixels inside the canvas; one
    // of 100 starting there would end at 103, past the strip's end at 100, so it is set 3 pixels
    // inside that end and starts at -3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.char_width);
        RecordingSurface surface(1000, 600, false, c.char_width);
        algorithm.draw(surface, db, view, appearance);
        const DrawOp* label = surface.text_op("0");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->points[0], (Point{c.x, 3}));
    }
}

TEST_F(DrawingAlgorithmTest, MarksWeekendsOnlyOnDayStripsWithBoldLabels) {
    db.set_time_type(std::make_unique<GregorianTimeType>());
    appearance.set_colorize_weekends(true);
    appearance.set_weekend_colour({1, 2, 3});
    Font bold;
    bold.weight = FONT_WEIGHT_BOLD;
    appearance.set_minor_strip_font(bold.serialize());
    const Time monday = testing::gregorian(2024, 1, 1);
    const struct {
        int days;
        std::size_t bands;
    } cases[] = {{14, 4}, {400, 0}};
    // Fourteen days from a Monday hold two weekends, so four day strips are marked. Over 400 days
    // a strip is longer than a day and none is marked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        view.set_displayed_period(TimePeriod(monday, monday + testing::gregorian_days(c.days)),
                                  false);
        const RecordingSurface& surface = paint();
        std::size_t bands = 0;
        for (const auto& op : surface.of_kind("rectangle")) {
            if (op.brush.colour == Color{1, 2, 3} && op.rect.y == 15) {
                ++bands;
                EXPECT_EQ(op.rect.height, 600 - 30);
            }
        }
        EXPECT_EQ(bands, c.bands);
        if (c.days == 14) {
            std::vector<int> weights;
            for (const auto& op : surface.of_kind("text")) {
                if (op.pen.style == PenStyle::dashed) {
                    weights.push_back(op.font.weight);
                }
            }
            ASSERT_GE(weights.size(), 7u);
            // Monday 1 January to Sunday 7 January.
            EXPECT_EQ(std::vector<int>(weights.begin(), weights.begin() + 7),
                      (std::vector<int>{400, 400, 400, 400, 400, 700, 700}));
        }
    }
}

TEST_F(DrawingAlgorithmTest, DrawsLinesFromPointBoxesToTheDivider) {
    auto point = event("p", 100, 100);
    event("short", 500, 510);
    milestone("m", 800);
    event("long", 200, 400);
    view.set_selected(*point);
    const RecordingSurface& surface = paint();
    const auto red = lines_in(surface, {255, 0, 0});
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].points, (std::vector<Point>{{100, 280}, {100, 300}}));
    // The line of the selected point is red, so these columns belong to the event from 500 to 510:
    // 505 is its middle, with one column on either side. Ten pixels are too narrow for a period,
    // so it gets a line and a dot as a point does; the milestone and the long period get neither.
    std::vector<std::int64_t> black_x;
    for (const auto& line : lines_in(surface, {0, 0, 0})) {
        if (line.points[0].x == line.points[1].x && line.points[1].y == 300) {
            black_x.push_back(line.points[0].x);
        }
    }
    EXPECT_EQ(black_x, (std::vector<std::int64_t>{504, 505, 506}));
    EXPECT_EQ(surface.of_kind("circle").size(), 2u);
}

TEST_F(DrawingAlgorithmTest, DrawsTheLinesOfStackedBoxesAsOneLineWithEveryDot) {
    // Rows of boxes at one x, most of them far above the canvas: their lines of one pen in
    // one column paint the pixels of a single line.
    for (const int boxes : {50, 150}) {
        SCOPED_TRACE(boxes);
        PaintFixture fixture;
        for (int i = 0; i < boxes; ++i) {
            fixture.event("p" + std::to_string(i), 500, 500);
        }
        const RecordingSurface& surface = fixture.paint();
        const auto black = lines_in(surface, {0, 0, 0});
        // The first black line is the scale's. The other stands for the whole stack, and its top
        // is -8 for 50 boxes and for 150 alike, because it is cut just above the canvas instead of
        // reaching up to the highest box.
        ASSERT_EQ(black.size(), 2u);
        EXPECT_EQ(black[1].points, (std::vector<Point>{{500, -8}, {500, 300}}));
        EXPECT_EQ(surface.of_kind("circle").size(), static_cast<std::size_t>(boxes));
    }
}

TEST_F(DrawingAlgorithmTest, KeepsTheOrderOfLinesAndDotsOfOtherColours) {
    auto first = event("first", 500, 500);
    auto selected = event("selected", 502, 502);
    event("third", 500, 500);
    view.set_selected(*selected);
    const RecordingSurface& surface = paint();
    std::vector<std::string> order;
    for (const auto& op : surface.ops) {
        const bool event_line = op.kind == "line" && op.points[1] == Point{op.points[0].x, 300};
        if (event_line || op.kind == "circle") {
            order.push_back(op.kind + (op.pen.colour == Color{255, 0, 0} ? " red" : " black"));
        }
    }
    // Each line is drawn before a dot of the other colour that lies over it.
    EXPECT_EQ(order, (std::vector<std::string>{"circle black", "line black", "circle red",
                                               "line red", "circle black", "line black"}));
}

TEST_F(DrawingAlgorithmTest, ScrollsBoxesAwayFromTheDividerAndDropsThoseThatReachIt) {
    appearance.set_vertical_space_between_events(6);
    event("low point", 100, 100);
    event("high point", 101, 101);
    event("first row", 300, 500);
    event("second row", 400, 600);
    milestone("m", 800);
    // The two points collide and so do the two periods, so each pair takes two rows. A scroll of
    // 25 clears the row next to the divider on both sides and the milestone as well: three are
    // hidden, and the outer row of each pair stays.
    view.set_hscroll_amount(25);
    paint();
    std::vector<std::string> kept;
    for (const auto& rects : algorithm.scene()->event_data) {
        kept.push_back(rects.event->get_text());
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"high point", "second row"}));
    EXPECT_EQ(algorithm.get_hidden_event_count(), 3);
}

TEST_F(DrawingAlgorithmTest, SnapsToMinorStripBordersWithinTenPixels) {
    paint();
    const struct {
        double time;
        double snapped;
    } cases[] = {{109.5, 100}, {110, 110}, {190.5, 200}, {150, 150}};
    // Borders are 100 apart: 109.5 and 190.5 are 9.5 pixels from one and snap to it, while 110 is
    // exactly 10 away and comes back unchanged, as does 150.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(algorithm.snap(num(c.time)), num(c.snapped));
    }
}

TEST_F(DrawingAlgorithmTest, MeasuresTheRoomAboveAndBelowTheDividerForExport) {
    RecordingSurface empty(1000, 600);
    EXPECT_EQ(algorithm.draw_measure(empty, db, view, appearance), std::make_pair(30L, 30L));
    event("point", 100, 100);
    event("period", 200, 400);
    // The 30 found for an empty document stays as a margin on each side; the point adds 39 above
    // the divider and the period 38 below it.
    RecordingSurface surface(1000, 600);
    EXPECT_EQ(algorithm.draw_measure(surface, db, view, appearance),
              std::make_pair(39L + 30, 38L + 30));
}

TEST_F(DrawingAlgorithmTest, PlacesTheLegendInEachCornerWithCategoriesSorted) {
    // Category b is made first and used by two events, yet it gets one row, below A: the legend
    // lists a category once, in the order of the names.
    event("one", 100, 300, category("b", {0, 0, 255}));
    event("two", 400, 600, category("A", {0, 255, 0}));
    event("three", 700, 900, db.get_category_by_name("b"));
    // Two rows of names 8 wide and 13 high: 8 + 13 + 11 by 2 × 16 + 3.
    const struct {
        int position;
        Rect legend;
    } cases[] = {
        {0, Rect(5, 600 - 5 - 35, 32, 35)},
        {1, Rect(5, 5, 32, 35)},
        {2, Rect(1000 - 5 - 32, 5, 32, 35)},
        {3, Rect(1000 - 5 - 32, 600 - 5 - 35, 32, 35)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        appearance.set_legend_pos(c.position);
        const RecordingSurface& surface = paint();
        const auto white =
            std::find_if(surface.ops.begin(), surface.ops.end(), [](const DrawOp& op) {
                return op.kind == "rectangle" && op.brush == solid_brush({255, 255, 255}) &&
                       op.pen == solid_pen({0, 0, 0});
            });
        ASSERT_NE(white, surface.ops.end());
        EXPECT_EQ(white->rect, c.legend);
        const DrawOp* first = surface.text_op("A");
        const DrawOp* second = surface.text_op("b");
        ASSERT_TRUE(first && second);
        EXPECT_LT(first->points[0].y, second->points[0].y);
        EXPECT_EQ(first->points[0], (Point{c.legend.x + 3, c.legend.y + 3}));
    }
    appearance.set_legend_visible(false);
    EXPECT_EQ(paint().text_op("A"), nullptr);
}

TEST_F(DrawingAlgorithmTest, PaintsHoveredAndPinnedBalloonsWithTheHoveredOneOnTop) {
    auto pinned = event("pinned", 100, 100);
    pinned->set_description("stays");
    db.save_event(pinned);
    auto hovered = event("hovered", 110, 110);
    hovered->set_description("passing");
    db.save_event(hovered);
    event("plain", 500, 500);
    view.set_event_has_sticky_balloon(*pinned);
    view.change_hovered_event(db.find_event_with_id(*hovered->get_id()));
    paint();
    const auto& balloons = algorithm.balloon_data();
    // The list follows the painting order and holds the hovered balloon twice, so one pinned and
    // one hovered event give three entries; the last entry is the topmost.
    ASSERT_EQ(balloons.size(), 3u);
    EXPECT_EQ(balloons[0].first->get_text(), "pinned");
    EXPECT_EQ(balloons[1].first->get_text(), "hovered");
    EXPECT_EQ(balloons[2].first->get_text(), "hovered");
    // The topmost balloon where they overlap; the arrow's tip counts.
    const Rect tip_row = *algorithm.event_rect(*hovered);
    const std::int64_t tip_x = tip_row.x + tip_row.width / 2;
    EXPECT_EQ(algorithm.balloon_at(tip_x, tip_row.y)->get_text(), "hovered");
    EXPECT_EQ(algorithm.balloon_at(900, 500), nullptr);
    EXPECT_EQ(balloons[0].second.bottom(), algorithm.event_rect(*pinned)->y);
    EXPECT_EQ(balloons[2].second.bottom(), tip_row.y);
    // No event here has an icon, so the bitmaps are the pins, one to a balloon in the order of the
    // list.
    const auto pins = painted->of_kind("bitmap");
    ASSERT_EQ(pins.size(), 3u);
    EXPECT_EQ(pins[0].bitmap.name, "stickypin.png");
    EXPECT_EQ(pins[2].bitmap.name, "unstickypin.png");

    // Hovered and pinned: painted once, pinned.
    view.set_event_has_sticky_balloon(*hovered);
    paint();
    EXPECT_EQ(algorithm.balloon_data().size(), 2u);
}

TEST_F(DrawingAlgorithmTest, FindsTheTopmostEventAndTheCursorShareOfItsLength) {
    event("a", 100, 300);
    event("b", 200, 400);
    paint();
    // The two events overlap in time and lie in different rows; 325 is in the first row below the
    // divider. The cursor at 250 is 150 into the 200 units of the event that starts at 100, hence
    // the 0.75.
    const auto found = algorithm.event_at(250, 325);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->get_text(), "a");
    EXPECT_DOUBLE_EQ(*found->get_horizontal_mouse_position_factor(), 0.75);
    EXPECT_EQ(algorithm.event_at(250, 100), nullptr);
    EXPECT_EQ(algorithm.get_events_in_rect(Rect(250, 0, 10, 600)).size(), 2u);
    // Whether a time span counts as a period depends on its width on the canvas: 21 pixels are
    // enough and 19 are not.
    EXPECT_TRUE(algorithm.event_is_period(span(0, 21)));
    EXPECT_FALSE(algorithm.event_is_period(span(0, 19)));
}

TEST_F(DrawingAlgorithmTest, KeepsTheSceneAPaintReplacesUntilItIsLetGoAndNoOlderOne) {
    event("a", 100, 300);
    // A weak pointer watches an event of the scene without keeping it alive; a shared handle held
    // by the test would hide that the scene has gone.
    const auto shown_event = [this] {
        return std::weak_ptr<Event>(ItemArena::handle(algorithm.scene()->event_data.at(0).event));
    };
    paint();
    const auto first = shown_event();
    paint();
    // Two scenes are held, the shown one and the one before it. The third paint therefore lets the
    // first go, and release_previous_scene lets the second go without another paint.
    EXPECT_FALSE(first.expired());
    const auto second = shown_event();
    paint();
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(second.expired());
    algorithm.release_previous_scene();
    EXPECT_TRUE(second.expired());
}

// Two layouts of that many events would be held at once: the one before goes first.
TEST_F(DrawingAlgorithmTest, KeepsNoSceneBesideAPaintWhenEitherReadsTensOfThousandsOfEvents) {
    std::vector<std::shared_ptr<Event>> many;
    for (int i = 0; i < 20001; ++i) {
        // Twenty points at each x from 0 to 999 and one more at 0. They lie outside the quiet
        // period, where the lone event at 2500 gives that scene an entry to watch.
        many.push_back(db.new_event({.time_period = span(i % 1000, i % 1000), .text = "e"}));
    }
    db.save_events(many);
    event("alone", 2500, 2500);
    const TimePeriod crowded = span(0, 1000);
    const TimePeriod quiet = span(2000, 3000);
    struct Case {
        const char* name;
        TimePeriod before;
        TimePeriod after;
    };
    for (const auto& [name, before, after] :
         {Case{"crowded to quiet", crowded, quiet}, Case{"quiet to crowded", quiet, crowded}}) {
        SCOPED_TRACE(name);
        view.set_displayed_period(before, false);
        paint();
        const std::weak_ptr<Event> replaced =
            ItemArena::handle(algorithm.scene()->event_data.at(0).event);
        view.set_displayed_period(after, false);
        paint();
        EXPECT_TRUE(replaced.expired());
        algorithm.release_previous_scene();
    }
}

TEST_F(DrawingAlgorithmTest, PaintsOnlyTheStripsTheFastSequenceNeeds) {
    event("a", 100, 300);
    view.set_selection_rect(Rect(10, 10, 50, 50));
    // Now would be at x 500 here, so the missing line is due to the fast sequence and not to the
    // view. The selection rectangle is still drawn, last and unfilled.
    view.set_displayed_period(span(-500, 500), false);
    const RecordingSurface& surface = paint(1000, 600, true);
    EXPECT_TRUE(lines_in(surface, {200, 0, 0}).empty());
    EXPECT_TRUE(surface.of_kind("rectangle").back().brush.transparent);
    EXPECT_EQ(surface.of_kind("rectangle").back().rect, Rect(10, 10, 50, 50));
}

TEST_F(DrawingAlgorithmTest, StepsTheEventFontButNeverBelowTheStep) {
    std::vector<int> sizes;
    for (int i = 0; i < 5; ++i) {
        algorithm.decrement_font_size();
        sizes.push_back(algorithm.event_font().point_size);
    }
    // The font starts at 8 and a step is 2, so the third decrement reaches the floor and the later
    // ones change nothing; the increment then leads from 2 to 4.
    EXPECT_EQ(sizes, (std::vector<int>{6, 4, 2, 2, 2}));
    algorithm.increment_font_size();
    EXPECT_EQ(algorithm.event_font().point_size, 4);
}

TEST_F(DrawingAlgorithmTest, FallsBackToTheDefaultFontForAnUnreadableTextReportingItOnce) {
    std::vector<std::string> reports;
    set_font_problem_reporter([&](const std::string& message) { reports.push_back(message); });
    algorithm.set_event_font("no font at all");
    algorithm.set_event_font("no font at all");
    // The reporter refers to the local vector, so it has to be taken off before the test ends.
    set_font_problem_reporter({});
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(algorithm.event_font(), Font{});
    event("a", 100, 300);
    EXPECT_NO_THROW(paint());
}

// Zoomed out as far as each calendar goes, the strip lists stay bounded by the canvas.
TEST(FarZoomOutTest, BoundsTheStripsOfEveryCalendar) {
    std::vector<std::unique_ptr<TimeType>> types;
    types.push_back(std::make_unique<GregorianTimeType>());
    types.push_back(std::make_unique<BosparanianTimeType>());
    types.push_back(std::make_unique<CopticTimeType>());
    types.push_back(std::make_unique<PharaonicTimeType>());
    types.push_back(std::make_unique<NumTimeType>());
    types.push_back(std::make_unique<DecTimeType>());
    for (auto& type : types) {
        SCOPED_TRACE(type->name());
        PaintFixture fixture;
        // The limits and the kind of axis are read now because the type is moved into the document
        // further down.
        const auto min = type->get_min_time();
        const auto max = type->get_max_time();
        const bool numeric = dynamic_cast<const NumTimeType*>(type.get()) != nullptr;
        // The unbounded axes as far as their whole numbers reach.
        const auto axis = [numeric](std::int64_t value) -> Time {
            return numeric ? Time(NumTime(Number(value))) : Time(DecTime(Number(value)));
        };
        // Plus and minus 4e18 fit an int64, and so does their distance of 8e18, as its limit is
        // about 9.2e18.
        const TimePeriod far = min && max ? TimePeriod(*min, *max)
                                          : TimePeriod(axis(-4'000'000'000'000'000'000),
                                                       axis(4'000'000'000'000'000'000));
        fixture.db.set_time_type(std::move(type));
        fixture.view.set_displayed_period(far, false);
        fixture.paint(1000, 600);
        const ChronarkScene& scene = *fixture.algorithm.scene();
        EXPECT_LE(scene.minor_strip_data.size(), 4000u);
        EXPECT_LE(scene.major_strip_data.size(), 4000u);
        EXPECT_FALSE(scene.minor_strip_data.empty());
    }
}

TEST_F(DrawingAlgorithmTest, PaintsExtremeEventsWithoutFailing) {
    db.set_time_type(std::make_unique<GregorianTimeType>());
    const auto& type = db.get_time_type();
    const TimePeriod whole(*type.get_min_time(), *type.get_max_time());
    view.set_displayed_period(whole, false);
    auto huge = db.new_event({.time_period = whole, .text = std::string(10000, 'W')});
    // The 250 here and the -5 below lie outside 0 to 100. Painting has to cope with them without
    // writing a corrected value back, which the last check shows for the 250.
    huge->set_progress(250);
    huge->set_icon(Icon({1, 2, 3}, 4096, 4096));
    huge->set_description(std::string(10000, 'x') + "\n" + std::string(3000, 'y'));
    db.save_event(huge);
    auto edge = db.new_event(
        {.time_period = TimePeriod(*type.get_min_time(), *type.get_min_time()), .text = "edge"});
    edge->set_progress(-5);
    db.save_event(edge);
    view.change_hovered_event(db.find_event_with_id(*huge->get_id()));
    EXPECT_NO_THROW(paint());
    view.set_displayed_period(
        TimePeriod(*type.get_max_time() - testing::gregorian_days(2), *type.get_max_time()), false);
    EXPECT_NO_THROW(paint());
    EXPECT_EQ(db.find_event_with_id(*huge->get_id())->get_progress(), 250);
}

// Every operation of a paint as text, with the state it was drawn in.
std::string operation_stream(const RecordingSurface& surface) {
    std::string text;
    // A space follows each value, so that 1 and 23 do not read like 12 and 3. The digests rest on
    // this exact format: another order or set of fields changes them even when the paint is the
    // same.
    const auto add = [&](std::int64_t value) { text += std::to_string(value) + ' '; };
    for (const auto& op : surface.ops) {
        text += op.kind + ' ';
        for (const auto value : {op.rect.x, op.rect.y, op.rect.width, op.rect.height}) {
            add(value);
        }
        for (const auto& point : op.points) {
            add(point.x);
            add(point.y);
        }
        text += op.text + ' ' + std::to_string(op.angle) + ' ' + op.font.serialize() + ' ';
        for (const int value :
             {op.pen.colour.r, op.pen.colour.g, op.pen.colour.b, op.pen.width,
              static_cast<int>(op.pen.style), op.brush.colour.r, op.brush.colour.g,
              op.brush.colour.b, static_cast<int>(op.brush.transparent), op.text_colour.r,
              op.text_colour.g, op.text_colour.b}) {
            add(value);
        }
        if (op.clip) {
            for (const auto value : {op.clip->x, op.clip->y, op.clip->width, op.clip->height}) {
                add(value);
            }
        }
        text += '\n';
    }
    return text;
}

// A document of every kind of entry, many of them stacked off the canvas, painted whole,
// zoomed, scrolled, with the boxes' lines to their left ends and with short periods as
// symbols: the operations are pinned, so that a faster paint is known to draw exactly what
// the paint drew before.
TEST(PaintStreamTest, DrawsExactlyThePinnedOperations) {
    PaintFixture fixture;
    const auto red = fixture.category("red", {200, 30, 30});
    const auto blue = fixture.category("blue", {30, 30, 200});
    std::uint64_t seed = 7;
    // A linear congruential generator, because the standard distributions may give other numbers
    // with another library and the digests need the same document everywhere. The multiplication
    // wraps modulo 2^64, as unsigned numbers do, and the upper bits are taken since the low bits
    // of such a generator repeat soon.
    const auto next = [&](std::int64_t below) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::int64_t>((seed >> 33) % static_cast<std::uint64_t>(below));
    };
    const auto container = fixture.container("group", blue);
    for (int i = 0; i < 600; ++i) {
        // Starts run from -50 to 1049, so some entries hang over the ends of the first view. A
        // zero length makes a point; the others reach up to 399 or up to 29. One more call of next
        // would shift all numbers after it and with them the digests.
        const std::int64_t start = next(1100) - 50;
        const std::int64_t length = i % 10 == 0 ? 0 : next(i % 3 == 0 ? 400 : 30);
        const std::string text = "Event " + std::to_string(i);
        // The entry 0 meets both this condition and the next and becomes a milestone because that
        // is asked first. Up to 599 there are seven milestones and fourteen sub-events; the rest
        // are plain events.
        if (i % 97 == 0) {
            fixture.milestone(text, start);
        } else if (i % 41 == 0) {
            fixture.subevent(text, start, start + length, container);
        } else {
            auto event = fixture.event(text, start, start + length, i % 2 == 0 ? red : nullptr);
            if (i % 13 == 0) {
                fixture.view.set_selected(*event);
            }
            if (i % 17 == 0) {
                event->set_fuzzy(true);
                event->set_progress(i % 100);
                fixture.db.save_event(event);
            }
        }
    }
    std::vector<std::string> digests;
    // The loops fill the twelve digests in order, three views for each pair of settings, so the
    // index of a mismatch tells what was painted: index 4 is the zoomed view with to_right set and
    // symbols off.
    for (const auto& [to_right, symbols] : {std::pair(false, false), std::pair(true, false),
                                            std::pair(false, true), std::pair(true, true)}) {
        fixture.appearance.set_draw_period_events_to_right(to_right);
        fixture.appearance.set_never_show_period_events_as_point_events(symbols);
        for (const auto& [period, scroll] :
             {std::pair(span(0, 1000), 0), std::pair(span(300, 400), 0),
              std::pair(span(-200, 1300), 40)}) {
            // The canvas is 1200 wide here, so the three views draw a time unit 1.2, 12 and 0.8
            // pixels wide.
            fixture.view.set_displayed_period(period, false);
            fixture.view.set_hscroll_amount(scroll);
            digests.push_back(
                std::to_string(testing::fnv1a(operation_stream(fixture.paint(1200, 700)))));
        }
    }
    EXPECT_EQ(digests, (std::vector<std::string>{
                           "13814178696846243931", "10041086499187275112", "14028392868643058357",
                           "3626845709278214341", "16065740329918648518", "8352432981868583288",
                           "15014607077463281080", "15569378532141190738", "12899391299336884543",
                           "9133730017895874655", "12975522272903611869", "95250408017383645"}));
}

}  // namespace
}  // namespace chronark
