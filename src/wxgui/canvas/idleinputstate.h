#pragma once

#include "canvas/input/inputhandler.h"

namespace chronark {

class MainCanvas;
class MainCanvasFrame;

// Stand-in for the drag states until they exist: the shared state of the main canvas whose
// every change of state goes back to the idle state at once. A press on a handle that took
// the edit gate gives it back.
class IdleInputState : public InputHandlerState {
  public:
    IdleInputState(MainCanvas& canvas, MainCanvasFrame& frame) : canvas_(canvas), frame_(frame) {}

    bool ok_to_edit() override;
    void edit_ends() override;
    void display_status(const std::string& text) override;

    void change_to_no_op() override;
    void change_to_move_by_drag(std::shared_ptr<Event>, const Time&) override;
    void change_to_zoom_by_drag(const Cursor&) override { change_to_no_op(); }
    void change_to_select(const Cursor&) override { change_to_no_op(); }
    void change_to_resize_by_drag(std::shared_ptr<Event>, ResizeEdge) override;
    void change_to_scroll_by_drag(const Cursor&) override { change_to_no_op(); }
    void change_to_create_period_event_by_drag(const Cursor&) override { change_to_no_op(); }

  private:
    MainCanvas& canvas_;
    MainCanvasFrame& frame_;
};

}  // namespace chronark
