/*
 * Drives mouse drags from press to release or cancel on a headless canvas, with a clock set by
 * hand and a host in place of the main window. What lies under the pointer and the modifier keys
 * choose the drag: move or resize on a selected event, otherwise scroll, zoom with shift, create
 * with ctrl, rubber band with both. A move or resize keeps one transaction open over its motions,
 * and the release commits it as one step and one write. However a drag ends, capture, timer, edit
 * gate and transaction must be given back.
 */
#include "canvas/input/inputstates.h"

#include "calendar/gregorian/time.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "canvas/data/exceptions.h"
#include "support/gregorian_dates.h"
#include "support/headless_canvas.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

using namespace chronark::testing;

// Advances only when slept on or told to.
class FakeClock : public DragClock {
  public:
    double now() override { return time; }
    void sleep_until(double seconds) override {
        // The wait is recorded before the time jumps; the other way round it would always be 0.
        sleeps.push_back(seconds - time);
        time = seconds;
    }
    double time = 1000.0;
    std::vector<double> sleeps;
};

// The main window: a gate that refuses read-only documents and an editor that asks it.
class FakeHost : public InputHost {
  public:
    explicit FakeHost(MemoryDB& document, std::vector<std::string>& status)
        : db(document), statuses(status) {}

    bool ok_to_edit() override {
        ++gate_asked;
        // The gate counts as held only when it was granted, so a refusal leaves nothing to give
        // back.
        held = !db.is_read_only();
        return held;
    }
    void edit_ends() override { held = false; }
    void display_status(const std::string& text) override { statuses.push_back(text); }
    // Asks the gate itself, as the editor is opened by a drag that has not checked for a read-only
    // document. Each way out calls edit_ends(), including the refusal and the failure, so a gate
    // left held after a test points at the drag.
    void open_create_event_editor(EditController& gate, const TimePeriod& period) override {
        if (!gate.ok_to_edit()) {
            gate.edit_ends();
            return;
        }
        // Has to be read before edit_ends(), which clears the flag.
        held_while_editing = held;
        if (editor_fails) {
            gate.edit_ends();
            throw std::runtime_error("editor failed");
        }
        created.push_back(period);
        gate.edit_ends();
    }

    MemoryDB& db;
    std::vector<std::string>& statuses;
    int gate_asked = 0;
    bool held = false;
    bool held_while_editing = false;
    bool editor_fails = false;
    std::vector<TimePeriod> created;
};

constexpr Keyboard plain{};
constexpr Keyboard ctrl{.ctrl = true};
constexpr Keyboard shift{.shift = true};
constexpr Keyboard ctrl_shift{.ctrl = true, .shift = true};

// The numeric document of the scene fixture on a headless canvas showing 0 to 1000 on 1000
// pixels, every file write counted.
class DragTest : public ::testing::Test, public SceneFixture {
  protected:
    DragTest() {
        // Runs for each write of the document. The count goes up before the failure is thrown, so
        // a failed write is counted too.
        db.register_save_callback([this] {
            ++writes;
            if (disk_full) {
                throw ChronarkIOError("No space left on device");
            }
        });
    }

    // 1000 time units on 1000 pixels: x and time are the same number until a test scrolls or
    // zooms.
    void show() { canvas.show(db, span(0, 1000)); }
    // Shows the document with the events selected, then starts counting.
    void show_selected(const std::vector<std::shared_ptr<Event>>& events) {
        show();
        for (const auto& event : events) {
            canvas.SetEventSelected(*event, true);
        }
        // Creating events writes as well, and selecting may report something, so both records
        // start over only when the setup is done.
        writes = 0;
        statuses.clear();
    }
    // The middle of the event's box: its move handle.
    Cursor middle_of(const std::string& text) const {
        const Rect box = canvas.box_of(text);
        // Integer halves: an event from 100 to 200 has a box 101 wide, so its middle is 100 + 50 =
        // 150.
        return Cursor(box.x + box.width / 2, box.y + box.height / 2);
    }
    void press(const Cursor& at, const Keyboard& keyboard = plain) {
        // Remembered so that a later move_to() without a y stays on the same row. Several drags
        // react to vertical movement, and a stray change would alter their result.
        pointer_y = at.y();
        states.left_mouse_down(at, keyboard);
    }
    void move_to(std::int64_t x, std::optional<std::int64_t> y = std::nullopt) {
        if (y) {
            pointer_y = *y;
        }
        // Motions carry no modifier keys, even in drags begun with ctrl or shift: the kind of drag
        // is settled at the press.
        states.mouse_moved(Cursor(x, pointer_y), plain);
    }
    TimePeriod period_of(const std::shared_ptr<Event>& event) {
        // Looks the event up again by its id, so that the answer is the document's present state,
        // pending changes included, and not that of the handle a test has kept.
        return db.find_event_with_id(*event->get_id())->get_time_period();
    }
    std::size_t history_length() const { return db.transactions_status().history.size(); }
    // Needs a history with at least one step, since back() on an empty one is undefined.
    std::string last_step() const { return db.transactions_status().history.back().first; }
    // What every exit must leave: no drag, no capture, no timer, no gate, no open change.
    void expect_everything_released() {
        EXPECT_FALSE(states.dragging());
        EXPECT_FALSE(canvas.captured);
        EXPECT_FALSE(canvas.timer_running);
        EXPECT_FALSE(host.held);
        EXPECT_FALSE(db.in_transaction());
    }

    int writes = 0;
    bool disk_full = false;
    std::int64_t pointer_y = 0;
    // Declared before the host and the canvas, which both write to it. The states come last
    // because they refer to canvas, host and clock, and members are built in the order of
    // declaration.
    std::vector<std::string> statuses;
    FakeClock clock;
    FakeHost host{db, statuses};
    HeadlessCanvas canvas{{1000, 600},
                          [this](const std::string& text) { statuses.push_back(text); }};
    InputStates states{canvas, host, clock};
};

TEST_F(DragTest, AMoveIsOneUndoStepAndOneWriteAtTheRelease) {
    const auto a = event("a", 100, 200);
    show_selected({a});
    const std::size_t steps = history_length();

    const Cursor grab = middle_of("a");
    press(grab);
    EXPECT_TRUE(states.dragging());
    EXPECT_TRUE(canvas.captured);
    EXPECT_TRUE(host.held);
    // Two motions, of 20 and then 50 pixels from the grab. The result is 150 to 250, so the second
    // is measured from the press and not added to the first, which would give 170.
    move_to(grab.x() + 20);
    move_to(grab.x() + 50);
    EXPECT_EQ(writes, 0) << "the motions change the open transaction only";
    EXPECT_EQ(period_of(a), span(150, 250)) << "the canvas reads the pending state";
    states.left_mouse_up();

    EXPECT_EQ(period_of(a), span(150, 250));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(history_length(), steps + 1);
    EXPECT_EQ(last_step(), "Move events");
    expect_everything_released();
}

TEST_F(DragTest, APressAndReleaseOnAMoveHandleStillCommitsOnce) {
    const auto a = event("a", 100, 200);
    show_selected({a});
    const std::size_t steps = history_length();
    press(middle_of("a"));
    // The transaction opened by the press is committed even though nothing moved, so a plain click
    // on a move handle adds an undo step and a write.
    states.left_mouse_up();
    EXPECT_EQ(period_of(a), span(100, 200));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(history_length(), steps + 1);
    expect_everything_released();
}

TEST_F(DragTest, APeriodSnapsItsStartAndKeepsItsLengthWhileAPointMovesUnsnapped) {
    const auto a = event("a", 100, 200);
    const auto point = event("point", 600, 600);
    show_selected({a, point});
    const Rect box = canvas.box_of("a");
    const Time border = canvas.Snap(num(std::int64_t{103}));
    ASSERT_EQ(border, num(std::int64_t{100})) << "the minor strips of this view";

    press(Cursor(box.x + box.width / 2, box.y + box.height / 2));
    // The start would become 103, which snaps to 100, so the delta is 0 for the whole selection.
    // The point stays at 600 although it would not snap by itself.
    move_to(box.x + box.width / 2 + 3);
    EXPECT_EQ(period_of(a), span(100, 200)) << "3 pixels off snaps back to the border";
    EXPECT_EQ(period_of(point), span(600, 600)) << "everything moves by the snapped delta";
    states.left_mouse_up();

    // With the period out of the selection the grabbed point sets the delta, and 3 pixels move it
    // from 600 to 603.
    canvas.ClearSelectedEvents();
    canvas.SetEventSelected(*point, true);
    press(middle_of("point"));
    move_to(middle_of("point").x() + 3);
    states.left_mouse_up();
    EXPECT_EQ(period_of(point), span(603, 603));
}

TEST_F(DragTest, AContainerMovesItsSubeventsByTheSameDelta) {
    const auto a = event("a", 100, 200);
    const auto box = container("box");
    const auto first = subevent("first", 400, 450, box);
    const auto second = subevent("second", 460, 500, box);
    // Only the container is selected, not its subevents; they move because it does. Grabbing "a"
    // is enough to move the whole selection by 50, and all of it lands in one write.
    show_selected({a, box});

    const Cursor grab = middle_of("a");
    press(grab);
    move_to(grab.x() + 50);
    states.left_mouse_up();

    EXPECT_EQ(period_of(a), span(150, 250));
    EXPECT_EQ(period_of(first), span(450, 500));
    EXPECT_EQ(period_of(second), span(510, 550));
    EXPECT_EQ(writes, 1);
}

TEST_F(DragTest, ALockedEventInTheSelectionMovesNoneButTheReleaseStillCommits) {
    const auto a = event("a", 100, 200);
    const auto b = event("b", 300, 400);
    const auto locked = event("locked", 500, 600);
    locked->set_locked(true);
    // The lock must be saved, as the drag works on the document's events.
    db.save_event(locked);
    show_selected({a, b, locked});
    const std::size_t steps = history_length();

    press(middle_of("a"));
    move_to(middle_of("a").x() + 50);
    states.left_mouse_up();

    EXPECT_EQ(period_of(a), span(100, 200));
    EXPECT_EQ(period_of(b), span(300, 400));
    EXPECT_EQ(period_of(locked), span(500, 600));
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Can't move locked event"),
              statuses.end());
    // The refusal stops the motion, not the drag: the release still closes the open transaction
    // with a commit, here one without changes.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(history_length(), steps + 1);
}

TEST_F(DragTest, GrabbingAnEventThatIsNotSelectedMovesNothing) {
    const auto a = event("a", 100, 200);
    const auto b = event("b", 300, 400);
    show_selected({a});
    // Enters the move state directly, which allows a grabbed event outside the selection. The
    // motion to 500 would be a delta of 150, but neither the grabbed event nor the selected one
    // follows it.
    states.change_to_move_by_drag(db.find_event_with_id(*b->get_id()), num(std::int64_t{350}));
    move_to(500);
    states.left_mouse_up();
    EXPECT_EQ(period_of(a), span(100, 200));
    EXPECT_EQ(period_of(b), span(300, 400));
}

TEST_F(DragTest, CancellingAMoveOrResizeRestoresThePeriodsAndWritesNothing) {
    const auto a = event("a", 100, 200);
    const auto b = event("b", 300, 400);
    struct Case {
        const char* name;
        std::int64_t grab_offset;  // from the box's left edge; the middle when negative
    };
    for (const Case row : {Case{"move", -1}, Case{"left resize", 1}}) {
        SCOPED_TRACE(row.name);
        // Shown and selected anew for each row, which also sets the write count and the statuses
        // back.
        show_selected({a, b});
        const std::size_t steps = history_length();
        const Rect box = canvas.box_of("a");
        press(row.grab_offset < 0 ? middle_of("a")
                                  : Cursor(box.x + row.grab_offset, box.y + box.height / 2));
        ASSERT_TRUE(states.dragging());
        // The same x serves both rows: from the middle at 150 it moves the period 10 back, and
        // from the left edge it brings the start forward by 40.
        move_to(box.x + 40);
        EXPECT_NE(period_of(a), span(100, 200));
        const int paints = canvas.paints;

        states.cancel();

        EXPECT_EQ(period_of(a), span(100, 200));
        EXPECT_EQ(period_of(b), span(300, 400));
        EXPECT_GT(canvas.paints, paints) << "the canvas shows the periods as they were";
        EXPECT_EQ(writes, 0);
        EXPECT_EQ(history_length(), steps);
        expect_everything_released();
        // The button is still down after a cancel, so its release does arrive and must not commit
        // or start anything.
        states.left_mouse_up();
        EXPECT_EQ(writes, 0) << "a release after the cancel belongs to nobody";
    }
}

TEST_F(DragTest, AFailingCommitReleasesEverythingAndIsReported) {
    const auto a = event("a", 100, 200);
    show_selected({a});
    press(middle_of("a"));
    move_to(middle_of("a").x() + 50);
    move_to(995);  // into the scroll zone: the timer runs
    ASSERT_TRUE(canvas.timer_running);
    // Set just before the release, so that the commit is what fails, with the timer, the capture
    // and the gate all still held.
    disk_full = true;

    try {
        states.left_mouse_up();
        // Reached only if no exception came; without it the test would pass when the failure is
        // swallowed.
        ADD_FAILURE() << "the failure must reach the caller";
    } catch (const ChronarkIOError& error) {
        EXPECT_STREQ(error.what(), "No space left on device");
    }
    expect_everything_released();
    disk_full = false;
    // A new press shows that no leftover of the failed drag, such as an open transaction, blocks
    // the next one.
    press(middle_of("a"));
    EXPECT_TRUE(states.dragging()) << "the next drag starts as usual";
}

TEST_F(DragTest, ResizingPastTheOtherEndGivesALengthOfZero) {
    const auto a = event("a", 100, 200);
    show_selected({a});
    const Rect box = canvas.box_of("a");
    const std::int64_t y = box.y + box.height / 2;
    struct Case {
        const char* name;
        std::int64_t press_x;
        std::int64_t to_x;
        TimePeriod expected;
    };
    // The order of the rows matters: the first leaves the period at 150 to 200, so the second
    // finds the left edge at 150. Dragged to 400, the start stops at the end, 200, instead of
    // passing it.
    const Case cases[] = {
        {"left edge to 150", box.x + 1, 150, span(150, 200)},
        {"left edge past the end", 150 + 1, 400, span(200, 200)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        writes = 0;
        press(Cursor(row.press_x, y));
        ASSERT_TRUE(states.dragging());
        move_to(row.to_x);
        states.left_mouse_up();
        EXPECT_EQ(period_of(a), row.expected);
        EXPECT_EQ(writes, 1);
        EXPECT_EQ(last_step(), "Resize events");
    }

    event("b", 300, 400);
    canvas.ClearSelectedEvents();
    const auto answer = db.get_events(span(300, 400));
    // The document's own handle is needed to select the event. The period asked for holds the new
    // event, and its handle is taken from the end of the answer.
    const auto b = answer.handle(answer.size() - 1);
    canvas.SetEventSelected(*b, true);
    const Rect right = canvas.box_of("b");
    // right() is one past the last column, so 1 is taken off to land on the box. From there to 100
    // the end would pass the start, and it stops at 300.
    press(Cursor(right.right() - 1, right.y + right.height / 2));
    move_to(100);
    states.left_mouse_up();
    EXPECT_EQ(period_of(b), span(300, 300)) << "the right edge before the start";
}

TEST_F(DragTest, HoldingADragAtAnEdgeScrollsEveryTickAndDragsAlong) {
    const auto a = event("a", 100, 200);
    show_selected({a});
    const Cursor grab = middle_of("a");
    press(grab);

    move_to(990);
    EXPECT_TRUE(canvas.timer_running);
    EXPECT_EQ(canvas.timer_interval, 300);
    const TimePeriod before = period_of(a);
    // The pointer has not moved, but the period under it has: x 990 now means 1090 instead of 990.
    // The event follows by the same 100, without a new motion.
    states.dragscroll_timer_fired();
    EXPECT_EQ(canvas.GetTimePeriod(), span(100, 1100)) << "a tenth towards later times";
    EXPECT_EQ(period_of(a).start_time() - before.start_time(),
              num(std::int64_t{100}) - num(std::int64_t{0}));

    // Back in the middle the timer keeps running and its ticks do nothing. That is why a second
    // visit to an edge needs no new start.
    move_to(500);
    const int paints = canvas.paints;
    states.dragscroll_timer_fired();
    EXPECT_EQ(canvas.paints, paints) << "a tick away from the edges does nothing";
    move_to(5);
    states.dragscroll_timer_fired();
    EXPECT_EQ(canvas.GetTimePeriod(), span(0, 1000)) << "a tenth towards earlier times";
    EXPECT_EQ(canvas.timer_starts, 1) << "one timer for the whole drag";

    states.left_mouse_up();
    expect_everything_released();
    EXPECT_EQ(writes, 1);
}

TEST_F(DragTest, AGroupMoveThatMeetsTheCalendarsBoundMovesNone) {
    db.set_time_type(std::make_unique<GregorianTimeType>());
    // The earliest time the calendar can hold. Events placed a few days after it can be pushed
    // over the bound by a drag.
    const Time first = Time(GregorianTime::min());
    const auto at = [&](int days) { return first + gregorian_days(days); };
    auto early = db.new_event({.time_period = TimePeriod(at(10), at(20)), .text = "early"});
    db.save_event(early);
    auto late = db.new_event({.time_period = TimePeriod(at(600), at(700)), .text = "late"});
    db.save_event(late);
    // 1000 days on 1000 pixels, so a pixel is about one day.
    canvas.show(db, TimePeriod(first, at(1000)));
    canvas.SetEventSelected(*early, true);
    canvas.SetEventSelected(*late, true);
    statuses.clear();

    const Cursor grab = middle_of("late");
    press(grab);
    // "late" alone could go to day 300, but "early" would start at day -290. One event that cannot
    // move holds back the whole selection, so that the distances between events stay as they were.
    move_to(grab.x() - 300);  // about 300 days back: "early" would leave the calendar
    states.left_mouse_up();

    EXPECT_EQ(period_of(early), TimePeriod(at(10), at(20)));
    EXPECT_EQ(period_of(late), TimePeriod(at(600), at(700)));
    const bool told = std::any_of(statuses.begin(), statuses.end(), [](const std::string& text) {
        return text.find("julian_day must be >=") != std::string::npos;
    });
    EXPECT_TRUE(told);
}

TEST_F(DragTest, AReadOnlyDocumentChangesNothing) {
    const auto a = event("a", 100, 200);
    show_selected({a});
    // Made read-only after the setup, which still had to save and select. The press on the event
    // then asks the gate, is refused and starts no drag.
    db.set_readonly();
    writes = 0;
    const std::size_t steps = history_length();

    press(middle_of("a"));
    EXPECT_FALSE(states.dragging());
    EXPECT_TRUE(canvas.IsEventSelected(*a)) << "not even the selection changes";
    move_to(middle_of("a").x() + 50);
    states.left_mouse_up();

    // Creating goes another way: the document is guarded when the editor opens at the release, and
    // its refusal must leave no gate held.
    press(Cursor(500, 100), ctrl);
    move_to(600);
    states.left_mouse_up();
    EXPECT_TRUE(host.created.empty()) << "the editor's gate refuses";

    EXPECT_EQ(period_of(a), span(100, 200));
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(history_length(), steps);
    expect_everything_released();
}

TEST_F(DragTest, AnEventThatEndsTodayTogglesItsSelectionInsteadOfMoving) {
    // It starts after now (0), so the paint clears the drawn event's mark.
    const auto today = event("today", 300, 400);
    today->set_ends_today(true);
    db.save_event(today);
    show_selected({today});

    press(middle_of("today"));
    EXPECT_FALSE(states.dragging());
    EXPECT_FALSE(canvas.IsEventSelected(*today));
    // The press is settled before the gate is asked, as changing the selection does not edit the
    // document.
    EXPECT_EQ(host.gate_asked, 0);
}

TEST_F(DragTest, AScrollDragKeepsTheGrabbedTimeUnderThePointerAndMovesTheDivider) {
    show();
    const int paints = canvas.paints;
    press(Cursor(500, 100));
    clock.time += 0.1;
    // 100 pixels to the right bring the view 100 units back, so time 500 stays under the pointer.
    // Down by a third of the height adds 33.3 to a divider of 50, rounded to 83.
    move_to(600, 300);  // 200 of 600 pixels down: a third
    EXPECT_EQ(canvas.GetTimePeriod(), span(-100, 900));
    EXPECT_EQ(canvas.divider_position, 83);
    EXPECT_EQ(canvas.paints - paints, 2) << "one for the period, one for the divider";
    EXPECT_EQ(canvas.layouts, canvas.paints);

    // Measured from the press at y 100, not from the last motion: 15 of 600 pixels up is 2.5
    // percent, and 50 - 2.5 = 47.5 gives 48. Going on from 83 with 35.8 percent up would give 47.
    move_to(600, 85);  // up by 2.5 percent
    EXPECT_EQ(canvas.divider_position, 48);
    states.left_mouse_up();
    expect_everything_released();
}

TEST_F(DragTest, AScrollDragWithoutVerticalMovementClearsTheSelection) {
    const auto a = event("a", 100, 200);
    for (const std::int64_t last_y : {100, 130}) {
        SCOPED_TRACE(last_y);
        show_selected({a});
        press(Cursor(500, 100));
        move_to(550, last_y);
        states.left_mouse_up();
        // The horizontal motion of 50 makes no difference. A drag that stays on its row clears the
        // selection, and one that moved the divider keeps it.
        EXPECT_EQ(canvas.IsEventSelected(*a), last_y != 100);
    }
}

TEST_F(DragTest, InertiaRunsNineShrinkingFramesAfterAFastDragOnly) {
    canvas.controller().appearance().set_use_inertial_scrolling(true);
    struct Case {
        const char* name;
        std::int64_t speed;  // the pixels of the last motion, one second after the one before
        std::size_t frames;
    };
    // The speed must be over 200 pixels per second: 200 gives no frame, and 201 all nine.
    const Case cases[] = {{"200 pixels per second", 200, 0},
                          {"201 pixels per second", 201, 9},
                          {"1000 pixels per second", 1000, 9}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        show();
        press(Cursor(100, 100));
        move_to(100);  // the first motion measures from x 0
        clock.time += 1;
        move_to(100 + row.speed);
        // The drag has scrolled by itself, so the records are emptied before the release to leave
        // only what the inertia does.
        canvas.scrolls.clear();
        canvas.fast_draws.clear();
        clock.sleeps.clear();
        states.left_mouse_up();

        ASSERT_EQ(canvas.scrolls.size(), row.frames);
        EXPECT_FALSE(states.dragging());
        if (row.frames == 0) {
            continue;
        }
        // Fast drawing is switched on once before the frames and off once after them. If it stayed
        // on, later paints would be fast ones too.
        EXPECT_EQ(canvas.fast_draws, (std::vector<bool>{true, false}));
        for (std::size_t frame = 0; frame < canvas.scrolls.size(); ++frame) {
            EXPECT_GT(canvas.scrolls[frame], 0) << "moved right: on towards earlier times";
            if (frame > 0) {
                EXPECT_LE(canvas.scrolls[frame], canvas.scrolls[frame - 1]);
            }
        }
        const auto speed = static_cast<double>(row.speed);
        // The first step grows with the speed: 0.2 × 1000 / 200 × 0.1 = 0.1 for 1000 pixels per
        // second, and 0.0201 for 201.
        EXPECT_NEAR(canvas.scrolls.front(), 0.2 * speed / 200 * 0.1, 1e-9);
        ASSERT_EQ(clock.sleeps.size(), 9u) << "the fake clock stands still between frames";
        // For 1000 pixels per second the first wait is 1100 / 26000, about 0.042 seconds. The 100
        // comes from the first motion, which is measured from x 0.
        EXPECT_NEAR(clock.sleeps.front(), (100 + speed) / (26.0 * speed), 1e-9);
    }
}

TEST_F(DragTest, CreatingSelectsTheSameSnappedPeriodInEitherDirection) {
    show();
    // One direction has its end before its start. Both must be put in order, as a period cannot
    // end before it starts.
    for (const auto& [from, to] : {std::pair{300, 100}, std::pair{100, 300}}) {
        SCOPED_TRACE(from);
        host.created.clear();
        press(Cursor(from, 100), ctrl);
        EXPECT_EQ(statuses.back(), "Select region for event");
        move_to(to);
        EXPECT_EQ(canvas.shaded, span(100, 300));
        states.left_mouse_up();
        ASSERT_EQ(host.created.size(), 1u);
        EXPECT_EQ(host.created.front(), span(100, 300));
        // The editor runs inside the gate, which is given back only after the event has been made.
        EXPECT_TRUE(host.held_while_editing);
        EXPECT_EQ(canvas.shaded, std::nullopt);
        expect_everything_released();
    }
    press(Cursor(300, 100), ctrl);
    states.left_mouse_up();
    EXPECT_EQ(host.created.back(), span(300, 300)) << "a click gives a point";
}

TEST_F(DragTest, AFailingEditorStillEndsTheCreateDrag) {
    show();
    host.editor_fails = true;
    press(Cursor(100, 100), ctrl);
    move_to(300);
    // The exception passes through the release to the caller, and the shading, the capture and the
    // timer still have to be cleared on its way.
    EXPECT_THROW(states.left_mouse_up(), std::runtime_error);
    EXPECT_EQ(canvas.shaded, std::nullopt);
    expect_everything_released();
}

TEST_F(DragTest, AZoomDragShowsTheSelectedPeriodAndAClickIsRefused) {
    show();
    press(Cursor(300, 100), shift);
    EXPECT_EQ(statuses.back(), "Select region to zoom into");
    // Dragged from right to left, and the period still comes out as 100 to 300.
    move_to(100);
    states.left_mouse_up();
    EXPECT_EQ(canvas.GetTimePeriod(), span(100, 300));
    expect_everything_released();

    // Press and release at one place select a period of length zero. It is refused with a status,
    // and the view stays at 100 to 300.
    press(Cursor(100, 100), shift);
    states.left_mouse_up();
    EXPECT_EQ(canvas.GetTimePeriod(), span(100, 300));
    EXPECT_EQ(statuses.back(), "Can't zoom deeper than 5");
}

TEST_F(DragTest, ARubberBandAddsWhatItTouchesToTheSelection) {
    const auto a = event("a", 100, 200);
    const auto b = event("b", 400, 500);
    const auto c = event("c", 700, 800);
    show_selected({a});
    const Rect box_b = canvas.box_of("b");
    const Rect box_c = canvas.box_of("c");

    // The band runs from 5 pixels outside one box to 5 pixels outside the other, so it encloses
    // both. "a" lies beyond it and stays selected from before, which shows that the band adds and
    // does not replace.
    press(Cursor(box_b.x - 5, box_b.y - 5), ctrl_shift);
    EXPECT_EQ(statuses.back(), "Select events");
    move_to(box_c.right() + 5, box_c.bottom() + 5);
    EXPECT_TRUE(canvas.band.has_value());
    states.left_mouse_up();

    EXPECT_TRUE(canvas.IsEventSelected(*a));
    EXPECT_TRUE(canvas.IsEventSelected(*b));
    EXPECT_TRUE(canvas.IsEventSelected(*c));
    EXPECT_FALSE(canvas.band.has_value());
    expect_everything_released();
}

TEST_F(DragTest, EveryDragStateLetsGoOfEverythingWhenCancelled) {
    const auto a = event("a", 100, 200);
    struct Case {
        const char* name;
        Keyboard keyboard;
    };
    for (const Case row : {Case{"scroll", plain}, Case{"zoom", shift}, Case{"create", ctrl},
                           Case{"rubber band", ctrl_shift}}) {
        SCOPED_TRACE(row.name);
        show_selected({});
        const TimePeriod shown = canvas.GetTimePeriod();
        press(Cursor(500, 100), row.keyboard);
        ASSERT_TRUE(states.dragging());
        // x 995 lies in the scroll zone, and the y differs from the press, so a drag that uses the
        // timer or the vertical position has something to undo.
        move_to(995, 140);
        states.cancel();
        expect_everything_released();
        EXPECT_EQ(canvas.shaded, std::nullopt);
        EXPECT_FALSE(canvas.band.has_value());
        EXPECT_TRUE(host.created.empty());
        states.left_mouse_up();
        // Checked for the zoom alone: a scroll drag has already moved the view with its motions,
        // before the cancel.
        if (row.keyboard.shift && !row.keyboard.ctrl) {
            EXPECT_EQ(canvas.GetTimePeriod(), shown) << "a cancelled zoom zooms nowhere";
        }
    }
    EXPECT_EQ(writes, 0);
}

}  // namespace
}  // namespace chronark
