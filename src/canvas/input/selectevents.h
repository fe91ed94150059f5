#pragma once

#include "canvas/input/dragbase.h"
#include "canvas/input/records.h"

namespace chronark {

// The rubber band: follows the pointer from the press and, at the release, removes the band,
// installs the idle state and does the subclass's `end_action` with the band's rectangle.
class SelectBase : public DragInputHandler {
  public:
    SelectBase(InputHandlerState& state, DragCanvas& canvas, const Cursor& cursor);

    void mouse_moved(const Cursor& cursor, const Keyboard& keyboard) override;
    void left_mouse_up() override;
    void cancel() override;

  protected:
    virtual void end_action(const Rect& rect) = 0;

  private:
    Cursor cursor_;
};

// Adds every event the band touches to the selection; what was selected stays selected.
class SelectEventsInputHandler : public SelectBase {
  public:
    SelectEventsInputHandler(InputHandlerState& state, DragCanvas& canvas, const Cursor& cursor);

  protected:
    void end_action(const Rect& rect) override;
};

}  // namespace chronark
