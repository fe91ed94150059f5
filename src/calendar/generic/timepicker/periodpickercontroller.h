#pragma once

#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "drassel/controller.h"

#include <optional>

class wxEvent;

namespace chronark {

// What a period picker's controller needs of its view: its two time pickers and its
// "Period" and "Show time" boxes.
class PeriodPickerView {
  public:
    virtual ~PeriodPickerView() = default;
    virtual std::optional<Time> GetStartValue() const = 0;
    virtual void SetStartValue(const std::optional<Time>& time) = 0;
    virtual std::optional<Time> GetEndValue() const = 0;
    virtual void SetEndValue(const std::optional<Time>& time) = 0;
    virtual bool GetShowPeriod() const = 0;
    virtual void SetShowPeriod(bool show) = 0;
    virtual void SetShowTime(bool show) = 0;
};

// The logic of the period pickers of every calendar: a period from the start picker to
// the end picker, or an instant at the start while "Period" is clear. "Show time" follows
// whether the period has a time of day (never on the number axes, whose pickers have no
// time of day).
// Its layout names the operations on_period_checkbox_changed and
// on_show_time_checkbox_changed, which follow a box ticked or cleared by hand.
class PeriodPickerController : public drassel::ControllerBase {
  public:
    explicit PeriodPickerController(PeriodPickerView& view);

    // The period's ValueError ("Invalid start time", "Invalid end time", or the start
    // after the end) when the entries make none.
    TimePeriod get_value() const;
    void set_value(const TimePeriod& period);

  private:
    static bool checked(const wxEvent& event);

    PeriodPickerView& view_;
};

}  // namespace chronark
