/*
 * Lays hour, minute and optional second groups over a text-pattern controller and gives them their
 * time-of-day meaning. The constructor registers a validator and step handlers that call back into
 * this object, so it has to stay in place while the pattern can use them. Reading goes from the
 * pattern's parts through the calendar's validator; stepping reads, changes and writes back the
 * whole time.
 */
#include "calendar/generic/timepicker/timeofdayfieldcontroller.h"

#include "general/errors.h"

namespace chronark {

TimeOfDayFieldController::TimeOfDayFieldController(TextPatternControlController& pattern,
                                                   bool use_second,
                                                   std::vector<std::string> separators,
                                                   TimeOfDayValidator validator)
    : pattern_(pattern),
      use_second_(use_second),
      separators_(std::move(separators)),
      validator_(std::move(validator)) {
    // Extra separators are dropped and absent ones filled with ":", so an empty list with seconds
    // gives two colons.
    separators_.resize(use_second_ ? 2 : 1, ":");
    pattern_.set_separators(separators_);
    pattern_.set_validator([this] { return read_time().has_value(); });
    pattern_.set_up_handler(HOUR_GROUP, [this] { step(increment_hour); });
    pattern_.set_down_handler(HOUR_GROUP, [this] { step(decrement_hour); });
    pattern_.set_up_handler(MINUTE_GROUP, [this] { step(increment_minute); });
    pattern_.set_down_handler(MINUTE_GROUP, [this] { step(decrement_minute); });
    pattern_.set_up_handler(SECOND_GROUP, [this] { step(increment_second); });
    pattern_.set_down_handler(SECOND_GROUP, [this] { step(decrement_second); });
}

std::optional<TimeOfDay> TimeOfDayFieldController::read_time() const {
    const auto parts = pattern_.get_parts();
    return parts ? read_time_of_day(*parts, use_second_, validator_) : std::nullopt;
}

TimeOfDay TimeOfDayFieldController::get_time() const {
    if (const std::optional<TimeOfDay> time = read_time()) {
        return *time;
    }
    throw ValueError("Invalid time");
}

void TimeOfDayFieldController::set_time(const TimeOfDay& time) {
    pattern_.set_parts(time_of_day_groups(time, use_second_));
}

std::string TimeOfDayFieldController::sample_text(bool use_second,
                                                  std::vector<std::string> separators) {
    // The same fitting as in the constructor, repeated because this static form also serves
    // callers that have no controller yet; it guarantees that the indexes used below exist.
    separators.resize(use_second ? 2 : 1, ":");
    std::string text = "00" + separators[0] + "00";
    if (use_second) {
        text += separators[1] + "00";
    }
    return text;
}

void TimeOfDayFieldController::step(TimeOfDay (*operation)(const TimeOfDay&)) {
    // An invalid text is left as typed, since there is no time to step from.
    if (const std::optional<TimeOfDay> time = read_time()) {
        set_time(operation(*time));
    }
}

}  // namespace chronark
