/*
 * Passes the edit gate and status calls on to the frame and answers a change of state with a fresh
 * no-op handler on the canvas.
 */
#include "wxgui/canvas/idleinputstate.h"

#include "wxgui/canvas/maincanvas.h"

namespace chronark {

bool IdleInputState::ok_to_edit() {
    return frame_.ok_to_edit();
}

void IdleInputState::edit_ends() {
    frame_.edit_ends();
}

void IdleInputState::display_status(const std::string& text) {
    frame_.DisplayStatus(text);
}

void IdleInputState::change_to_no_op() {
    canvas_.SetInputHandler(std::make_unique<NoOpInputHandler>(*this, canvas_.input_canvas()));
}

void IdleInputState::change_to_move_by_drag(std::shared_ptr<Event>, const Time&) {
    // The gate goes back first, before SetInputHandler replaces the handler that may be calling.
    edit_ends();
    change_to_no_op();
}

void IdleInputState::change_to_resize_by_drag(std::shared_ptr<Event>, ResizeEdge) {
    edit_ends();
    change_to_no_op();
}

}  // namespace chronark
