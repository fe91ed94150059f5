#pragma once

#include "calendar/generic/datemodifier.h"
#include "calendar/generic/timeofday.h"
#include "calendar/timetype.h"
#include "calendar/timevalue.h"

#include <functional>
#include <optional>
#include <string>

namespace chronark {

class DateTimeClass;

// "The date control can't handle the given date", translated at each use.
std::string date_control_error_message();

// The toolkit date of a date, checked before it reaches the toolkit (whose date type
// asserts on a date that does not exist): month 1 to 12, a day of that Gregorian month,
// a year the toolkit's day count holds (-4712 to 1,000,000). Nothing otherwise; the
// 13-month calendars' month 13 never passes.
std::optional<ToolkitDate> toolkit_date_of(const DateTuple& date);
bool toolkit_can_hold(const ToolkitDate& date);

// What the date-time picker's controller needs of its view: its date field, its time
// field, and the calendar pop-up.
class DateTimePickerView {
  public:
    virtual ~DateTimePickerView() = default;
    virtual std::optional<DateTuple> ReadDate() const = 0;
    virtual void SetDate(const DateTuple& date) = 0;
    virtual std::optional<TimeOfDay> ReadTime() const = 0;
    virtual void SetTime(const TimeOfDay& time) = 0;
    virtual bool IsTimeShown() const = 0;
    // The toolkit clock's date.
    virtual DateTuple Today() const = 0;
    // Opens the calendar pop-up on the date; false when the toolkit refused.
    virtual bool PopupCalendar(const ToolkitDate& date) = 0;
    virtual void DisplayInformationMessage(const std::string& caption,
                                           const std::string& message) = 0;
    // Gives the focus to the time field and closes the pop-up.
    virtual void CloseCalendar() = 0;
};

// The logic of the date-time picker of the date calendars: its value, a time of the
// calendar or none, made from the date field and the time field (midnight while the
// time field is hidden); the change callback; and the calendar button.
class DateTimePickerController {
  public:
    DateTimePickerController(DateTimePickerView& view, const DateTimeClass& date_time_class,
                             std::function<Time()> now, std::function<void()> on_change);

    // Nothing when the date or the shown time does not read, or the calendar refuses them.
    std::optional<Time> get_value() const;
    // No time shows now. Calls the change callback (after the date field's own call).
    void set_value(const std::optional<Time>& time);
    void changed();

    void date_button_on_click();
    // A day picked in the pop-up (the toolkit's month counted from 0).
    void calendar_date_changed(const ToolkitDate& date);
    void calendar_day_activated();

  private:
    DateTimePickerView& view_;
    const DateTimeClass* date_time_class_;
    std::function<Time()> now_;
    std::function<void()> on_change_;
};

}  // namespace chronark
