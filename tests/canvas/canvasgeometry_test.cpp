/*
 * Checks which handle a pixel of a box hits and where the divider goes for a requested position.
 */
#include "canvas/canvasgeometry.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

// The box covers x 100 to 139. Five pixels at the left and four at the right resize, eleven around
// the centre at 120 move, and the gaps between them give no handle.
TEST(HandleAtTest, ZonesOfAFortyPixelBox) {
    const Rect box{100, 10, 40, 20};
    struct Case {
        std::int64_t from, to;
        std::optional<int> handle;
    };
    const Case cases[] = {
        {100, 104, LEFT_RESIZE_HANDLE}, {105, 114, std::nullopt},        {115, 125, MOVE_HANDLE},
        {126, 135, std::nullopt},       {136, 139, RIGHT_RESIZE_HANDLE},
    };
    for (const Case& c : cases) {
        for (std::int64_t x = c.from; x <= c.to; ++x) {
            EXPECT_EQ(handle_at(box, x), c.handle) << "x " << x;
        }
    }
}

TEST(HandleAtTest, NarrowBoxesAreAllMoveZone) {
    for (const std::int64_t width : {1, 5, 11}) {
        const Rect box{100, 10, width, 20};
        for (std::int64_t x = 100; x < 100 + width; ++x) {
            EXPECT_EQ(handle_at(box, x), MOVE_HANDLE) << "width " << width << " x " << x;
        }
    }
}

// Requests are limited to 0 through 100 and lose their fraction: 150 gives 100, 49.9 gives 49.
TEST(DividerPositionTest, NormalModeClampsAndTruncates) {
    struct Case {
        double requested, stored;
    };
    for (const Case c : {Case{150, 100}, Case{-3, 0}, Case{49.9, 49}, Case{50, 50}}) {
        EXPECT_EQ(next_divider_position(50, c.requested, false), c.stored) << c.requested;
    }
}

TEST(DividerPositionTest, ExtendedModeStepsPastTheEndsAndBack) {
    double divider = 100;
    divider = next_divider_position(divider, 100, true);
    EXPECT_EQ(divider, 105);
    divider = next_divider_position(divider, 100, true);
    EXPECT_EQ(divider, 110);
    divider = next_divider_position(divider, 99, true);
    EXPECT_EQ(divider, 105);

    // At or past an end the divider steps by 5 instead of jumping to the request, so -5 with 30
    // gives 0; from inside, 42.5 is taken whole.
    EXPECT_EQ(next_divider_position(0, 0, true), -5);
    EXPECT_EQ(next_divider_position(-5, 30, true), 0);
    EXPECT_EQ(next_divider_position(40, 42.5, true), 42.5);
}

}  // namespace
}  // namespace chronark
