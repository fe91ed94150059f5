/*
 * Declares the strip kind that divides time into single minutes.
 */
#pragma once

#include "calendar/generic/timetype/strips/datetimestrip.h"

namespace chronark {

// Strips of one minute: "5 Mar 2024: 14:7" (major), "7" (minor).
class StripMinuteBase : public DateTimeStrip {
  public:
    explicit StripMinuteBase(const DateTimeClass& date_time_class)
        : DateTimeStrip(date_time_class) {}

    std::string label(const Time& time, bool major) const override;
    Time start(const Time& time) const override;
    // Adds a fixed 60 seconds without rounding, so only a time on a minute boundary leads to the
    // next strip's start.
    Time increment(const Time& time) const override { return time + delta_from_seconds(60); }
};

}  // namespace chronark
