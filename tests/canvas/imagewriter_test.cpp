/*
 * Exports the canvas's picture through a writer that records sizes instead of writing files.
 * Without a height the controller paints once through measure_dc, takes the height and the divider
 * from the result and then paints through paint_dc; with a height it goes straight to paint_dc.
 * The divider lives in view properties shared with the canvas, so an export that changes it has to
 * put it back and redraw, also when the writer fails.
 */
#include "canvas/imagewriter.h"

#include "canvas/chronarkcanvascontroller.h"
#include "general/errors.h"
#include "support/headless_canvas.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

using namespace chronark::testing;

// Paints on recording surfaces and keeps the sizes asked for and the divider each paint saw.
class RecordingWriter : public ImageWriter {
  public:
    explicit RecordingWriter(ViewProperties& view) : view_(view) {}
    void measure_dc(Size size, const CanvasView::PaintFunction& paint) override {
        measured.push_back(size);
        RecordingSurface surface(size.width, size.height);
        paint(surface);
    }
    void paint_dc(Size size, const CanvasView::PaintFunction& paint) override {
        painted.push_back(size);
        RecordingSurface surface(size.width, size.height);
        paint(surface);
        // Read while the export is still running. Once save_as_image() is over, the view has its
        // old divider again.
        divider_painted = view_.divider_position();
        // The failure comes after the paint, when the divider has already been changed, so a test
        // can see whether it is put back.
        if (fail) {
            throw std::runtime_error("disk full");
        }
    }

    std::vector<Size> measured;
    std::vector<Size> painted;
    // -1 means nothing was painted yet, since a divider is a fraction from 0 to 1.
    double divider_painted = -1;
    bool fail = false;

  private:
    ViewProperties& view_;
};

class ImageExportTest : public ::testing::Test, public SceneFixture {
  protected:
    ImageExportTest() {
        // 30 percent is 0.3 in the view properties. It differs from the 0.5 of an empty export, so
        // a divider that was not restored would be noticed.
        canvas.divider_position = 30;
        canvas.show(db, span(0, 1000));
    }

    // The order counts, as members are initialised from top to bottom: the controller is part of
    // the canvas, and the writer takes the controller's view properties.
    HeadlessCanvas canvas;
    ChronarkCanvasController& controller = canvas.controller();
    RecordingWriter writer{controller.view_properties()};
};

TEST_F(ImageExportTest, AnEmptyViewMeasuresSixtyPixelsWithTheDividerInTheMiddle) {
    const int paints = canvas.paints;
    controller.save_as_image(writer, 800, std::nullopt);
    // Measuring uses a provisional height of 100. With no boxes the picture needs just 30 pixels
    // on either side of the divider, which makes 60.
    ASSERT_EQ(writer.measured, (std::vector<Size>{{800, 100}}));
    EXPECT_EQ(writer.painted, (std::vector<Size>{{800, 60}}));
    EXPECT_DOUBLE_EQ(writer.divider_painted, 0.5);
    EXPECT_DOUBLE_EQ(controller.view_properties().divider_position(), 0.3);
    EXPECT_EQ(canvas.paints, paints + 1) << "the canvas shows its own picture again";
}

TEST_F(ImageExportTest, TheMeasuredHeightFitsTheBoxesAboveAndBelowTheDivider) {
    // Equal start and end make a point, which goes above the divider, while the period goes below
    // it. Both sides therefore add to the measured height.
    event("point", 300, 300);
    event("period", 500, 700);
    controller.save_as_image(writer, 1000, std::nullopt);
    ASSERT_EQ(writer.painted.size(), 1u);
    const std::int64_t height = writer.painted.front().height;
    EXPECT_GT(height, 60);
    // Laid out again at the measured height with the measured divider, the boxes just fit.
    canvas.size = {1000, height};
    // The view holds a fraction and the canvas a percentage.
    canvas.divider_position = writer.divider_painted * 100;
    canvas.Redraw();
    const Rect point = canvas.box_of("point");
    const Rect period = canvas.box_of("period");
    EXPECT_EQ(point.y, 30) << "twice the baseline margin above the top box";
    EXPECT_EQ(period.bottom(), height - 30) << "and below the bottom one";
}

TEST_F(ImageExportTest, AGivenHeightKeepsTheCanvassDivider) {
    controller.save_as_image(writer, 640, 480);
    EXPECT_TRUE(writer.measured.empty());
    EXPECT_EQ(writer.painted, (std::vector<Size>{{640, 480}}));
    EXPECT_DOUBLE_EQ(writer.divider_painted, 0.3);
}

TEST_F(ImageExportTest, SizesBeyondTheBoundsAreRefusedBeforeAnySurfaceIsMade) {
    struct Case {
        std::int64_t width;
        std::optional<std::int64_t> height;
    };
    // The rows without a height show that the width is checked before measuring starts. In the
    // last row each side is allowed, but the product of 1073676289 pixels is over the budget.
    for (const Case row : {Case{0, 100}, Case{-5, std::nullopt}, Case{32768, std::nullopt},
                           Case{1000, 0}, Case{1000, 32768}, Case{32767, 32767}}) {
        SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height.value_or(-1)));
        EXPECT_THROW(controller.save_as_image(writer, row.width, row.height), ValueError);
        EXPECT_TRUE(writer.measured.empty());
        EXPECT_TRUE(writer.painted.empty());
    }
    try {
        controller.save_as_image(writer, 0, 10);
    } catch (const ValueError& error) {
        EXPECT_STREQ(error.what(),
                     "An image of 0 by 10 pixels cannot be written: each side must be from 1 to "
                     "32767 pixels, and the image at most 100000000 pixels.");
    }
    // 32767 × 3000 is 98301000 pixels, just under the budget of 100000000.
    controller.save_as_image(writer, 32767, 3000);
    EXPECT_EQ(writer.painted.size(), 1u) << "the largest sides within the budget";
}

TEST_F(ImageExportTest, AFailingWriteGoesOnAfterTheDividerAndPictureAreBack) {
    writer.fail = true;
    const int paints = canvas.paints;
    // The writer's own exception has to reach the caller; restoring the view must not swallow or
    // replace it.
    EXPECT_THROW(controller.save_as_image(writer, 800, std::nullopt), std::runtime_error);
    EXPECT_DOUBLE_EQ(controller.view_properties().divider_position(), 0.3);
    EXPECT_EQ(canvas.paints, paints + 1);
}

TEST(ImageExportWithoutDocumentTest, IsRefused) {
    HeadlessCanvas canvas;
    ViewProperties view;
    RecordingWriter writer(view);
    // The size is within the bounds, so the refusal can only come from the canvas having been
    // shown no document.
    EXPECT_THROW(canvas.controller().save_as_image(writer, 100, 100), ValueError);
}

}  // namespace
}  // namespace chronark
