#pragma once

#include "canvas/data/immutable.h"
#include "canvas/input/editdrag.h"

#include <memory>
#include <optional>

namespace chronark {

class Event;

// Moves one edge of the event to the snapped time under the pointer; an edge dragged past
// the other end stops there, so that the period never turns round. A locked event stays.
class ResizeByDragInputHandler : public EditDragInputHandler {
  public:
    ResizeByDragInputHandler(InputHandlerState& state, DragCanvas& canvas,
                             const std::shared_ptr<Event>& event, ResizeEdge edge);

    void mouse_moved(const Cursor& cursor, const Keyboard& keyboard) override;

  protected:
    void view_scrolled() override { resize_step(); }

  private:
    void resize_step();

    std::optional<Id> id_;
    ResizeEdge edge_;
};

}  // namespace chronark
