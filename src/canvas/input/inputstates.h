#pragma once

#include "canvas/input/dragcanvas.h"
#include "canvas/input/dragclock.h"
#include "canvas/input/inputhandler.h"

#include <memory>
#include <string>

namespace chronark {

// What the input states need of the main window: the edit gate, the status line and the
// editor for a new event.
class InputHost : public EditController {
  public:
    virtual void display_status(const std::string& text) = 0;
    // Opens the "Create Event" editor for the period through the gate; the editor asks the
    // gate and gives it back itself.
    virtual void open_create_event_editor(EditController& gate, const TimePeriod& period) = 0;
};

// The input states of one canvas: the current state (the idle state at first) and the
// operations that replace it. It is the one input handler the canvas feeds with the plain
// input records, passing each on to the current state; a state replaced while it handles a
// record lives until that record is handled. The holder calls `cancel` on Escape, when the
// capture is lost and before the canvas or its document goes: a move or resize is then
// undone and nothing is written.
class InputStates : public InputHandler, public InputHandlerState {
  public:
    InputStates(DragCanvas& canvas, InputHost& host, DragClock& clock = steady_drag_clock());

    void left_mouse_down(const Cursor& cursor, const Keyboard& keyboard) override;
    void mouse_moved(const Cursor& cursor, const Keyboard& keyboard) override;
    void left_mouse_up() override;
    void dragscroll_timer_fired() override;
    void cancel() override;
    // Whether a drag state is installed.
    bool dragging() const { return dragging_; }

    bool ok_to_edit() override { return host_.ok_to_edit(); }
    void edit_ends() override { host_.edit_ends(); }
    void display_status(const std::string& text) override { host_.display_status(text); }

    void change_to_no_op() override;
    void change_to_move_by_drag(std::shared_ptr<Event> event, const Time& start_drag_time) override;
    void change_to_zoom_by_drag(const Cursor& cursor) override;
    void change_to_select(const Cursor& cursor) override;
    void change_to_resize_by_drag(std::shared_ptr<Event> event, ResizeEdge edge) override;
    void change_to_scroll_by_drag(const Cursor& cursor) override;
    void change_to_create_period_event_by_drag(const Cursor& cursor) override;

  private:
    template <typename Handle>
    void dispatch(Handle&& handle);
    void install(std::shared_ptr<InputHandler> handler, bool dragging);

    DragCanvas& canvas_;
    InputHost& host_;
    DragClock& clock_;
    std::shared_ptr<InputHandler> current_;
    bool dragging_ = false;
};

}  // namespace chronark
