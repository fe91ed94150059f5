/*
 * Steps, reads and writes the time of a time field. A minute or second step at the end of its
 * range sets that number to the other end and leaves the rest to the step of the next larger unit,
 * so a carry climbs from second to minute to hour and is dropped there. Reading turns group texts
 * into numbers before the validator judges them together.
 */
#include "calendar/generic/timeofday.h"

#include "utils/numbertext.h"

#include <limits>

namespace chronark {
namespace {

std::optional<int> read_group(const std::string& text) {
    const std::optional<std::int64_t> value = read_whole_number(text);
    // A value outside int counts as unreadable, because the cast below would change it: with a
    // 32-bit int, 4294967296 would turn into 0.
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::string two_digits(int value) {
    std::string text = whole_number_text(value);
    return value >= 0 && text.size() < 2 ? "0" + text : text;
}

}  // namespace

TimeOfDay increment_hour(const TimeOfDay& time) {
    return {time.hour == 23 ? 0 : time.hour + 1, time.minute, time.second};
}

TimeOfDay decrement_hour(const TimeOfDay& time) {
    return {time.hour == 0 ? 23 : time.hour - 1, time.minute, time.second};
}

TimeOfDay increment_minute(const TimeOfDay& time) {
    if (time.minute == 59) {
        return increment_hour({time.hour, 0, time.second});
    }
    return {time.hour, time.minute + 1, time.second};
}

TimeOfDay decrement_minute(const TimeOfDay& time) {
    if (time.minute == 0) {
        return decrement_hour({time.hour, 59, time.second});
    }
    return {time.hour, time.minute - 1, time.second};
}

TimeOfDay increment_second(const TimeOfDay& time) {
    if (time.second == 59) {
        // 23:59:59 becomes 23:59:00 here, 23:00:00 in increment_minute and 00:00:00 in
        // increment_hour.
        return increment_minute({time.hour, time.minute, 0});
    }
    return {time.hour, time.minute, time.second + 1};
}

TimeOfDay decrement_second(const TimeOfDay& time) {
    if (time.second == 0) {
        return decrement_minute({time.hour, time.minute, 59});
    }
    return {time.hour, time.minute, time.second - 1};
}

std::optional<TimeOfDay> read_time_of_day(const std::vector<std::string>& groups, bool use_second,
                                          const TimeOfDayValidator& validator) {
    // The exact count is settled first, since the groups are indexed below without a further
    // check.
    if (groups.size() != (use_second ? 3U : 2U)) {
        return std::nullopt;
    }
    const std::optional<int> hour = read_group(groups[0]);
    const std::optional<int> minute = read_group(groups[1]);
    const std::optional<int> second = use_second ? read_group(groups[2]) : std::optional<int>(0);
    // The validator runs last, when all three numbers are known to exist.
    if (!hour || !minute || !second || !validator(*hour, *minute, *second)) {
        return std::nullopt;
    }
    return TimeOfDay{*hour, *minute, *second};
}

std::vector<std::string> time_of_day_groups(const TimeOfDay& time, bool use_second) {
    std::vector<std::string> groups = {two_digits(time.hour), two_digits(time.minute)};
    if (use_second) {
        groups.push_back(two_digits(time.second));
    }
    return groups;
}

}  // namespace chronark
