#pragma once

#include "calendar/timevalue.h"
#include "canvas/input/records.h"
#include "db/utils.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace chronark {

class Event;

enum class ResizeEdge { left, right };

// What the input states ask of the canvas: hit tests, selection, balloons and times, all in
// canvas pixels of the last paint.
class InputCanvas {
  public:
    virtual ~InputCanvas() = default;

    virtual std::shared_ptr<Event> GetBalloonAt(std::int64_t x, std::int64_t y) = 0;
    virtual std::shared_ptr<Event> GetEventAt(std::int64_t x, std::int64_t y,
                                              bool prefer_container) = 0;
    // The first selected event at the point and its handle, or nothing.
    virtual std::optional<std::pair<std::shared_ptr<Event>, int>> GetEventWithHitInfoAt(
        std::int64_t x, std::int64_t y) = 0;
    virtual bool IsEventSelected(const Event& event) = 0;
    virtual void SetEventSelected(const Event& event, bool selected) = 0;
    virtual void ClearSelectedEvents() = 0;
    virtual bool EventHasStickyBalloon(const Event& event) = 0;
    virtual void SetEventStickyBalloon(const Event& event, bool sticky) = 0;
    virtual bool BalloonsVisible() = 0;
    virtual void SetHoveredEvent(std::shared_ptr<Event> event) = 0;
    virtual void Redraw() = 0;
    virtual Time GetTimeAt(std::int64_t x) = 0;
    // Whether the event ends today. A canvas that reaches the document answers for the stored
    // event: the paint clears the drawn one's mark when it starts in the future.
    virtual bool EventEndsToday(const Event& event);
};

// The services every input state shares: the edit gate, the status line and one operation
// per change of state. Installing a state replaces the current one. Its `ok_to_edit` asks
// for the edit gate (false when another edit holds it or the document is read-only).
class InputHandlerState : public EditController {
  public:
    virtual void display_status(const std::string& text) = 0;

    virtual void change_to_no_op() = 0;
    virtual void change_to_move_by_drag(std::shared_ptr<Event> event,
                                        const Time& start_drag_time) = 0;
    virtual void change_to_zoom_by_drag(const Cursor& cursor) = 0;
    virtual void change_to_select(const Cursor& cursor) = 0;
    virtual void change_to_resize_by_drag(std::shared_ptr<Event> event, ResizeEdge edge) = 0;
    virtual void change_to_scroll_by_drag(const Cursor& cursor) = 0;
    virtual void change_to_create_period_event_by_drag(const Cursor& cursor) = 0;
};

// One input state. The base ignores everything. `cancel` ends the state without finishing
// its work (Escape, a lost mouse capture, the window closing): a state gives back there
// whatever it took.
class InputHandler {
  public:
    virtual ~InputHandler() = default;

    virtual void left_mouse_down(const Cursor&, const Keyboard&) {}
    virtual void mouse_moved(const Cursor&, const Keyboard&) {}
    virtual void left_mouse_up() {}
    virtual void dragscroll_timer_fired() {}
    virtual void cancel() {}
};

// A press on an event inverts its selection; without Ctrl every other selection is cleared
// first. A press beside every event clears the selection.
void toggle_event_selection_state(InputCanvas& canvas, const Cursor& cursor,
                                  const Keyboard& keyboard);
// Pins or unpins the event's balloon; an unpinned balloon stays as the hovered one while
// balloons are shown.
void toggle_balloon_stickyness(InputCanvas& canvas, const std::shared_ptr<Event>& event);
// The resize handle of a selected, unlocked event that is no milestone, with that event.
std::optional<std::pair<std::shared_ptr<Event>, ResizeEdge>> hit_resize_handle(
    InputCanvas& canvas, const Cursor& cursor);
// Whether the cursor is on the move handle of a selected, unlocked event.
bool hit_move_handle(InputCanvas& canvas, const Cursor& cursor);

// The idle state: decides what a left press starts.
class NoOpInputHandler : public InputHandler {
  public:
    NoOpInputHandler(InputHandlerState& state, InputCanvas& canvas)
        : state_(state), canvas_(canvas) {}

    void left_mouse_down(const Cursor& cursor, const Keyboard& keyboard) override;

  private:
    void press_on_event(const std::shared_ptr<Event>& event, const Cursor& cursor,
                        const Keyboard& keyboard);
    void press_on_empty_space(const Cursor& cursor, const Keyboard& keyboard);

    InputHandlerState& state_;
    InputCanvas& canvas_;
};

}  // namespace chronark
