/*
 * Checks that PaintGuard turns an exception from a paint into a false result and one report per
 * run of failures, whether or not it is a std::exception, and that trouble inside the report does
 * not leave the guard.
 */
#include "canvas/drawing/paintguard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

TEST(PaintGuardTest, ReportsAFailingPaintOnceUntilAPaintSucceeds) {
    std::vector<std::string> reports;
    PaintGuard guard([&](const std::string& message) { reports.push_back(message); });
    const auto failing = [] { throw std::runtime_error("surface lost"); };
    EXPECT_FALSE(guard.paint(failing));
    EXPECT_FALSE(guard.paint(failing));
    EXPECT_FALSE(guard.paint([] { throw 42; }));
    EXPECT_EQ(reports, std::vector<std::string>{"The canvas could not be drawn: surface lost"});
    EXPECT_TRUE(guard.failing());

    EXPECT_TRUE(guard.paint([] {}));
    EXPECT_FALSE(guard.failing());
    EXPECT_FALSE(guard.paint([] { throw 42; }));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], "The canvas could not be drawn: Unknown error");
}

TEST(PaintGuardTest, StaysQuietWhenTheReportItselfFailsOrRepaints) {
    int paints = 0;
    // The report needs the guard that is built from it, so it goes through a pointer that is
    // filled in before the first paint.
    PaintGuard* self = nullptr;
    const auto failing = [&] {
        ++paints;
        throw std::runtime_error("broken");
    };
    // A report that repaints at once, as a message box over the canvas can.
    PaintGuard guard([&](const std::string&) {
        self->paint(failing);
        throw std::runtime_error("no message box");
    });
    self = &guard;
    EXPECT_FALSE(guard.paint(failing));
    // One paint comes from the test and one from inside the report; the second makes no report of
    // its own, or the two would call each other without end.
    EXPECT_EQ(paints, 2);
}

}  // namespace
}  // namespace chronark
