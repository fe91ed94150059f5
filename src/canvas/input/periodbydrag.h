#pragma once

#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/input/dragbase.h"

#include <functional>

namespace chronark {

// Shades the period between the time under the press and the time under the pointer, both
// snapped, whichever way the drag goes; a time that cannot be formed keeps the last valid
// period. The release does the subclass's `end_action` with that period, then removes the
// shading, installs the idle state and gives back the edit gate.
class SelectPeriodByDragInputHandler : public ScrollViewInputHandler {
  public:
    SelectPeriodByDragInputHandler(InputHandlerState& state, DragCanvas& canvas,
                                   const Time& initial_time);

    void mouse_moved(const Cursor& cursor, const Keyboard& keyboard) override;
    void left_mouse_up() override;
    void cancel() override;

    TimePeriod get_current_period() const { return period_between(current_time_); }
    TimePeriod get_last_valid_period() const { return period_between(last_valid_time_); }

  protected:
    void view_scrolled() override { period_step(); }
    virtual void end_action() = 0;

  private:
    TimePeriod period_between(const Time& time) const;
    void period_step();
    void leave();

    Time initial_time_;
    Time last_valid_time_;
    Time current_time_;
};

// Opens the editor for a new event over the selected period; a click gives a point event.
class CreatePeriodEventByDragInputHandler : public SelectPeriodByDragInputHandler {
  public:
    using Editor = std::function<void(EditController& gate, const TimePeriod& period)>;

    // The editor asks the gate itself and gives it back when it closes.
    CreatePeriodEventByDragInputHandler(InputHandlerState& state, DragCanvas& canvas, Editor editor,
                                        const Time& initial_time);

  protected:
    void end_action() override;

  private:
    Editor editor_;
};

// Shows the selected period; one shorter than the calendar allows is refused with the
// navigation's message.
class ZoomByDragInputHandler : public SelectPeriodByDragInputHandler {
  public:
    ZoomByDragInputHandler(InputHandlerState& state, DragCanvas& canvas, const Time& initial_time);

  protected:
    void end_action() override;
};

}  // namespace chronark
