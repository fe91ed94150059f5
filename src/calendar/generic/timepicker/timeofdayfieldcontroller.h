#pragma once

#include "calendar/generic/timeofday.h"
#include "wxgui/components/textpatterncontrol/controller.h"

#include <optional>
#include <string>
#include <vector>

namespace chronark {

// The logic of the time-of-day field of the date calendars, on top of its text-pattern
// controller: hours and minutes (and seconds when `use_second`) divided by the
// separators, valid when the calendar's validator accepts them, Up and Down stepping the
// group under the caret with wrap-around.
class TimeOfDayFieldController {
  public:
    static constexpr int HOUR_GROUP = 0;
    static constexpr int MINUTE_GROUP = 1;
    static constexpr int SECOND_GROUP = 2;

    // One separator without seconds, two with. Sets the pattern's separators, validator
    // and handlers at once.
    TimeOfDayFieldController(TextPatternControlController& pattern, bool use_second,
                             std::vector<std::string> separators, TimeOfDayValidator validator);
    TimeOfDayFieldController(const TimeOfDayFieldController&) = delete;
    TimeOfDayFieldController& operator=(const TimeOfDayFieldController&) = delete;

    std::optional<TimeOfDay> read_time() const;
    // ValueError "Invalid time" when the text is no valid time.
    TimeOfDay get_time() const;
    // Keeps the selection.
    void set_time(const TimeOfDay& time);

    bool use_second() const { return use_second_; }
    // "00:00" or "00:00:00" with the separators: the field's sizing sample.
    std::string sample_text() const { return sample_text(use_second_, separators_); }
    static std::string sample_text(bool use_second, std::vector<std::string> separators);

  private:
    void step(TimeOfDay (*operation)(const TimeOfDay&));

    TextPatternControlController& pattern_;
    bool use_second_;
    std::vector<std::string> separators_;
    TimeOfDayValidator validator_;
};

}  // namespace chronark
