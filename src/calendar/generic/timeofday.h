#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace chronark {

// A time of day of a time field: hour, minute and second.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// The calendar's test of a time of day (DateTime::is_valid_time for the date calendars).
using TimeOfDayValidator = std::function<bool(int hour, int minute, int second)>;

// The arrow-key steps of a time field. They wrap around within one day and never carry
// into the date: 23:59 one minute up is 00:00.
TimeOfDay increment_hour(const TimeOfDay& time);
TimeOfDay decrement_hour(const TimeOfDay& time);
TimeOfDay increment_minute(const TimeOfDay& time);
TimeOfDay decrement_minute(const TimeOfDay& time);
TimeOfDay increment_second(const TimeOfDay& time);
TimeOfDay decrement_second(const TimeOfDay& time);

// The time of the group texts of a time field: hour and minute, and the second when
// `use_second` (else 0). Each group is a whole number with an optional sign and blanks;
// nothing when a group is missing or not such a number, or the validator refuses.
std::optional<TimeOfDay> read_time_of_day(const std::vector<std::string>& groups, bool use_second,
                                          const TimeOfDayValidator& validator);

// The group texts of a time: each number with at least two digits ("09", "05").
std::vector<std::string> time_of_day_groups(const TimeOfDay& time, bool use_second);

}  // namespace chronark
