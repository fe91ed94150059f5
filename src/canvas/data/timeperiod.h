#pragma once

#include "calendar/number.h"
#include "calendar/timevalue.h"
#include "general/errors.h"

#include <optional>
#include <string>
#include <utility>

namespace chronark {

// Paging ran past the calendar's earliest time; the canvas shows "Can't scroll more to
// the left".
class TimeOutOfRangeLeftError : public ValueError {
  public:
    TimeOutOfRangeLeftError() : ValueError("") {}
};

// Paging ran past the calendar's latest time ("Can't scroll more to the right").
class TimeOutOfRangeRightError : public ValueError {
  public:
    TimeOutOfRangeRightError() : ValueError("") {}
};

// The span between two times of one calendar, start not after end; an instant when they
// are equal. An immutable value of two inline times (no heap), made in large numbers on
// every paint: one per strip and per visible event and era. Every operation that changes
// something returns a new period.
class TimePeriod {
  public:
    // ValueError "Start time can't be after end time. Start:%s End:%s" (translated, the
    // times' to_str filled in) when start > end; TypeError for times of two calendars.
    TimePeriod(const Time& start, const Time& end);
    // The same for times that may be absent (an entry that does not parse): ValueError
    // "Invalid start time" or "Invalid end time" first.
    static TimePeriod make(const std::optional<Time>& start, const std::optional<Time>& end);

    const Time& start_time() const { return start_; }
    const Time& end_time() const { return end_; }
    const Time& get_start_time() const { return start_; }
    const Time& get_end_time() const { return end_; }
    std::pair<Time, Time> start_and_end_time() const { return {start_, end_}; }

    friend bool operator==(const TimePeriod&, const TimePeriod&) = default;

    // "TimePeriod<%s, %s>" of the times' debug texts.
    std::string debug_text() const;

    // start + length × fraction, the product truncated toward zero.
    Time get_time_at_percent(const Number& fraction) const;

    TimePeriod set_end_time(const Time& time) const;
    TimePeriod start_to_start(const TimePeriod& other) const;
    TimePeriod start_to_end(const TimePeriod& other) const;
    TimePeriod end_to_start(const TimePeriod& other) const;
    TimePeriod end_to_end(const TimePeriod& other) const;

    // (start + start shift, end + end shift), validated like construction; a shift that
    // takes a time below its calendar's minimum fails with that time's ValueError.
    TimePeriod update(const std::optional<Time>& start, const std::optional<Time>& end,
                      const std::optional<Delta>& start_delta = std::nullopt,
                      const std::optional<Delta>& end_delta = std::nullopt) const;

    // The gap to a period that lies wholly after or before this one; nothing when they
    // overlap or touch.
    std::optional<Delta> distance_to(const TimePeriod& other) const;
    // Periods that only touch do not overlap.
    bool overlaps(const TimePeriod& other) const;
    bool outside_period(const TimePeriod& other) const;
    // Not outside: touching counts as inside.
    bool inside_period(const TimePeriod& other) const;
    bool starts_after(const Time& time) const { return start_ > time; }
    bool starts_before(const Time& time) const { return start_ < time; }
    bool ends_before(const Time& time) const { return end_ < time; }
    bool ends_after(const Time& time) const { return end_ > time; }
    bool is_period() const { return start_ != end_; }

    // start + length / 2 (floored for whole-second and whole-number deltas).
    Time mean_time() const;
    Delta duration() const { return end_ - start_; }
    Delta delta() const { return end_ - start_; }

    // count > 0 zooms in by count steps of one fifth, count < 0 out; ratio (0 to 1) is
    // the fixed point as a fraction of the length from the start. Never fails: a result
    // that cannot be built (or overflows) leaves the period unchanged.
    TimePeriod zoom(int count, double ratio = 0.5) const;
    TimePeriod move_delta(const Delta& delta) const;
    // The period shifted so that its mean time falls on the time.
    TimePeriod center(const Time& time) const;
    // The start's or the end's seconds of the day are not 0 (julian-day calendars; false
    // on the numeric and decimal axes).
    bool has_nonzero_time() const;

  private:
    Time start_;
    Time end_;
};

// The period from time − half to time + half, half = length × 0.5 truncated toward zero.
TimePeriod time_period_center(const Time& time, const Delta& length);

// The period a stored item holds; ValueError "The item has no period" when it holds none.
const TimePeriod& stored_period(const std::optional<TimePeriod>& period);

}  // namespace chronark
