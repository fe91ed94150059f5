/*
 * Arithmetic on time spans that never changes a period in place. Every new period passes through
 * the constructor, whose order check throws ValueError when the start would lie after the end;
 * shifting, centring and zooming reach it through update and make. Only zoom catches that error,
 * and answers with the period it began with.
 */
#include "canvas/data/timeperiod.h"

#include "general/translation.h"

namespace chronark {
namespace {

const Time& present_or_throw(const std::optional<Time>& time, const char* message) {
    if (!time) {
        throw ValueError(tr(message));
    }
    return *time;
}

// The checked (start, end): the ordering throws TypeError for two calendars.
const Time& ordered_start(const Time& start, const Time& end) {
    if (start > end) {
        throw ValueError(fill(tr("Start time can't be after end time. Start:%s End:%s"),
                              {start.to_str(), end.to_str()}));
    }
    return start;
}

}  // namespace

TimePeriod::TimePeriod(const Time& start, const Time& end)
    : start_(ordered_start(start, end)), end_(end) {}

TimePeriod TimePeriod::make(const std::optional<Time>& start, const std::optional<Time>& end) {
    // Checked in its own statement because the order in which call arguments are evaluated is
    // unspecified; this way a missing start is reported before a missing end.
    const Time& checked_start = present_or_throw(start, tr_noop("Invalid start time"));
    return TimePeriod(checked_start, present_or_throw(end, tr_noop("Invalid end time")));
}

std::string TimePeriod::debug_text() const {
    return fill("TimePeriod<%s, %s>", {start_.debug_text(), end_.debug_text()});
}

Time TimePeriod::get_time_at_percent(const Number& fraction) const {
    return start_ + delta() * fraction;
}

TimePeriod TimePeriod::set_end_time(const Time& time) const {
    return TimePeriod(start_, time);
}

// This and the next three join one end of each period, so they throw when the other period's end
// lies before this one's.
TimePeriod TimePeriod::start_to_start(const TimePeriod& other) const {
    return TimePeriod(start_, other.start_);
}

TimePeriod TimePeriod::start_to_end(const TimePeriod& other) const {
    return TimePeriod(start_, other.end_);
}

TimePeriod TimePeriod::end_to_start(const TimePeriod& other) const {
    return TimePeriod(end_, other.start_);
}

TimePeriod TimePeriod::end_to_end(const TimePeriod& other) const {
    return TimePeriod(end_, other.end_);
}

// Builds from the arguments alone and does not read the stored ends; a delta without its time is
// ignored, as make then refuses the absent time.
TimePeriod TimePeriod::update(const std::optional<Time>& start, const std::optional<Time>& end,
                              const std::optional<Delta>& start_delta,
                              const std::optional<Delta>& end_delta) const {
    std::optional<Time> new_start = start;
    std::optional<Time> new_end = end;
    if (new_start && start_delta) {
        new_start = *new_start + *start_delta;
    }
    if (new_end && end_delta) {
        new_end = *new_end + *end_delta;
    }
    return make(new_start, new_end);
}

std::optional<Delta> TimePeriod::distance_to(const TimePeriod& other) const {
    // Strict comparisons leave touching periods without a distance: from 0-10 to 15-20 it is 5, to
    // 10-20 nothing.
    if (other.start_ > end_) {
        return other.start_ - end_;
    }
    if (other.end_ < start_) {
        return start_ - other.end_;
    }
    return std::nullopt;
}

bool TimePeriod::overlaps(const TimePeriod& other) const {
    return other.end_ > start_ && other.start_ < end_;
}

bool TimePeriod::outside_period(const TimePeriod& other) const {
    return other.end_ < start_ || other.start_ > end_;
}

// Differs from overlaps at the edges: 0-10 and 10-20 do not overlap, yet each is inside the other.
bool TimePeriod::inside_period(const TimePeriod& other) const {
    return !outside_period(other);
}

Time TimePeriod::mean_time() const {
    return start_ + delta() / Number(2);
}

TimePeriod TimePeriod::zoom(int count, double ratio) const {
    try {
        const Delta length = delta();
        // Needed for the loop below to end: with a zero count or length both shifts would stay
        // equal for ever.
        if (count == 0 || length.is_zero()) {
            return *this;
        }
        const auto shifts = [&] {
            // For 0-100 with count 1 and ratio 0.5 the shifts are 10 and -10, giving 10-90.
            return std::pair(length * Number(count * ratio / 5),
                             length * Number(-count * (1 - ratio) / 5));
        };
        auto [start_shift, end_shift] = shifts();
        // Very short periods truncate both shifts to the same value (zero); moving the
        // fixed point makes the start shift grow until they differ.
        while (start_shift == end_shift) {
            // The untruncated shifts always differ by length × count / 5, so only truncation makes
            // them equal. With whole units, length 1 and count 1, ratio climbs to about 5, where
            // they become 1 and 0.
            ratio += 0.1;
            std::tie(start_shift, end_shift) = shifts();
        }
        return update(start_, end_, start_shift, end_shift);
    } catch (const ValueError&) {
        // Reached when zooming in too far: 0-100 with count 6 would become 60-40.
        return *this;
    }
}

TimePeriod TimePeriod::move_delta(const Delta& delta) const {
    return update(start_, end_, delta, delta);
}

TimePeriod TimePeriod::center(const Time& time) const {
    // Centring 0-10 on 20 moves both ends by 15, to 15-25, so the length is kept.
    return move_delta(time - mean_time());
}

bool TimePeriod::has_nonzero_time() const {
    return start_.is_julian() && (start_.seconds() != 0 || end_.seconds() != 0);
}

TimePeriod time_period_center(const Time& time, const Delta& length) {
    // An odd whole-number length loses one unit: 5 gives a half of 2 and a period of 4.
    const Delta half = length * Number(0.5);
    return TimePeriod(time - half, time + half);
}

// The reference points into the optional, which must outlive its use.
const TimePeriod& stored_period(const std::optional<TimePeriod>& period) {
    if (!period) {
        throw ValueError("The item has no period");
    }
    return *period;
}

}  // namespace chronark
