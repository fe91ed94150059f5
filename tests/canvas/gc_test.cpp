#include "canvas/gc.h"

#include "support/recording_surface.h"
#include "support/rect_printer.h"

#include <gtest/gtest.h>

#include <numbers>

namespace chronark {
namespace {

using testing::RecordingSurface;

constexpr double kPi = std::numbers::pi;

TEST(FakePathTest, AddsElevenArcPointsCutTowardZero) {
    FakePath path;
    path.MoveToPoint(0, 0);
    // From 90° to 180° in ten steps of 9° makes eleven points. The point of MoveToPoint comes
    // before them, so index 1 is 90° and index 11 is 180°.
    path.AddArc(0, 0, 10, kPi / 2, kPi, true);
    path.CloseSubpath();
    ASSERT_EQ(path.subpaths().size(), 1u);
    const auto& points = path.subpaths()[0];
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points[1], (Point{0, 10}));
    // cos 99° × 10 is -1.56: cut toward zero, -1.
    EXPECT_EQ(points[2], (Point{-1, 9}));
    EXPECT_EQ(points[11], (Point{-10, 0}));
}

TEST(FakePathTest, WrapsAnArcWhoseEndLiesBeforeItsStart) {
    FakePath path;
    path.MoveToPoint(0, 0);
    // The end, -90°, lies before the start, 180°, so a full turn is added and the arc runs to
    // 270°. Steps of 9° put 225° at index 6, where 10 × cos 225° = -7.07 is cut to -7.
    path.AddArc(0, 0, 10, kPi, -kPi / 2, true);
    path.CloseSubpath();
    const auto& points = path.subpaths()[0];
    // Through 225° to 270°, not back through 90°.
    EXPECT_EQ(points[6], (Point{-7, -7}));
    EXPECT_EQ(points[11], (Point{0, -10}));
}

TEST(FakeGCTest, DrawsOnlyTheFinishedSubpathsAsPolygons) {
    RecordingSurface surface(100, 100);
    const GcHolder gc = create_gc(surface);
    ASSERT_TRUE(gc.is_fake());
    auto path = gc->CreatePath();
    path->MoveToPoint(1, 1);
    path->AddLineToPoint(5, 1);
    path->CloseSubpath();
    path->MoveToPoint(10, 10);
    path->AddLineToPoint(20, 10);
    path->AddLineToPoint(20, 20);
    path->CloseSubpath();
    // This subpath stays open, and points added since the last CloseSubpath() do not count as
    // finished, so they are not drawn.
    path->MoveToPoint(50, 50);
    path->AddLineToPoint(60, 60);
    gc->DrawPath(*path);
    const auto polygons = surface.of_kind("polygon");
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[1].points, (std::vector<Point>{{10, 10}, {20, 10}, {20, 20}}));
}

TEST(FakeGCTest, FadesTheFuzzySidesWithLinearFills) {
    const RgbaColour clear{10, 20, 30, 0};
    // The stops with alpha 50 leave no trace in the expected fills: the fake runs straight from
    // clear to opaque or back.
    const RgbaColour half{10, 20, 30, 50};
    const RgbaColour opaque{10, 20, 30, 255};
    const struct {
        const char* name;
        std::vector<std::pair<RgbaColour, double>> stops;
        std::vector<std::pair<Rect, int>> fills;  // rectangle, alpha at the left
    } cases[] = {
        {"start",
         {{clear, 0}, {half, 0.1}, {opaque, 0.3}, {opaque, 1}},
         {{Rect(10, 20, 41, 11), 0}}},
        {"end",
         {{opaque, 0}, {opaque, 0.7}, {half, 0.9}, {clear, 1}},
         {{Rect(10, 20, 41, 11), 255}}},
        // Both: halves of the box shrunk by one pixel; its odd last column belongs to neither.
        {"both",
         {{clear, 0}, {half, 0.1}, {opaque, 0.3}, {opaque, 0.7}, {half, 0.9}, {clear, 1}},
         {{Rect(11, 21, 19, 9), 0}, {Rect(30, 21, 19, 9), 255}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface surface(100, 100);
        FakeGC gc(surface);
        GradientStops stops;
        for (const auto& [colour, position] : c.stops) {
            stops.add(colour, position);
        }
        // The brush takes two corners but the rectangle a size: 10 + 41 = 51 and 20 + 11 = 31. The
        // brush has to be set first, as DrawRectangle fills with it.
        gc.SetLinearGradientBrush(10, 20, 51, 31, stops);
        gc.DrawRectangle(10, 20, 41, 11);
        const auto fills = surface.of_kind("gradient");
        ASSERT_EQ(fills.size(), c.fills.size());
        for (std::size_t i = 0; i < fills.size(); ++i) {
            // With both ends fuzzy the box shrinks to 39 columns from 11. 39 / 2 is 19, so the
            // halves start at 11 and 30, and column 49 is left over.
            EXPECT_EQ(fills[i].rect, c.fills[i].first);
            EXPECT_EQ(fills[i].from.a, c.fills[i].second);
            EXPECT_EQ(fills[i].to.a, 255 - c.fills[i].second);
            EXPECT_EQ(fills[i].from.r, 10);
            EXPECT_EQ(fills[i].direction, GradientDirection::east);
            EXPECT_EQ(fills[i].pen.style, PenStyle::transparent);
        }
    }
}

TEST(GradientStopsTest, KeepsTheClosingStopsAroundTheAddedOnes) {
    GradientStops stops;
    // Added out of order, but kept by position. The closing stops sit at 0 and 1, and an added
    // stop at the same position goes inside them, so three added ones make five.
    stops.add({1, 1, 1, 255}, 1);
    stops.add({2, 2, 2, 255}, 0);
    stops.add({3, 3, 3, 255}, 0.5);
    ASSERT_EQ(stops.count(), 5u);
    EXPECT_EQ(stops.stops()[0].colour.a, 0);
    EXPECT_EQ(stops.stops()[1].colour.r, 2);
    EXPECT_EQ(stops.stops()[2].colour.r, 3);
    EXPECT_EQ(stops.stops()[3].colour.r, 1);
    EXPECT_EQ(stops.stops()[4].position, 1.0);
}

}  // namespace
}  // namespace chronark
