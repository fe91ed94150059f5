/*
 * Checks the colour that get_progress_color derives from a base colour, first against exact
 * results and then for channel range over a coarse grid of colours.
 */
#include "canvas/drawing/drawers/drawers.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

TEST(ProgressColorTest, KnownColours) {
    struct Case {
        Color base;
        Color expected;
    };
    for (const Case& c : {
             Case{{200, 200, 200}, {240, 240, 240}},
             Case{{255, 255, 255}, {255, 255, 255}},
             Case{{0, 0, 0}, {0, 0, 0}},
             Case{{255, 0, 0}, {255, 153, 153}},
             Case{{100, 150, 200}, {50, 97, 143}},
             Case{{0, 255, 0}, {153, 255, 153}},
             Case{{0, 0, 255}, {153, 153, 255}},
         }) {
        SCOPED_TRACE(c.base.debug_text());
        EXPECT_EQ(get_progress_color(c.base), c.expected);
    }
}

// Steps of 15 land on both ends, since 255 is 17 * 15, so each channel takes 18 values and the
// grid holds 5832 colours, black and white included.
TEST(ProgressColorTest, EveryColourStaysInRange) {
    for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
            for (int b = 0; b <= 255; b += 15) {
                const Color progress = get_progress_color({r, g, b});
                for (int channel : {progress.r, progress.g, progress.b}) {
                    ASSERT_GE(channel, 0);
                    ASSERT_LE(channel, 255);
                }
            }
        }
    }
}

}  // namespace
}  // namespace chronark
