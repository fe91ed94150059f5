/*
 * Checks the limits and rounding of the two helpers that scale a colour's channels, including
 * factors outside the accepted range, which leave the colour unchanged.
 */
#include "canvas/drawing/utils.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

TEST(ColorHelpersTest, DarkenTruncatesEachChannel) {
    EXPECT_EQ(darken_color({200, 200, 200}), (Color{140, 140, 140}));
    // The default factor acts as 0.7: 255 gives 178.5 and becomes 178. In floating point 90 times
    // 0.7 falls just short of 63, hence 62.
    EXPECT_EQ(darken_color({90, 10, 255}), (Color{62, 7, 178}));
    EXPECT_EQ(darken_color({90, 10, 255}, 0.0), (Color{0, 0, 0}));
    EXPECT_EQ(darken_color({90, 10, 255}, 1.0), (Color{90, 10, 255}));
    for (double factor : {1.5, -0.1}) {
        SCOPED_TRACE(factor);
        EXPECT_EQ(darken_color({200, 100, 0}, factor), (Color{200, 100, 0}));
    }
}

TEST(ColorHelpersTest, LightenCapsAtWhiteAndLiftsBlack) {
    EXPECT_EQ(lighten_color({0, 0, 0}), (Color{1, 1, 1}));
    // The default factor acts as 1.5, so 200 would become 300 and stops at 255.
    EXPECT_EQ(lighten_color({200, 100, 0}), (Color{255, 150, 0}));
    EXPECT_EQ(lighten_color({0, 0, 0}, 255.0), (Color{255, 255, 255}));
    EXPECT_EQ(lighten_color({3, 5, 7}, 1.0), (Color{3, 5, 7}));
    for (double factor : {0.9, 255.5}) {
        SCOPED_TRACE(factor);
        EXPECT_EQ(lighten_color({0, 0, 0}, factor), (Color{0, 0, 0}));
    }
}

}  // namespace
}  // namespace chronark
