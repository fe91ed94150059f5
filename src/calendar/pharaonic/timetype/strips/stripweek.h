#pragma once

#include "calendar/generic/timetype/strips/stripweek.h"
#include "calendar/pharaonic/pharaonicdatetime.h"

namespace chronark::pharaonic {

// Strips of the ten-day weeks: from the first day of a week (day_of_week 0) when weeks
// start on Monday, else from the day before it, always ten days long (month 13's short
// week does not shorten them). Labels as for the generic week strip, of the ten days from
// the time given.
class StripWeek : public StripWeekBase {
  public:
    explicit StripWeek(WeekStart week_start)
        : StripWeekBase(PharaonicDateTime::calendar(), week_start), week_start_(week_start) {}

    // The strip that starts at the time: "Week 1 (1-10 I Akhet 2773)" with weeks from
    // Monday, else the range alone ("5 IM 2772-9 I Akhet 2773"). Taken from the time
    // itself: a strip start after month 13 need not be the start that `start` finds for it.
    std::string label(const Time& time, bool major) const override;
    // 00:00 of the week's first day; the calendar's first day when the week began before it.
    Time start(const Time& time) const override;
    Time increment(const Time& time) const override;

  private:
    WeekStart week_start_;
};

}  // namespace chronark::pharaonic
