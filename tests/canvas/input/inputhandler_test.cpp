/*
 * Presses the left button on a NoOpInputHandler and checks what it asks of its surroundings. A
 * press reads a fake canvas, which looks up the x in a table. Its effects land either in that
 * canvas, as selected, pinned and hovered events, or in a fake state, which logs the requested
 * transitions and counts the calls around editing. The table test sends many presses through one
 * handler, so selection and state have to be set up again before each row. Two further tests cover
 * the Keyboard and Cursor values without handler or fakes.
 */
#include "canvas/input/inputhandler.h"

#include "canvas/canvasgeometry.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

using namespace chronark::testing;

// What lies at one x of the fake canvas: the topmost event, and the event whose handle is
// there (answered only while that event is selected, as the canvas does).
struct Spot {
    std::shared_ptr<Event> top;
    std::shared_ptr<Event> handle_of;
    int handle = MOVE_HANDLE;
};

// Hit tests depend on x alone and ignore y, so a test picks its target with one number. An x
// missing from spots is empty space. Selection and pinning are really stored, so one press can
// change what the next one finds.
class FakeCanvas : public InputCanvas {
  public:
    std::shared_ptr<Event> GetBalloonAt(std::int64_t x, std::int64_t) override {
        return x == balloon_x ? balloon : nullptr;
    }
    std::shared_ptr<Event> GetEventAt(std::int64_t x, std::int64_t, bool) override {
        const auto found = spots.find(x);
        return found == spots.end() ? nullptr : found->second.top;
    }
    std::optional<std::pair<std::shared_ptr<Event>, int>> GetEventWithHitInfoAt(
        std::int64_t x, std::int64_t) override {
        const auto found = spots.find(x);
        // With only b selected, a press at 100 gets nothing here although the spot lists a's move
        // handle. It then counts as an ordinary press on a, which selects a and leaves the edit
        // gate alone.
        if (found == spots.end() || !found->second.handle_of ||
            !IsEventSelected(*found->second.handle_of)) {
            return std::nullopt;
        }
        return std::pair{found->second.handle_of, found->second.handle};
    }
    bool IsEventSelected(const Event& event) override { return selected.contains(&event); }
    void SetEventSelected(const Event& event, bool on) override {
        // The casts give both branches the type void; insert and erase return different types,
        // which the conditional operator could not combine.
        on ? (void)selected.insert(&event) : (void)selected.erase(&event);
    }
    void ClearSelectedEvents() override { selected.clear(); }
    bool EventHasStickyBalloon(const Event& event) override { return pinned.contains(&event); }
    void SetEventStickyBalloon(const Event& event, bool on) override {
        on ? (void)pinned.insert(&event) : (void)pinned.erase(&event);
    }
    bool BalloonsVisible() override { return true; }
    void SetHoveredEvent(std::shared_ptr<Event> event) override { hovered = std::move(event); }
    void Redraw() override {}
    Time GetTimeAt(std::int64_t x) override { return num(x); }
    bool EventEndsToday(const Event& event) override { return event.get_ends_today(); }

    std::map<std::int64_t, Spot> spots;
    // Events are identified by address and not owned here. The fixture's shared pointers keep them
    // alive, and two events with the same text would still count as different.
    std::set<const Event*> selected;
    std::set<const Event*> pinned;
    std::shared_ptr<Event> balloon;
    // The default matches no x pressed in these tests, so a press meets no balloon until a test
    // sets this.
    std::int64_t balloon_x = -1;
    std::shared_ptr<Event> hovered;
};

// Records every change of state and answers the edit gate as told.
class FakeState : public InputHandlerState {
  public:
    // Refusals are counted too, so a test can tell a gate that said no from one that was not
    // consulted.
    bool ok_to_edit() override {
        ++gate_asked;
        return gate_grants;
    }
    void edit_ends() override { ++edits_ended; }
    void display_status(const std::string& text) override { statuses.push_back(text); }
    void change_to_no_op() override { changes.push_back("idle"); }
    void change_to_move_by_drag(std::shared_ptr<Event> event, const Time&) override {
        changes.push_back("move " + event->get_text());
    }
    void change_to_zoom_by_drag(const Cursor&) override { changes.push_back("zoom"); }
    void change_to_select(const Cursor&) override { changes.push_back("select"); }
    void change_to_resize_by_drag(std::shared_ptr<Event> event, ResizeEdge edge) override {
        // Throwing before the push leaves changes without an entry, as when a drag fails to start
        // after the gate was granted.
        if (fail_to_install) {
            throw std::runtime_error("no room");
        }
        changes.push_back("resize " + event->get_text() +
                          (edge == ResizeEdge::left ? " left" : " right"));
    }
    void change_to_scroll_by_drag(const Cursor&) override { changes.push_back("scroll"); }
    void change_to_create_period_event_by_drag(const Cursor&) override {
        changes.push_back("create");
    }

    bool gate_grants = true;
    bool fail_to_install = false;
    int gate_asked = 0;
    int edits_ended = 0;
    std::vector<std::string> changes;
    std::vector<std::string> statuses;
};

constexpr Keyboard plain{};
constexpr Keyboard ctrl{.ctrl = true};
constexpr Keyboard shift{.shift = true};
constexpr Keyboard alt{.alt = true};
constexpr Keyboard ctrl_shift{.ctrl = true, .shift = true};

// Events a ("a" at x 100 with its move handle, 101 its left and 139 its right handle, 110
// away from its handles), b elsewhere, a locked event at 200, one ending today at 300, and
// empty space at 500. At 150 an unselected event c lies over a's right handle.
class IdleStateTest : public ::testing::Test, public SceneFixture {
  protected:
    IdleStateTest() {
        a = event("a", 10, 20);
        b = event("b", 30, 40);
        c = event("c", 50, 60);
        locked = event("locked", 70, 80);
        locked->set_locked(true);
        today = event("today", 90, 95);
        today->set_ends_today(true);
        // A spot with a null handle_of, such as 110, keeps the default MOVE_HANDLE, which has no
        // effect because the canvas reports no hit without an event.
        canvas.spots = {
            {100, {a, a, MOVE_HANDLE}},
            {101, {a, a, LEFT_RESIZE_HANDLE}},
            {139, {a, a, RIGHT_RESIZE_HANDLE}},
            {110, {a, nullptr}},
            {150, {c, a, RIGHT_RESIZE_HANDLE}},
            {200, {locked, locked, MOVE_HANDLE}},
            {201, {locked, locked, LEFT_RESIZE_HANDLE}},
            {300, {today, today, MOVE_HANDLE}},
        };
    }

    // Returning names in a set keeps comparisons independent of the address order in which the
    // canvas holds the events.
    std::set<std::string> selection() const {
        std::set<std::string> names;
        for (const Event* event : canvas.selected) {
            names.insert(event->get_text());
        }
        return names;
    }
    // Adds to the current selection; a caller that needs an exact selection has to clear it first.
    void select(const std::vector<std::shared_ptr<Event>>& events) {
        for (const auto& event : events) {
            canvas.selected.insert(event.get());
        }
    }
    void press(std::int64_t x, const Keyboard& keyboard) {
        idle.left_mouse_down(Cursor(x, 40), keyboard);
    }

    std::shared_ptr<Event> a, b, c, locked, today;
    FakeCanvas canvas;
    FakeState state;
    // Declared after state and canvas because it is constructed from them. Tests alter those two
    // objects in place, and the handler sees the change without being rebuilt.
    NoOpInputHandler idle{state, canvas};
};

TEST_F(IdleStateTest, PressesDecideSelectionAndTheNextState) {
    struct Case {
        const char* name;
        std::vector<std::string> selected_before;
        std::int64_t x;
        Keyboard keyboard;
        bool gate_grants;
        std::vector<std::string> changes;
        std::set<std::string> selected_after;
        int gate_asked;
    };
    // Plain presses on an event replace the selection, or empty it if the event was selected: {a,
    // b} becomes {}. Ctrl toggles just the pressed event: {a, b} becomes {b}. A handle of a locked
    // event or of one ending today does not reach the gate and acts like a plain press on a
    // selected event. Over empty space, starting a zoom or a create clears the selection, while
    // scroll and select keep it.
    const Case cases[] = {
        {"plain press on an unselected event", {"b"}, 110, plain, true, {}, {"a"}, 0},
        {"plain press on a selected event", {"a", "b"}, 110, plain, true, {}, {}, 0},
        {"Ctrl press on a selected event", {"a", "b"}, 110, ctrl, true, {}, {"b"}, 0},
        {"Ctrl press on an unselected event", {"b"}, 110, ctrl, true, {}, {"a", "b"}, 0},
        {"Alt press away from the handles", {"b"}, 110, alt, true, {}, {"a"}, 0},
        {"move handle", {"a"}, 100, plain, true, {"move a"}, {"a"}, 1},
        {"move handle, gate refused", {"a"}, 100, plain, false, {}, {"a"}, 1},
        {"left handle", {"a"}, 101, plain, true, {"resize a left"}, {"a"}, 1},
        {"right handle", {"a"}, 139, plain, true, {"resize a right"}, {"a"}, 1},
        {"handle of a read-only document", {"a", "b"}, 101, ctrl, false, {}, {"a", "b"}, 1},
        {"handle under another event", {"a"}, 150, plain, true, {"resize a right"}, {"a"}, 1},
        {"handle of an unselected event", {"b"}, 100, plain, true, {}, {"a"}, 0},
        {"move handle of a locked event", {"locked"}, 200, plain, true, {}, {}, 0},
        {"resize handle of a locked event", {"locked"}, 201, plain, true, {}, {}, 0},
        {"move handle of an event ending today", {"today"}, 300, plain, true, {}, {}, 0},
        {"empty space", {"a"}, 500, plain, true, {"scroll"}, {"a"}, 0},
        {"empty space with Shift", {"a"}, 500, shift, true, {"zoom"}, {}, 0},
        {"empty space with Ctrl", {"a"}, 500, ctrl, true, {"create"}, {}, 0},
        {"empty space with Ctrl and Shift", {"a"}, 500, ctrl_shift, true, {"select"}, {"a"}, 0},
        {"empty space with Alt", {"a"}, 500, alt, true, {}, {"a"}, 0},
        {"empty space with Alt and Shift",
         {"a"},
         500,
         {.shift = true, .alt = true},
         true,
         {},
         {"a"},
         0},
        {"empty space with all three", {"a"}, 500, {true, true, true}, true, {}, {"a"}, 0},
    };
    // A row that selects an event not listed here, such as c, makes at() throw.
    const std::map<std::string, std::shared_ptr<Event>> by_name = {
        {"a", a}, {"b", b}, {"locked", locked}, {"today", today}};
    for (const Case& row : cases) {
        canvas.selected.clear();
        for (const auto& name : row.selected_before) {
            select({by_name.at(name)});
        }
        // Assigning a new value resets log and counters in the object the handler already uses. It
        // also sets gate_grants back to true, so the row's own value has to be stored afterwards.
        state = FakeState();
        state.gate_grants = row.gate_grants;

        press(row.x, row.keyboard);

        EXPECT_EQ(state.changes, row.changes) << row.name;
        EXPECT_EQ(selection(), row.selected_after) << row.name;
        EXPECT_EQ(state.gate_asked, row.gate_asked) << row.name;
        // A refused gate leaves nothing to give back, and a drag that started keeps its edit open,
        // so neither kind of row ends an edit.
        EXPECT_EQ(state.edits_ended, 0) << row.name;
    }
}

TEST_F(IdleStateTest, AFailureInstallingTheDragGivesTheGateBack) {
    // Without this selection the canvas would report no handle at 101, and the press would not get
    // as far as the resize.
    select({a});
    state.fail_to_install = true;
    EXPECT_THROW(press(101, plain), std::runtime_error);
    EXPECT_EQ(state.gate_asked, 1);
    EXPECT_EQ(state.edits_ended, 1);
}

TEST_F(IdleStateTest, APinnedBalloonOverEmptySpaceIsUnpinnedAndTheScrollStarts) {
    canvas.balloon = b;
    canvas.balloon_x = 500;
    canvas.pinned.insert(b.get());
    press(500, plain);
    EXPECT_FALSE(canvas.pinned.contains(b.get()));
    EXPECT_EQ(canvas.hovered, b);
    EXPECT_EQ(state.changes, std::vector<std::string>{"scroll"});

    // The same press toggles: the balloon was unpinned by the first one, so this one pins it
    // again.
    press(500, plain);
    EXPECT_TRUE(canvas.pinned.contains(b.get()));
}

TEST(InputRecordsTest, KeyboardCombinations) {
    // Each key adds its own bit: Alt 1, Shift 2 and Ctrl 4, which gives 7 for all three.
    EXPECT_EQ((Keyboard{true, true, true}.keys_combination()), 7);
    EXPECT_EQ(shift.keys_combination(), 2);
    EXPECT_EQ(ctrl.keys_combination(), 4);
    EXPECT_EQ(alt.keys_combination(), 1);
    EXPECT_EQ(plain.keys_combination(), 0);
}

TEST(InputRecordsTest, CursorRectangleAndMovedFlag) {
    Cursor cursor(10, 20);
    EXPECT_FALSE(cursor.has_moved());
    cursor.move(4, 30);
    EXPECT_TRUE(cursor.has_moved());
    // The rectangle runs from the smaller coordinates whichever way the cursor went: from (10, 20)
    // to (4, 30) the corner is (4, 20), the width 10 - 4 = 6 and the height 30 - 20 = 10.
    EXPECT_EQ(cursor.rect(), Rect(4, 20, 6, 10));
    EXPECT_EQ(cursor.debug_text(), "Cursor from (10, 20) at 4, 30");
    // The flag describes the latest move only, so moving to the current position clears it.
    cursor.move(4, 30);
    EXPECT_FALSE(cursor.has_moved());
    cursor.move(5, 30);
    // Clears the flag but keeps the position reached.
    cursor.reset_move();
    EXPECT_FALSE(cursor.has_moved());
    EXPECT_EQ(cursor.pos(), (Cursor::Position{5, 30}));
}

}  // namespace
}  // namespace chronark
