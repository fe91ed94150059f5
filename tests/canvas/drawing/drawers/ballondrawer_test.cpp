#include "canvas/drawing/drawers/ballondrawer.h"

#include "canvas/data/icon.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

using testing::RecordingSurface;
using testing::SceneFixture;

std::string repeated(const std::string& text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

TEST(BreakTextTest, BreaksDescriptionsIntoLinesOfTheBalloonWidth) {
    // "K" is 8 wide: words of more than 25 characters are cut at 200 pixels.
    const std::string word60(60, 'w');
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"one\ntwo", {"one", "two"}},
        {word60, {std::string(25, 'w') + "-", std::string(25, 'w') + "-", std::string(10, 'w')}},
        {std::string(24, 'a') + " " + std::string(20, 'b') + " c",
         {std::string(24, 'a'), std::string(20, 'b') + " c"}},
        // A first word that alone is too wide stands on a line of its own, with no empty
        // line before it.
        {std::string(25, 'a') + " b", {std::string(25, 'a'), "b"}},
        // Cut by characters, not bytes.
        {repeated("Ä", 30), {repeated("Ä", 25) + "-", repeated("Ä", 5)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingSurface surface(800, 600);
        EXPECT_EQ(break_text(c.text, surface, 200), c.lines);
    }
}

class BalloonTest : public ::testing::Test, public SceneFixture {};

TEST_F(BalloonTest, OffersTwoHundredPixelsOfTextEvenAtTheRightEdge) {
    auto item = event("edge", 990, 990);
    item->set_description(std::string(100, 'x'));
    db.save_event(item);
    const auto laid_out = scene();
    RecordingSurface surface(1000, 600);
    const EventRects& rects = laid_out->event_data[0];
    const auto [event, bounds] =
        BallonDrawer(surface, *laid_out, appearance, ItemArena::handle(rects.event))
            .draw(rects.box_rect, false);
    // Lines of 25 characters, four of them; the body reaches past the canvas.
    EXPECT_EQ(surface.texts().size(), 4u);
    EXPECT_EQ(surface.texts()[0], std::string(25, 'x') + "-");
    EXPECT_GT(bounds.right(), 1000);
    // The bounding rectangle ends in the tip's row, the box's top.
    EXPECT_EQ(bounds.bottom(), rects.box_rect.y);
    EXPECT_EQ(bounds.height, 4 * 13 + 12 + 27);
}

TEST_F(BalloonTest, PutsTheTextBelowOrBesideTheIcon) {
    auto item = event("icon", 500, 500);
    item->set_description("text");
    item->set_icon(Icon({1, 2, 3}, 32, 32));
    db.save_event(item);
    for (const bool below : {false, true}) {
        SCOPED_TRACE(below);
        appearance.set_text_below_icon(below);
        const auto laid_out = scene();
        RecordingSurface surface(1000, 600);
        const EventRects& rects = laid_out->event_data[0];
        const auto [event, bounds] =
            BallonDrawer(surface, *laid_out, appearance, ItemArena::handle(rects.event))
                .draw(rects.box_rect, true);
        const auto icon = surface.of_kind("bitmap")[1];
        EXPECT_EQ(icon.bitmap.kind, BitmapRef::Kind::icon);
        EXPECT_FALSE(icon.use_mask);
        const Point text = surface.text_op("text")->points[0];
        if (below) {
            EXPECT_EQ(text.y, icon.points[0].y + 38);
        } else {
            EXPECT_EQ(text, (Point{icon.points[0].x + 32 + 12, icon.points[0].y}));
        }
    }
}

}  // namespace
}  // namespace chronark
