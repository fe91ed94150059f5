/*
 * Lays out small documents through ChronarkScene and compares rectangles, texts, strips and hidden
 * counts with hand-worked values. A typical test fills the fixture's database, adjusts appearance
 * or view, then calls scene() and looks entries up by their text. Unless a test changes the view,
 * one time unit is one pixel and the divider stands at 300; a letter is 8 wide and a box adds 6.
 * Two tests build the scene by hand to supply batch measuring. The extended container strategy
 * lives outside the fixture, so tests that turn it on also turn it off.
 */
#include "canvas/drawing/scene.h"

#include "canvas/drawing/eventrects.h"
#include "support/digest.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace chronark {
namespace {

using testing::num;
using testing::SceneFixture;
using testing::span;

class SceneTest : public ::testing::Test, public SceneFixture {};

TEST(EventRectsTest, BoundsBoxAndTextWithTheHeightPadding) {
    EventRects rects{nullptr, Rect(4, 20, 30, 12), Rect(7, 23, 24, 6), 5};
    EXPECT_EQ(rects.bounding_rect(), Rect(4, 15, 30, 22));
    // Box and text move together, so the text stays 3 pixels below the top of the box: the box
    // goes to 40 + 5 and the text from 23 to 48, both 25 down.
    rects.set_bounding_y(40);
    EXPECT_EQ(rects.box_rect.y, 45);
    EXPECT_EQ(rects.text_rect.y, 48);
}

// Period events of one-letter texts: boxes 19 high, rows 29 apart, the first row 20 below
// the divider at 300.
TEST_F(SceneTest, StacksCollidingPeriodBoxesNextToTheFarthestBoxTheyMeet) {
    // A row is 19 of box and 10 of gap, so y is 320 plus a multiple of 29. A box looks only at the
    // boxes it meets and goes one row past the farthest, which can leave nearer rows unused.
    const struct {
        const char* text;
        std::int64_t start;
        std::int64_t end;
        std::int64_t y;
    } rows[] = {
        {"a", 0, 100, 320},    // first row
        {"b", 100, 200, 320},  // shares the single column 100 with a
        {"c", 150, 260, 349},  // shares columns with b: second row
        {"d", 255, 400, 378},  // meets only c: third row
        {"e", 395, 500, 407},  // meets only d: fourth row, rows one to three are free there
    };
    for (const auto& row : rows) {
        event(row.text, row.start, row.end);
    }
    const auto laid_out = scene();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const EventRects* rects = entry(*laid_out, row.text);
        ASSERT_NE(rects, nullptr);
        EXPECT_EQ(rects->box_rect.y, row.y);
        EXPECT_EQ(rects->box_rect.x, row.start);
        // Both end columns count, which is why a, from 0 to 100, is 101 wide and reaches column
        // 100.
        EXPECT_EQ(rects->box_rect.width, row.end - row.start + 1);
    }
}

TEST_F(SceneTest, StacksCollidingPointBoxesUpwardsAndLeavesMilestonesAlone) {
    event("p", 100, 100);
    // The boxes cover columns 93 to 106 and 94 to 107, so they collide although the events lie at
    // different times.
    event("q", 101, 101);
    milestone("Ärger", 100);
    const auto laid_out = scene();
    // "p" is 8 + 6 = 14 wide, centred on 100; "q" meets it and stands a row higher.
    EXPECT_EQ(entry(*laid_out, "p")->box_rect, Rect(93, 261, 14, 19));
    EXPECT_EQ(entry(*laid_out, "q")->box_rect, Rect(94, 232, 14, 19));
    // A square of the box height centred on its time and on the divider.
    const EventRects* mark = entry(*laid_out, "Ärger");
    EXPECT_EQ(mark->box_rect, FloatingRect(91, 291, 19, 19));
    EXPECT_TRUE(mark->box_rect.is_allowed_to_overlap());
}

TEST_F(SceneTest, DrawsAPeriodAsABoxOnlyWhenWiderThanTheThreshold) {
    // The width counts both ends, 519 - 500 + 1 = 20. A width equal to the threshold is still too
    // narrow, so this event is drawn as a point above the divider.
    event("narrow", 500, 519);  // 20 pixels
    event("wide", 600, 620);    // 21 pixels
    const auto laid_out = scene();
    EXPECT_LT(entry(*laid_out, "narrow")->box_rect.y, laid_out->divider_y);
    EXPECT_EQ(entry(*laid_out, "wide")->box_rect.y, 320);
}

TEST_F(SceneTest, ClipsBoxesWiderThanTheCanvasAtEightPixelsBeyondBothEdges) {
    event("long", -500, 2000);
    const auto laid_out = scene();
    EXPECT_EQ(entry(*laid_out, "long")->box_rect.x, -8);
    EXPECT_EQ(entry(*laid_out, "long")->box_rect.right(), 1007);
}

TEST_F(SceneTest, PushesAPeriodBoxBelowTheSymbolOfAShortPeriod) {
    appearance.set_never_show_period_events_as_point_events(true);
    // At 12 pixels the event is under the threshold, and the setting turns it into a 10 by 10
    // symbol. That covers rows 305 to 314, and the usual gap of 10 puts the next box at 325
    // instead of 320.
    event("short", 600, 611);
    event("after", 590, 700);
    const auto laid_out = scene();
    EXPECT_EQ(entry(*laid_out, "short")->box_rect, FloatingRect(600, 305, 10, 10));
    EXPECT_EQ(entry(*laid_out, "after")->box_rect.y, 325);
}

TEST_F(SceneTest, LaysOutSymbolsWithoutMeasuringTheirTexts) {
    appearance.set_never_show_period_events_as_point_events(true);
    event("box", 590, 700);
    // Run for its measuring count alone, the baseline that the two symbols added below must not
    // raise.
    scene();
    const int box_alone = measurer.calls;
    event("short", 600, 611);
    event(std::string(10000, 'x'), 100, 105);
    measurer.calls = 0;
    const auto laid_out = scene();
    EXPECT_EQ(measurer.calls, box_alone);
    EXPECT_EQ(entry(*laid_out, "short")->box_rect, FloatingRect(600, 305, 10, 10));
    EXPECT_EQ(entry(*laid_out, std::string(10000, 'x'))->box_rect, FloatingRect(97, 305, 10, 10));
}

// Texts measured together must give the layout that measuring them one by one gives, and the
// layout must ask for each text it needs once, and for no other.
TEST(SceneTextSizesTest, MeasuresTheTextsItNeedsTogetherToTheSameLayout) {
    // Without symbols, "short" is a point box and needs its text measured; with them it is a
    // symbol and its text must not be asked for.
    for (const bool symbols : {false, true}) {
        SCOPED_TRACE(symbols);
        SceneFixture f;
        f.appearance.set_never_show_period_events_as_point_events(symbols);
        auto done = f.event("done", 100, 100);
        done->set_progress(100);
        f.db.save_event(done);
        f.view.set_display_checkmark_on_events_done(true);
        f.event("", 300, 300);
        f.event("box", 400, 700);
        f.event("short", 600, 611);
        f.event("near", 602, 640);
        f.milestone("stone", 800);
        auto group = f.container("group");
        f.subevent("sub", 200, 204, group);
        f.subevent("long sub", 200, 400, group);
        const auto alone = f.scene();

        std::vector<std::string> together;
        int singly = 0;
        ChronarkScene laid_out(
            Size{1000, 600}, f.db, f.view,
            [&](const std::string& text) {
                ++singly;
                return f.measurer.text_extent(Font{}, text);
            },
            f.appearance);
        // The padding and the batch measuring have to be set before create(), which does the
        // layout and asks for the sizes.
        laid_out.set_outer_padding(f.appearance.get_vertical_space_between_events());
        laid_out.set_text_sizes([&](const std::vector<std::string_view>& texts) {
            // The views are copied into strings because they are read after create() has returned,
            // when the text they point to may be gone.
            together.assign(texts.begin(), texts.end());
            return f.measurer.text_extents(Font{}, texts);
        });
        laid_out.create();
        EXPECT_EQ(singly, 0);
        EXPECT_EQ(std::count(together.begin(), together.end(), "short"), symbols ? 0 : 1);
        EXPECT_EQ(std::count(together.begin(), together.end(), "\u2714done"), 1);
        EXPECT_EQ(std::count(together.begin(), together.end(), " "), 1);
        ASSERT_EQ(laid_out.event_data.size(), alone->event_data.size());
        for (std::size_t i = 0; i < alone->event_data.size(); ++i) {
            SCOPED_TRACE(alone->event_data[i].event->get_text());
            EXPECT_EQ(laid_out.event_data[i].box_rect, alone->event_data[i].box_rect);
            EXPECT_EQ(laid_out.event_data[i].text_rect, alone->event_data[i].text_rect);
        }
    }
}

// A document of every kind of event, with the same pseudo-random times and texts each run.
void fill_generated_document(SceneFixture& f) {
    std::uint64_t state = 2718281828;
    // Each draw moves the generator on, so the number and order of calls to next() decide what
    // follows; an added or dropped draw changes the document and with it the pinned digests.
    const auto next = [&](std::int64_t below) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The high bits are used because the low bits of a generator that wraps at 2^64 repeat in
        // short cycles. The remainder puts the result in 0 to below - 1.
        return static_cast<std::int64_t>((state >> 33) % static_cast<std::uint64_t>(below));
    };
    std::shared_ptr<Container> group;
    for (int i = 0; i < 600; ++i) {
        const std::int64_t start = next(1100) - 50;
        // About a quarter of the draws give points; the rest split between lengths below 30,
        // around the 20 pixel threshold for period boxes, and lengths below 400.
        const std::int64_t length = next(4) == 0 ? 0 : next(next(2) == 0 ? 30 : 400);
        const std::string text =
            next(15) == 0 ? "" : "Event " + std::to_string(i) + std::string(next(12), 'w');
        switch (next(10)) {
            case 0:
                f.milestone(text, start);
                break;
            case 1:
                group = f.container(text);
                break;
            case 2:
            case 3:
                // Before the first container there is nothing to hold a sub-event, so the draw
                // falls through and makes a plain event instead.
                if (group) {
                    f.subevent(text, start, start + length, group);
                    break;
                }
                [[fallthrough]];
            default: {
                auto made = f.event(text, start, start + length);
                made->set_fuzzy(next(8) == 0).set_locked(next(8) == 0);
                if (next(6) == 0) {
                    made->set_progress(100);
                }
                f.db.save_event(made);
            }
        }
    }
}

// Each entry's text and rectangles and the strips, one line each.
std::string layout_lines(const ChronarkScene& scene) {
    std::ostringstream out;
    for (const auto& rects : scene.event_data) {
        out << rects.event->get_text() << '|';
        for (const Rect& rect : {rects.box_rect, rects.text_rect}) {
            out << rect.x << ',' << rect.y << ',' << rect.width << ',' << rect.height << ','
                << rect.is_allowed_to_overlap() << '|';
        }
        out << '\n';
    }
    // Strips enter as counts only, so strips that move without changing in number leave the digest
    // as it is.
    out << scene.major_strip_data.size() << ' ' << scene.minor_strip_data.size() << ' '
        << scene.get_hidden_event_count() << '\n';
    return out.str();
}

// The layout of a large varied document under each way of laying out, pinned: a change that
// is meant to leave the picture as it is must leave these as they are.
TEST(SceneLayoutPinTest, LaysOutAGeneratedDocumentAsItAlwaysHas) {
    struct Case {
        const char* name;
        bool extended_containers;
        bool to_right_and_centred;
        bool symbols_and_text_left;
        std::int64_t first;
        std::int64_t last;
        std::uint64_t digest;
    };
    // The zoomed cases show 100 units on 1000 pixels. At ten pixels to a unit an event of 5 units
    // covers 51 pixels and is wide enough for a period box, where it has only 6 pixels in the
    // others.
    const Case cases[] = {
        {"plain, all", false, false, false, 0, 1000, 2123719805883138598ULL},
        {"plain, zoomed", false, false, false, 450, 550, 4606981105055834114ULL},
        {"extended containers", true, false, false, 0, 1000, 3202252886748964958ULL},
        {"to the right, centred", false, true, false, 0, 1000, 1807221274172112903ULL},
        {"symbols, texts left", false, false, true, 0, 1000, 4581815840652445656ULL},
        {"symbols, texts left, zoomed", false, false, true, 450, 550, 17129788968453786134ULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        // Set in each case, off as well as on, because the strategy outlives the fixture of the
        // case before.
        EXTENDED_CONTAINER_STRATEGY().set_active(c.extended_containers);
        f.appearance.set_draw_period_events_to_right(c.to_right_and_centred);
        f.appearance.set_center_event_texts(c.to_right_and_centred);
        f.appearance.set_never_show_period_events_as_point_events(c.symbols_and_text_left);
        f.appearance.set_text_to_the_left_of_period_events(c.symbols_and_text_left);
        f.view.set_display_checkmark_on_events_done(true);
        fill_generated_document(f);
        f.view.set_displayed_period(span(c.first, c.last), false);
        ChronarkScene scene(
            Size{1000, 600}, f.db, f.view,
            [&](const std::string& text) { return f.measurer.text_extent(Font{}, text); },
            f.appearance);
        scene.set_outer_padding(f.appearance.get_vertical_space_between_events());
        scene.set_text_sizes([&](const std::vector<std::string_view>& texts) {
            return f.measurer.text_extents(Font{}, texts);
        });
        scene.create();
        const std::string lines = layout_lines(scene);
        // EXPECT lets the remaining cases run and report their digests too. The head of the layout
        // is printed because a digest alone does not show what moved.
        EXPECT_EQ(testing::fnv1a(lines), c.digest) << lines.substr(0, 2000);
    }
    EXTENDED_CONTAINER_STRATEGY().set_active(false);
}

TEST_F(SceneTest, MeasuresAnEmptyTextAsABlankAndWidensForDataAndIcons) {
    auto plain = event("", 100, 100);
    auto described = event("", 500, 500);
    // The description is the data that adds 3 to the width, and the fuzzy flag brings the icon
    // that adds 19.
    described->set_description("why");
    described->set_fuzzy(true);
    db.save_event(described);
    appearance.set_vertical_space_between_events(5);
    const auto laid_out = scene();
    ASSERT_EQ(laid_out->event_data.size(), 2u);
    // 8 for the blank, 6 of padding; then 3 for the data and 19 for the icon.
    EXPECT_EQ(laid_out->event_data[0].box_rect.width, 14);
    EXPECT_EQ(laid_out->event_data[1].box_rect.width, 14 + 3 + 19);
    EXPECT_EQ(laid_out->event_data[0].box_rect.height, 19);
}

TEST_F(SceneTest, PlacesSubeventsInsideTheirContainerAndGrowsIt) {
    // Under the extended strategy short sub-events get point widths and can collide.
    EXTENDED_CONTAINER_STRATEGY().set_active(true);
    auto group = container("group");
    subevent("sub one", 100, 105, group);
    subevent("sub two", 110, 115, group);
    subevent("sub three", 400, 500, group);
    const auto laid_out = scene();
    // Turned off before the first ASSERT, which on failure would leave the test at once with the
    // strategy still on for the tests after it.
    EXTENDED_CONTAINER_STRATEGY().set_active(false);
    ASSERT_EQ(laid_out->event_data.size(), 4u);
    ASSERT_EQ(laid_out->event_data[0].event->get_text(), "group");
    const EventRects* box = entry(*laid_out, "group");
    // The container spans 100 to 500 grown by 2; its sub-events start 2 below its top, and
    // the one that meets its sibling stacks below it, making the container taller.
    EXPECT_EQ(box->box_rect.y, 318);
    // Seven characters give 7 * 8 + 6 = 62 pixels, so this box runs from 100 to 161 and meets the
    // one that starts at 110.
    EXPECT_EQ(entry(*laid_out, "sub one")->box_rect, Rect(100, 320, 62, 19));
    EXPECT_EQ(entry(*laid_out, "sub two")->box_rect, Rect(110, 349, 62, 19));
    EXPECT_EQ(entry(*laid_out, "sub three")->box_rect.y, 320);
    EXPECT_EQ(box->box_rect.bottom(), 349 + 18 + 2);
}

TEST_F(SceneTest, CountsEventsFilteredOutOrOffTheCanvasAsHidden) {
    auto hidden = category("hidden");
    auto group = container("group", hidden);
    // The sub-event is given no category here; it goes because its container is filtered out,
    // which makes two hidden events.
    subevent("orphan", 100, 300, group);
    event("shown", 100, 300);
    view.set_category_visible(*hidden, false);
    const auto laid_out = scene();
    EXPECT_EQ(entry(*laid_out, "orphan"), nullptr);
    EXPECT_EQ(laid_out->event_data.size(), 1u);
    EXPECT_EQ(laid_out->get_hidden_event_count(), 2);
}

TEST_F(SceneTest, FindsTheNeighbourToMoveAnEventPast) {
    auto first = event("a", 0, 100);
    auto second = event("b", 50, 150);
    auto elsewhere = event("c", 700, 800);
    const auto laid_out = scene();
    // The direction follows the request even when no neighbour is found: up gives BACKWARD and
    // down gives FORWARD. Here b stands one row below a, and c meets neither.
    const struct {
        std::shared_ptr<Event> event;
        bool up;
        const char* neighbour;
        int direction;
    } cases[] = {
        {first, true, nullptr, BACKWARD},
        {first, false, "b", FORWARD},
        {second, true, "a", BACKWARD},
        {elsewhere, false, nullptr, FORWARD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event->get_text() + (c.up ? " up" : " down"));
        const auto [found, direction] = laid_out->get_closest_overlapping_event(*c.event, c.up);
        EXPECT_EQ(direction, c.direction);
        EXPECT_EQ(found ? found->get_text() : std::string(), c.neighbour ? c.neighbour : "");
    }
    // Made after the layout, so the scene has no entry for it; the direction still comes out as
    // FORWARD with the second argument left at its default.
    auto absent = db.new_event({.time_period = span(0, 1), .text = "new"});
    EXPECT_EQ(laid_out->get_closest_overlapping_event(*absent).second, FORWARD);
}

TEST_F(SceneTest, ShowsTheCheckMarkOnFinishedEventsWhenAsked) {
    auto done = event("done", 100, 100);
    done->set_progress(100);
    db.save_event(done);
    view.set_display_checkmark_on_events_done(true);
    const auto laid_out = scene();
    ASSERT_EQ(laid_out->event_data.size(), 1u);
    EXPECT_EQ(laid_out->get_event_text(*laid_out->event_data[0].event), "\u2714done");
    // The progress counts as data.
    EXPECT_EQ(laid_out->event_data[0].box_rect.width, 5 * 8 + 6 + 3);
}

TEST_F(SceneTest, DrawsAnEndsTodayEventUpToNowOnlyWhenItHasStarted) {
    // The numeric axis's now is 0.
    view.set_displayed_period(span(-500, 500), false);
    // This event started before now, so its end moves from -50 to 0. The one at 100 starts after
    // now, so it keeps its end of 200 and loses the ends-today mark in the scene.
    auto running = event("running", -100, -50);
    running->set_ends_today(true);
    db.save_event(running);
    auto future = event("future", 100, 200);
    future->set_ends_today(true);
    db.save_event(future);
    const auto laid_out = scene();
    ASSERT_NE(entry(*laid_out, "running"), nullptr);
    ASSERT_NE(entry(*laid_out, "future"), nullptr);
    EXPECT_EQ(entry(*laid_out, "running")->event->get_end_time(), num(std::int64_t{0}));
    EXPECT_EQ(entry(*laid_out, "future")->event->get_end_time(), num(std::int64_t{200}));
    EXPECT_FALSE(entry(*laid_out, "future")->event->get_ends_today());
    // The stored items are untouched.
    EXPECT_EQ(db.find_event_with_id(*running->get_id())->get_end_time(), num(std::int64_t{-50}));
    EXPECT_TRUE(db.find_event_with_id(*future->get_id())->get_ends_today());
}

TEST_F(SceneTest, CentresAShortContainerOnTheSpanItsSubEventsHaveUpToNow) {
    view.set_displayed_period(span(-500, 500), false);
    auto group = container("group");
    subevent("early", -20, -15, group);
    auto running = subevent("running", -10, -8, group);
    running->set_ends_today(true);
    db.save_event(running);
    const auto laid_out = scene();
    // Drawn up to now, the span of -20 to 0 covers 21 pixels and would pass the threshold. The
    // container still gets a point box because the stored span, 13 pixels, decides the kind of
    // box.
    const EventRects* box = entry(*laid_out, "group");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(entry(*laid_out, "running")->event->get_end_time(), num(std::int64_t{0}));
    // The stored span, -20 to -8, is too short for a period box; the box is 46 wide and
    // centred on -10, the middle of -20 to now.
    EXPECT_LT(box->box_rect.y, laid_out->divider_y);
    EXPECT_EQ(box->box_rect.x, 500 - 10 - 23);
}

TEST_F(SceneTest, FillsBothStripListsFromTheStripHoldingTheStart) {
    const auto laid_out = scene();
    ASSERT_FALSE(laid_out->minor_strip_data.empty());
    EXPECT_LE(laid_out->minor_strip_data.front().start_time(), num(std::int64_t{0}));
    EXPECT_GE(laid_out->minor_strip_data.back().end_time(), num(std::int64_t{1000}));
    EXPECT_LT(laid_out->major_strip_data.size(), laid_out->minor_strip_data.size());
}

TEST_F(SceneTest, EndsAStripListWhoseIncrementNoLongerAdvances) {
    // Near 1e22 a double cannot hold a step of a few thousand.
    view.set_displayed_period(TimePeriod(testing::num(1e22), testing::num(1e22 + 4e6)), false);
    // Doubles near 1e22 lie 2^21, about 2.1 million, apart. Adding a few thousand rounds back to
    // the same value, so a loop that only waited for the end of the view would never stop; the
    // limits below hold when it gives up instead.
    const auto laid_out = scene();
    EXPECT_LE(laid_out->minor_strip_data.size(), 4000u);
    EXPECT_LE(laid_out->major_strip_data.size(), 4000u);
}

}  // namespace
}  // namespace chronark
