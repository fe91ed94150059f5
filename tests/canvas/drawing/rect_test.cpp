/*
 * Checks the pixel arithmetic of Rect and FloatingRect: edges, containment, intersection, growing
 * and shrinking, and whether the overlap flag survives cloning. Edges are the last pixels inside,
 * so right is x + width - 1, and the containment and intersection cases follow from that.
 */
#include "canvas/drawing/rect.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

TEST(RectTest, EdgesFollowTheToolkitRules) {
    const Rect r(10, 20, 5, 3);
    EXPECT_EQ(r.right(), 14);
    EXPECT_EQ(r.bottom(), 22);
    EXPECT_EQ(r.top_right(), (Point{14, 20}));
    EXPECT_EQ(r.bottom_left(), (Point{10, 22}));
    EXPECT_EQ(r.bottom_right(), (Point{14, 22}));
    EXPECT_TRUE(r.contains(14, 22));
    EXPECT_FALSE(r.contains(15, 22));
    EXPECT_FALSE(r.contains(9, 20));
    // Ends at 11 + 4 - 1 = 14, the outer right edge itself; one pixel wider ends at 15 and is
    // outside.
    EXPECT_TRUE(r.contains(Rect(11, 21, 4, 2)));
    EXPECT_FALSE(r.contains(Rect(11, 21, 5, 2)));
}

TEST(RectTest, IntersectionNeedsACommonPixel) {
    const Rect a(0, 0, 10, 10);
    EXPECT_EQ(a.intersect(Rect(9, 9, 5, 5)), Rect(9, 9, 1, 1));
    EXPECT_TRUE(a.intersects(Rect(9, 9, 5, 5)));
    EXPECT_FALSE(a.intersects(Rect(10, 0, 5, 5)));
    // Columns 0 to 9 and 10 to 14 are neighbours without a shared one, so both sizes become 0
    // although the rows do overlap.
    const Rect none = a.intersect(Rect(10, 0, 5, 5));
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
}

TEST(RectTest, InflateAndDeflate) {
    const Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.CloneInflate(2, 3), Rect(8, 17, 34, 46));
    EXPECT_EQ(r.CloneDeflate(2, 3), Rect(12, 23, 26, 34));
    // Shrinking a width of 2 by 3 on each side collapses it onto its middle.
    EXPECT_EQ(Rect(5, 5, 2, 7).CloneDeflate(3, 3), Rect(6, 8, 0, 1));
    // The middle comes from whole division, 5 + 3 / 2 = 6, while the height of 6 shrinks to
    // exactly 0 at 5 + 3 = 8.
    EXPECT_EQ(Rect(5, 5, 3, 6).CloneDeflate(3, 3), Rect(6, 8, 0, 0));
}

TEST(RectTest, FloatingStaysFloatingThroughClones) {
    const FloatingRect f(1, 2, 3, 4);
    EXPECT_TRUE(f.is_allowed_to_overlap());
    EXPECT_TRUE(f.Clone().is_allowed_to_overlap());
    EXPECT_TRUE(f.CloneInflate(1, 1).is_allowed_to_overlap());
    EXPECT_FALSE(Rect(1, 2, 3, 4).is_allowed_to_overlap());
    EXPECT_FALSE(Rect(1, 2, 3, 4).CloneDeflate(1, 1).is_allowed_to_overlap());
    const FloatingRect from_rect(Rect(1, 2, 3, 4));
    EXPECT_TRUE(from_rect.is_allowed_to_overlap());
    // The four numbers agree, so the flag alone makes the two unequal.
    EXPECT_NE(Rect(1, 2, 3, 4), static_cast<const Rect&>(from_rect));
}

}  // namespace
}  // namespace chronark
