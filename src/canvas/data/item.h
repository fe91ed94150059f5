#pragma once

#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"

#include <optional>

namespace chronark {

// The operations on an item's period, shared by events and eras. Every operation works on
// the period that get_time_period answers, so a container's span of its sub-events counts.
class ChronarkItem {
  public:
    virtual ~ChronarkItem() = default;

    // ValueError when the item has no period yet.
    virtual TimePeriod get_time_period() const = 0;
    virtual ChronarkItem& set_time_period(const TimePeriod& period) = 0;

    Delta length() const { return get_time_period().delta(); }
    Time get_start_time() const { return get_time_period().start_time(); }
    Time get_end_time() const { return get_time_period().end_time(); }

    // Fails as TimePeriod does when the start is after the end.
    ChronarkItem& update_period(const Time& start, const Time& end) {
        return set_time_period(TimePeriod(start, end));
    }
    ChronarkItem& update_period_o(const TimePeriod& period) { return set_time_period(period); }

    TimePeriod start_to_start(const ChronarkItem& other) const {
        return get_time_period().start_to_start(other.get_time_period());
    }
    TimePeriod start_to_end(const ChronarkItem& other) const {
        return get_time_period().start_to_end(other.get_time_period());
    }
    TimePeriod end_to_end(const ChronarkItem& other) const {
        return get_time_period().end_to_end(other.get_time_period());
    }
    ChronarkItem& move_delta(const Delta& delta) {
        return set_time_period(get_time_period().move_delta(delta));
    }

    bool inside_period(const TimePeriod& period) const {
        return get_time_period().inside_period(period);
    }
    bool overlaps(const ChronarkItem& other) const {
        return get_time_period().overlaps(other.get_time_period());
    }
    std::optional<Delta> distance_to(const ChronarkItem& other) const {
        return get_time_period().distance_to(other.get_time_period());
    }
    bool is_period() const { return get_time_period().is_period(); }
    Time mean_time() const { return get_time_period().mean_time(); }
    Delta time_span() const { return get_time_period().delta(); }
};

}  // namespace chronark
