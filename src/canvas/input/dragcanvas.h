#pragma once

#include "calendar/navigationhost.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/rect.h"
#include "canvas/drawing/surface.h"
#include "canvas/input/inputhandler.h"

#include <memory>
#include <optional>
#include <vector>

namespace chronark {

class Event;
class MemoryDB;

// What the drag states ask of the canvas beyond the idle state's hit tests: the shown
// document, navigation, the divider, the shaded period and the rubber band, the drag-scroll
// timer (whose ticks the holder passes to `dragscroll_timer_fired`) and the mouse capture.
class DragCanvas : public InputCanvas {
  public:
    // Answers for the stored event.
    bool EventEndsToday(const Event& event) override;

    // The shown document, or null.
    virtual MemoryDB* chronark() = 0;
    virtual std::vector<std::shared_ptr<Event>> GetSelectedEvents() = 0;
    // Whether the event is drawn as a period box.
    virtual bool EventIsPeriod(const Event& event) = 0;
    // The time moved to a near minor-strip border.
    virtual Time Snap(const Time& time) = 0;
    virtual TimePeriod GetTimePeriod() = 0;
    // Applies a period step; a refusal goes to the status line and the period stays.
    virtual void NavigateWithFunction(const PeriodFunction& function) = 0;
    // Moves the view by the factor of its length; positive shows earlier times.
    virtual void Scroll(double factor) = 0;
    virtual double GetDividerPosition() = 0;
    virtual void SetDividerPosition(double percent) = 0;
    virtual Size canvas_size() = 0;
    virtual bool use_inertial_scrolling() = 0;
    virtual void UseFastDraw(bool fast) = 0;
    virtual void SetPeriodSelection(const std::optional<TimePeriod>& period) = 0;
    virtual void DrawSelectionRect(const Rect& rect) = 0;
    virtual void RemoveSelectionRect() = 0;
    // Adds every event whose box meets the rectangle to the selection.
    virtual void SelectEventsInRect(const Rect& rect) = 0;
    virtual void StartDragscrollTimer(int milliseconds, bool one_shot) = 0;
    virtual void StopDragscrollTimer() = 0;
    virtual void capture_mouse() = 0;
    // Nothing when the capture is no longer held (it was lost).
    virtual void release_mouse() = 0;
};

}  // namespace chronark
