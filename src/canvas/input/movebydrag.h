#pragma once

#include "calendar/timevalue.h"
#include "canvas/data/immutable.h"
#include "canvas/data/timeperiod.h"
#include "canvas/input/editdrag.h"

#include <memory>
#include <vector>

namespace chronark {

class Event;

// Moves the selected events, the grabbed one first and the sub-events of selected
// containers with them, by the time the pointer has travelled since the press; a grabbed
// event drawn as a period box snaps to the minor strips. Each step computes every new period
// from the periods of the press before it changes anything, and stores them all or none. A
// grabbed event that is not selected moves nothing.
class MoveByDragInputHandler : public EditDragInputHandler {
  public:
    MoveByDragInputHandler(InputHandlerState& state, DragCanvas& canvas,
                           const std::shared_ptr<Event>& event, const Time& start_drag_time);

    void mouse_moved(const Cursor& cursor, const Keyboard& keyboard) override;

  protected:
    void view_scrolled() override { move_step(); }

  private:
    struct Pair {
        Id id;
        TimePeriod press_period;
    };

    void collect_pairs(const std::shared_ptr<Event>& grabbed);
    void add_pair(const std::shared_ptr<Event>& event);
    Delta total_delta() const;
    TimePeriod snapped(const TimePeriod& period) const;
    void move_step();

    Time start_drag_time_;
    bool grabbed_is_period_ = false;
    std::vector<Pair> pairs_;
};

}  // namespace chronark
