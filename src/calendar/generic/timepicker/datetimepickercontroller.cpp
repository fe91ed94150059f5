/*
 * Turns the date and time fields of a picker into one calendar time and back, and links the date
 * field with the pop-up calendar. Reading needs both fields to parse and the calendar to accept
 * the result; writing fills the date, then the time, then reports the change. The calendar button
 * converts the field's date to the toolkit's form, which counts months from 0, and a day picked
 * there returns through the opposite conversion.
 */
#include "calendar/generic/timepicker/datetimepickercontroller.h"

#include "calendar/generic/datetime.h"
#include "calendar/gregorian/gregoriandatetime.h"
#include "general/errors.h"
#include "general/translation.h"

namespace chronark {
namespace {

constexpr int kLowestToolkitYear = -4712;
constexpr int kHighestToolkitYear = 1'000'000;

}  // namespace

std::string date_control_error_message() {
    return tr("The date control can't handle the given date");
}

// The month range is tested before the days are counted, so nbr_of_days_in_month gets only months
// 1 to 12 here.
bool toolkit_can_hold(const ToolkitDate& date) {
    return date.year >= kLowestToolkitYear && date.year <= kHighestToolkitYear && date.month >= 0 &&
           date.month < 12 && date.day >= 1 &&
           date.day <= GregorianDateTime::nbr_of_days_in_month(date.year, date.month + 1);
}

std::optional<ToolkitDate> toolkit_date_of(const DateTuple& date) {
    const auto& [year, month, day] = date;
    // Compared as BigInt, so a year too large for int is turned away before the narrowing cast
    // below.
    if (year < BigInt(kLowestToolkitYear) || year > BigInt(kHighestToolkitYear)) {
        return std::nullopt;
    }
    // March, month 3, becomes 2; a month 13 becomes 12, which the check below rejects.
    const ToolkitDate toolkit{day, month - 1, static_cast<int>(year.to_int64())};
    return toolkit_can_hold(toolkit) ? std::optional(toolkit) : std::nullopt;
}

DateTimePickerController::DateTimePickerController(DateTimePickerView& view,
                                                   const DateTimeClass& date_time_class,
                                                   std::function<Time()> now,
                                                   std::function<void()> on_change)
    : view_(view),
      date_time_class_(&date_time_class),
      now_(std::move(now)),
      on_change_(std::move(on_change)) {}

std::optional<Time> DateTimePickerController::get_value() const {
    // A hidden time field is not read at all, so text left in it cannot make the value unreadable.
    const std::optional<TimeOfDay> time =
        view_.IsTimeShown() ? view_.ReadTime() : std::optional(TimeOfDay{});
    const std::optional<DateTuple> date = view_.ReadDate();
    if (!time || !date) {
        return std::nullopt;
    }
    const auto& [year, month, day] = *date;
    try {
        return DateTime::checked(*date_time_class_, year, month, day, time->hour, time->minute,
                                 time->second)
            .to_time();
    } catch (const ValueError&) {
        return std::nullopt;
    }
}

void DateTimePickerController::set_value(const std::optional<Time>& time) {
    const DateTime date_time = DateTime::from_time(*date_time_class_, time ? *time : now_());
    view_.SetDate(date_time.to_date_tuple());
    const auto [hour, minute, second] = date_time.to_time_tuple();
    view_.SetTime({hour, minute, second});
    changed();
}

void DateTimePickerController::changed() {
    if (on_change_) {
        on_change_();
    }
}

void DateTimePickerController::date_button_on_click() {
    // An unreadable date field opens the calendar at today instead of failing.
    const DateTuple date = view_.ReadDate().value_or(view_.Today());
    const std::optional<ToolkitDate> toolkit = toolkit_date_of(date);
    if (!toolkit) {
        view_.DisplayInformationMessage("wx.DateTime limitation", date_control_error_message());
        return;
    }
    if (!view_.PopupCalendar(*toolkit)) {
        view_.DisplayInformationMessage("GUI control limitation", date_control_error_message());
    }
}

void DateTimePickerController::calendar_date_changed(const ToolkitDate& date) {
    // The toolkit's month 0 is January, so 1 is added back.
    view_.SetDate({BigInt(date.year), date.month + 1, date.day});
    changed();
}

void DateTimePickerController::calendar_day_activated() {
    view_.CloseCalendar();
    changed();
}

}  // namespace chronark
