#pragma once

#include "canvas/input/dragcanvas.h"
#include "canvas/input/inputhandler.h"
#include "general/methodcontainer.h"
#include "general/observer.h"
#include "wxgui/canvas/chronarkcanvas.h"
#include "wxgui/canvas/maincanvasframe.h"

#include <wx/timer.h>

#include <memory>
#include <optional>
#include <vector>

namespace chronark {

// The canvas of the main window. It turns the toolkit's mouse, wheel and key events into
// plain pointer and modifier records for the current input handler, which decides what a
// press and a drag do; it holds the mouse capture for the drags the handler starts, and a
// lost capture (a box opening mid-drag), Escape during a drag and the canvas going away
// cancel the drag. It follows the real-time redraw settings. No failure of a handler
// leaves a toolkit callback: a navigation refusal during a motion goes to the status line,
// anything else to the program's failure report.
class MainCanvas : public ChronarkCanvas {
  public:
    MainCanvas(wxWindow* parent, MainCanvasFrame& main_frame);
    ~MainCanvas() override;

    MainCanvasFrame* main_frame() override { return &main_frame_; }
    // The canvas as the input states see it.
    DragCanvas& drag_canvas();

    // The handler fed from now on; the one it replaces lives until the toolkit event being
    // handled has returned, so a handler may replace itself.
    void SetInputHandler(std::unique_ptr<InputHandler> handler);
    InputHandler& input_handler() { return *handler_; }

    void StartDragscrollTimer(int milliseconds, bool one_shot);
    void StopDragscrollTimer();
    bool DragscrollTimerRunning() const { return dragscroll_timer_.IsRunning(); }

    // Takes the mouse capture unless it is held; gives it back when held.
    void capture_mouse();
    void release_mouse();
    // Ends the drag in progress without finishing its work and gives back the capture.
    void CancelInput();

    void ToggleEventSelectionState(const Cursor& cursor, const Keyboard& keyboard);
    void ToggleBalloonStickyness(const std::shared_ptr<Event>& event);
    std::optional<ResizeEdge> HitResizeHandle(const Cursor& cursor, const Keyboard& keyboard);
    bool HitMoveHandle(const Cursor& cursor);

  private:
    class InputSide;

    template <class Function>
    void dispatch(Function&& function) noexcept;
    void on_left_down(wxMouseEvent& event);
    void on_left_up(wxMouseEvent& event);
    void on_left_double_click(wxMouseEvent& event);
    void on_motion(wxMouseEvent& event);
    void on_middle_down(wxMouseEvent& event);
    void on_wheel(wxMouseEvent& event);
    void on_capture_lost(wxMouseCaptureLostEvent& event);
    void on_key(wxKeyEvent& event);

    MainCanvasFrame& main_frame_;
    std::unique_ptr<InputSide> input_side_;
    std::unique_ptr<InputHandler> handler_;
    std::vector<std::unique_ptr<InputHandler>> retired_handlers_;
    int dispatch_depth_ = 0;
    wxTimer dragscroll_timer_;
    MethodContainer<int, void(int rotation, int x)> wheel_actions_;
    std::vector<Subscription> settings_subscriptions_;
};

// Turns a mouse event's modifiers and position into the input records.
Keyboard keyboard_of(const wxMouseEvent& event);
Cursor cursor_of(const wxMouseEvent& event);

}  // namespace chronark
