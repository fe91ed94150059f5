/*
 * Drives ChronarkCanvasController through a mocked widget, a document and a settings file in a
 * temporary folder. The mock's RedrawSurface runs the controller's paint function on a recording
 * surface and counts it, so tests read repaints as a number. Showing a document with set_chronark
 * paints it and starts watching it; later changes to the document, the view state, the period or
 * the appearance paint again. Timer ticks are fired by hand, so no test waits for real time.
 */
#include "canvas/chronarkcanvascontroller.h"

#include "calendar/gregorian/timetype/timetype.h"
#include "config/dotfile.h"
#include "support/gregorian_dates.h"
#include "support/mock_navigation_host.h"
#include "support/scene_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace chronark {
namespace {

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using namespace chronark::testing;

// Records start and stop without measuring time. A tick happens when a test calls the public tick
// callback, whether or not the timer is marked as running.
class FakeTimer : public RepeatingTimer {
  public:
    explicit FakeTimer(std::function<void()> on_tick) : tick(std::move(on_tick)) {}
    void start(int milliseconds) override {
        running = true;
        interval_ms = milliseconds;
    }
    void stop() override { running = false; }
    bool is_running() const override { return running; }
    int interval() const override { return interval_ms; }

    std::function<void()> tick;
    bool running = false;
    int interval_ms = 0;
};

class MockCanvasView : public CanvasView {
  public:
    MockCanvasView() {
        ON_CALL(*this, GetDividerPosition()).WillByDefault(Return(50.0));
        // Reads the member at call time, so a test can resize the canvas after the controller
        // exists.
        ON_CALL(*this, GetSize()).WillByDefault([this] { return size; });
        ON_CALL(*this, RedrawSurface(_)).WillByDefault([this](const PaintFunction& paint) {
            // A canvas without area skips the paint function altogether, so whatever the
            // controller does while painting doesn't happen and paints stays as it was.
            if (size.width == 0 || size.height == 0) {
                return;
            }
            RecordingSurface surface(size.width, size.height);
            paint(surface);
            ++paints;
        });
        ON_CALL(*this, MakeRepeatingTimer(_)).WillByDefault([this](std::function<void()> tick) {
            auto made = std::make_unique<FakeTimer>(std::move(tick));
            // Kept before ownership passes to the controller. The pointer is good only while the
            // controller holds that timer, so tests ask real_time_timer() whether it is gone.
            timer = made.get();
            return made;
        });
        ON_CALL(*this, main_frame()).WillByDefault([this] { return frame; });
    }

    MOCK_METHOD(double, GetDividerPosition, (), (const, override));
    MOCK_METHOD(void, RedrawSurface, (const PaintFunction&), (override));
    MOCK_METHOD(void, PostChronarkRedrawn, (), (override));
    MOCK_METHOD(Size, GetSize, (), (const, override));
    MOCK_METHOD(void, Enable, (), (override));
    MOCK_METHOD(void, Disable, (), (override));
    MOCK_METHOD(void, SetFocus, (), (override));
    MOCK_METHOD(void, PrepareBackground, (), (override));
    MOCK_METHOD(void, SetDefaultCursor, (), (override));
    MOCK_METHOD(void, NavigateWithFunction, (const PeriodFunction&), (override));
    MOCK_METHOD(std::unique_ptr<RepeatingTimer>, MakeRepeatingTimer, (std::function<void()>),
                (override));
    MOCK_METHOD(CanvasMainFrame*, main_frame, (), (override));

    Size size{1000, 600};
    int paints = 0;
    FakeTimer* timer = nullptr;
    // Not owned. Null stands for a canvas without a main window, and then no timer is made.
    CanvasMainFrame* frame = nullptr;
};

// A main window over a settings file of its own.
class FakeMainFrame : public CanvasMainFrame {
  public:
    explicit FakeMainFrame(const std::string& settings) {
        const auto path = folder.path() / "settings.cfg";
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before read() opens it.
        std::ofstream(path) << "[DEFAULT]\n" << settings;
        config_ = std::make_unique<Config>(ApplicationArguments(path.string(), false, {}));
        config_->read();
    }
    const Config& config() const override { return *config_; }
    Config& settings() { return *config_; }
    NavigationHost& navigation_host() override { return host; }

    TempDir folder;
    std::unique_ptr<Config> config_;
    NiceMock<MockNavigationHost> host;
};

class CanvasControllerTest : public ::testing::Test, public SceneFixture {
  protected:
    // Returns the text of the ValueError a navigation throws, or an empty string when the
    // navigation goes through. Other exceptions pass on and fail the test.
    std::string refusal(const PeriodFunction& step) {
        try {
            controller.navigate(step);
        } catch (const ValueError& error) {
            return error.what();
        }
        return "";
    }

    // Must stay above the controller, which is constructed from it: members are built in this
    // order and destroyed in reverse.
    NiceMock<MockCanvasView> view_mock;
    ChronarkCanvasController controller{view_mock};
};

TEST_F(CanvasControllerTest, ShowingADocumentWithoutStoredPeriodShowsTheDefaultPeriodAndEnables) {
    db.set_time_type(std::make_unique<GregorianTimeType>());
    // A scroll amount other than 0 makes the reset by set_chronark visible.
    controller.set_hscroll_amount(40);
    EXPECT_CALL(view_mock, Enable());
    EXPECT_CALL(view_mock, SetFocus());
    EXPECT_CALL(view_mock, PostChronarkRedrawn());

    // The default period is centred on now, so the clock may tick during the call.
    const TimePeriod before = db.get_time_type().get_default_time_period();
    controller.set_chronark(&db);
    const TimePeriod after = db.get_time_type().get_default_time_period();

    EXPECT_TRUE(controller.time_period() == before || controller.time_period() == after);
    EXPECT_EQ(controller.get_hscroll_amount(), 0);
    EXPECT_EQ(view_mock.paints, 1);
    EXPECT_NE(controller.scene(), nullptr);
}

TEST_F(CanvasControllerTest, WithoutDocumentNothingPaintsAndThePeriodIsRefused) {
    controller.redraw_chronark();
    EXPECT_EQ(view_mock.paints, 0);
    EXPECT_THROW(controller.time_period(), ValueError);

    controller.set_chronark(&db);
    EXPECT_CALL(view_mock, Disable());
    controller.set_chronark(nullptr);
    // The one paint came from showing the document. After set_chronark(nullptr) a change to it
    // must no longer reach the controller.
    event("later", 1, 2);
    EXPECT_EQ(view_mock.paints, 1) << "a document no longer shown must not repaint";
}

// The Gregorian calendar bounded to the years 2000 to 2029.
class BoundedGregorianType : public GregorianTimeType {
  public:
    std::optional<Time> get_min_time() const override { return gregorian(2000, 1, 1); }
    std::optional<Time> get_max_time() const override { return gregorian(2030, 1, 1); }
};

TEST_F(CanvasControllerTest, NavigationIsRefusedWithTheCalendarsTextsAndKeepsThePeriod) {
    db.set_time_type(std::make_unique<BoundedGregorianType>());
    const TimePeriod shown(gregorian(2020, 1, 1), gregorian(2020, 2, 1));
    // A stored period is shown as it is, which gives a fixed starting point; the default period
    // would depend on the clock.
    db.set_displayed_period(shown);
    controller.set_chronark(&db);
    ASSERT_EQ(controller.time_period(), shown);

    struct Case {
        const char* name;
        PeriodFunction step;
        std::string text;
    };
    // The steps break one limit each: a period of zero length is under the one-minute minimum, one
    // starts a month before 2000-01-01, and one ends a month after 2030-01-01.
    const Case cases[] = {
        {"below the minimum zoom",
         [](const TimePeriod& p) { return TimePeriod(p.start_time(), p.start_time()); },
         "Can't zoom deeper than 1 minute"},
        {"before the first time",
         [](const TimePeriod&) {
             return TimePeriod(gregorian(1999, 12, 1), gregorian(2000, 2, 1));
         },
         "Can't scroll more to the left"},
        {"after the last time",
         [](const TimePeriod&) {
             return TimePeriod(gregorian(2029, 12, 1), gregorian(2030, 2, 1));
         },
         "Can't scroll more to the right"},
    };
    for (const Case& c : cases) {
        const int paints = view_mock.paints;
        EXPECT_EQ(refusal(c.step), c.text) << c.name;
        EXPECT_EQ(controller.time_period(), shown) << c.name;
        EXPECT_EQ(view_mock.paints, paints) << c.name;
    }

    // A permitted step still works after the three refusals.
    const TimePeriod wanted(gregorian(2021, 1, 1), gregorian(2021, 2, 1));
    controller.navigate([&](const TimePeriod&) { return wanted; });
    EXPECT_EQ(controller.time_period(), wanted);
}

TEST_F(CanvasControllerTest, ACanvasWithoutHeightPostsTheRedrawnEventAndKeepsTheFastFlag) {
    controller.set_chronark(&db);
    view_mock.size = {1000, 0};
    // Set after set_chronark, so that its own event isn't counted. Without height the paint
    // function doesn't run, and since painting is what clears the fast flag, the flag survives
    // both redraws while each still posts its event.
    EXPECT_CALL(view_mock, PostChronarkRedrawn()).Times(2);
    controller.use_fast_draw(true);
    controller.redraw_chronark();
    controller.redraw_chronark();
    EXPECT_TRUE(controller.fast_draw_pending());

    view_mock.size = {1000, 600};
    // Google Mock tries the newest expectation first, so this third event counts here and doesn't
    // exceed the two expected above.
    EXPECT_CALL(view_mock, PostChronarkRedrawn());
    controller.redraw_chronark();
    EXPECT_FALSE(controller.fast_draw_pending());
}

TEST_F(CanvasControllerTest, ThePaintTakesTheDividerOfTheWidget) {
    // Has to precede set_chronark, whose paint reads the position. The widget speaks in percent
    // and the view properties in fractions, so 70 becomes 0.7.
    ON_CALL(view_mock, GetDividerPosition()).WillByDefault(Return(70.0));
    controller.set_chronark(&db);
    EXPECT_DOUBLE_EQ(controller.view_properties().divider_position(), 0.7);
}

TEST_F(CanvasControllerTest, EveryChangeOfDocumentViewStateOrAppearanceRepaints) {
    controller.set_chronark(&db);
    const auto item = event("one", 10, 20);
    EXPECT_EQ(view_mock.paints, 2);
    controller.set_selected(*item, true);
    EXPECT_EQ(view_mock.paints, 3);
    // Negated because storing an equal value would notify nobody. The counts run 1 for showing the
    // document, then one more for each change.
    controller.appearance().set_legend_visible(!controller.appearance().get_legend_visible());
    EXPECT_EQ(view_mock.paints, 4);
}

TEST_F(CanvasControllerTest, TheLayoutARedrawReplacesGoesOnlyOnceTheNewPictureIsShown) {
    event("one", 10, 20);
    controller.set_chronark(&db);
    // A weak pointer watches an event of the first layout without keeping it alive.
    const std::weak_ptr<Event> replaced =
        ItemArena::handle(controller.scene()->event_data.front().event);
    bool kept_while_shown = false;
    // Replaces the mock's default action in order to look at the old layout right after the new
    // picture is painted, while RedrawSurface is still running. The old layout must exist there
    // and be gone once navigate returns; freeing it sooner would make the first check fail.
    EXPECT_CALL(view_mock, RedrawSurface(_)).WillOnce([&](const CanvasView::PaintFunction& paint) {
        RecordingSurface surface(view_mock.size.width, view_mock.size.height);
        paint(surface);
        kept_while_shown = !replaced.expired();
    });
    controller.navigate([](const TimePeriod&) { return span(0, 500); });
    EXPECT_TRUE(kept_while_shown);
    EXPECT_TRUE(replaced.expired());
}

TEST_F(CanvasControllerTest, TheVisiblePeriodFilterKeepsOnlyStrictOverlaps) {
    controller.set_chronark(&db);
    controller.navigate([](const TimePeriod&) { return span(100, 200); });
    const auto outside = event("outside", 300, 400);
    const auto partly = event("partly", 150, 250);
    // With 100 to 200 visible, this event shares just the boundary 100 and is dropped, while 150
    // to 250 overlaps from 150 to 200 and is kept.
    const auto touching = event("touching", 100, 100);

    const auto all = controller.filter_events({outside, partly, touching}, choice_whole_period());
    EXPECT_EQ(all.size(), 3u);
    const auto visible =
        controller.filter_events({outside, partly, touching}, choice_visible_period());
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0]->get_text(), "partly");
    // An unknown choice is refused even when there are no events to filter.
    EXPECT_THROW(controller.filter_events({}, "Elsewhere"), std::invalid_argument);
}

TEST_F(CanvasControllerTest, VerticalZoomOutStopsAtTwoPointsAndStillRepaints) {
    controller.set_chronark(&db);
    Font small = *deserialize_font(controller.appearance().get_event_font());
    small.point_size = 2;
    controller.appearance().set_event_font(small.serialize());
    // Taken after set_event_font, which repaints by itself. At two points the font can't shrink,
    // and storing the same text notifies nobody, so the repaint has to come from
    // decrement_font_size.
    const int paints = view_mock.paints;

    const std::string text = controller.decrement_font_size();

    EXPECT_EQ(deserialize_font(text)->point_size, 2);
    EXPECT_EQ(controller.appearance().get_event_font(), text);
    EXPECT_GT(view_mock.paints, paints);
}

TEST_F(CanvasControllerTest, FittingASinglePointCentresItAndKeepsTheLength) {
    controller.set_chronark(&db);
    controller.navigate([](const TimePeriod&) { return span(0, 100); });
    event("point", 500, 500);
    // The step is empty for a document without events, so it may be dereferenced only because one
    // was added. A single point has no length to fit: the current length of 100 is kept and
    // centred on 500, giving 450 to 550.
    controller.navigate(*controller.fit_all_events_step());
    EXPECT_EQ(controller.time_period(), span(450, 550));
}

TEST_F(CanvasControllerTest, FittingWidensTheSpanOfAllEvents) {
    controller.set_chronark(&db);
    event("a", 100, 200);
    event("b", 300, 500);
    controller.navigate(*controller.fit_all_events_step());
    // The span runs from the earliest start, 100, to the latest end, 500, and is then zoomed out
    // by one step so the events don't touch the edges.
    EXPECT_EQ(controller.time_period(), span(100, 500).zoom(-1));
}

TEST_F(CanvasControllerTest, AnEmptyDocumentHasNowhereToGo) {
    controller.set_chronark(&db);
    EXPECT_FALSE(controller.fit_all_events_step());
    EXPECT_FALSE(controller.first_event_step());
    EXPECT_FALSE(controller.last_event_step());
}

TEST_F(CanvasControllerTest, GoingToTheFirstAndLastEventsLeavesAMargin) {
    db.set_time_type(std::make_unique<GregorianTimeType>());
    controller.set_chronark(&db);
    const Time day = gregorian(2024, 3, 10);
    const auto item = db.new_event({.time_period = TimePeriod(day, day), .text = "first"});
    db.save_event(item);
    controller.navigate([](const TimePeriod&) {
        return TimePeriod(gregorian(2000, 1, 1), gregorian(2000, 1, 25));
    });

    // The shown period is 24 days long. Going to the first event puts one day before March 10 and
    // 24 days after it, giving March 9 to April 3; the last event mirrors this with February 15 to
    // March 11.
    controller.navigate(*controller.first_event_step());
    EXPECT_EQ(controller.time_period(), TimePeriod(gregorian(2024, 3, 9), gregorian(2024, 4, 3)));

    // The step above left a period of 25 days, so the 24 days are restored before the second one
    // is measured.
    controller.navigate([](const TimePeriod&) {
        return TimePeriod(gregorian(2000, 1, 1), gregorian(2000, 1, 25));
    });
    controller.navigate(*controller.last_event_step());
    EXPECT_EQ(controller.time_period(), TimePeriod(gregorian(2024, 2, 15), gregorian(2024, 3, 11)));
}

// A calendar whose default period cannot be made, so that showing a document without a
// stored period fails.
class BrokenDefaultPeriodType : public GregorianTimeType {
  public:
    TimePeriod get_default_time_period() const override { throw ValueError("no clock"); }
};

TEST_F(CanvasControllerTest, AFailedLoadLeavesNothingOfThePreviousDocument) {
    const auto shown = event("shown", 100, 200);
    controller.set_chronark(&db);
    controller.navigate([](const TimePeriod&) { return span(0, 1000); });
    controller.set_hovered_event(shown);
    ASSERT_EQ(controller.scene()->event_data.size(), 1u);
    const Rect box = controller.scene()->event_data[0].box_rect;
    const std::int64_t x = box.x + 1;
    const std::int64_t y = box.y + 1;
    // Proves that the point, one pixel inside the box corner, hits the event now; without this the
    // null result after the failed load would show nothing.
    ASSERT_NE(controller.event_at(x, y), nullptr);

    MemoryDB broken;
    broken.set_time_type(std::make_unique<BrokenDefaultPeriodType>());
    EXPECT_CALL(view_mock, Disable());
    EXPECT_CALL(view_mock, Enable()).Times(0);
    // The ValueError from the default period stays inside set_chronark. The canvas ends up
    // disabled, with the old scene, hover and period gone.
    controller.set_chronark(&broken);

    EXPECT_EQ(controller.scene(), nullptr);
    EXPECT_EQ(controller.event_at(x, y), nullptr);
    EXPECT_EQ(controller.get_hovered_event(), nullptr);
    EXPECT_THROW(controller.time_period(), ValueError);
    const int paints = view_mock.paints;
    // This goes into the first document, which the controller must have stopped watching although
    // the new one failed to load.
    event("into the old document", 1, 2);
    EXPECT_EQ(view_mock.paints, paints);
}

TEST(CanvasRealTimeTest, TheTimerFollowsTheIntervalSetting) {
    NiceMock<MockCanvasView> view;
    FakeMainFrame frame("real_time_redraw_interval = 0\n");
    // Must be set before the controller is constructed, since the constructor already reads the
    // interval from it.
    view.frame = &frame;
    ChronarkCanvasController controller(view);
    EXPECT_EQ(controller.real_time_timer(), nullptr);

    frame.settings().set_real_time_redraw_interval(5);
    // The controller is told about the changed setting here. The setting is in seconds and the
    // timer in milliseconds, so 5 becomes 5000.
    controller.redraw_time_interval_has_changed();
    ASSERT_NE(view.timer, nullptr);
    EXPECT_TRUE(view.timer->running);
    EXPECT_EQ(view.timer->interval_ms, 5000);

    frame.settings().set_real_time_redraw_interval(0);
    controller.redraw_time_interval_has_changed();
    EXPECT_EQ(controller.real_time_timer(), nullptr);
}

TEST(CanvasRealTimeTest, AStoredNavigateSettingHoldsFromTheStart) {
    NiceMock<MockCanvasView> view;
    FakeMainFrame frame(
        "real_time_redraw_interval = 5\nreal_time_redraw_interval_navigate = True\n");
    view.frame = &frame;
    ChronarkCanvasController controller(view);
    MemoryDB db;
    db.set_time_type(std::make_unique<GregorianTimeType>());
    ASSERT_NE(view.timer, nullptr);
    EXPECT_TRUE(controller.real_time_redraw_navigates());

    EXPECT_CALL(view, NavigateWithFunction(_)).Times(0);
    view.timer->tick();  // no document: nothing

    controller.set_chronark(&db);
    // This newer expectation is matched before the earlier Times(0), so the tick with a document
    // shown counts here.
    EXPECT_CALL(view, NavigateWithFunction(_)).Times(1);
    view.timer->tick();
}

TEST(CanvasRealTimeTest, ACanvasWithoutMainWindowHasNoTimer) {
    NiceMock<MockCanvasView> view;
    // Placed before the controller so that it covers construction as well as the later interval
    // change.
    EXPECT_CALL(view, MakeRepeatingTimer(_)).Times(0);
    ChronarkCanvasController controller(view);
    controller.redraw_time_interval_has_changed();
    EXPECT_EQ(controller.real_time_timer(), nullptr);
}

}  // namespace
}  // namespace chronark
