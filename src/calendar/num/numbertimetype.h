#pragma once

#include "calendar/number.h"
#include "calendar/timetype.h"
#include "calendar/timevalue.h"

#include <memory>

namespace chronark {

// What the numeric and decimal axes share: times that are plain numbers without bounds,
// dates or clock; powers of ten as strips; the Navigate menu Go to Zero, Go to Time,
// Backward and Forward. Each axis supplies its name, its value classes (through the three
// makers) and its length text. Stateless.
class NumberAxisTimeType : public TimeType {
  public:
    // The number's text.
    void append_time_string(const Time& time, std::string& text) const override;
    // The number of the text, whole or real; see parse_number_text.
    Time parse_time(std::string_view text) const override;
    NavigationTable get_navigation_functions() const override;
    // "%s to %s" of the two numbers ("to" untranslated), or one number for an instant.
    std::string format_period(const TimePeriod& period) const override;
    // No bounds.
    std::optional<Time> get_min_time() const override { return std::nullopt; }
    std::optional<Time> get_max_time() const override { return std::nullopt; }
    // Minor strips of the largest power of ten whose next smaller power would be 30
    // pixels wide or less, major strips ten times as large.
    StripPair choose_strip(const Metrics& metrics, WeekStart week_start) const override;
    // Length 100 centred on 0.
    TimePeriod get_default_time_period() const override;
    // 0: there is no clock.
    Time now() const override;
    std::pair<Delta, std::string> get_min_zoom_delta() const override;
    std::vector<DuplicateStep> get_duplicate_functions() const override;
    std::vector<std::string> get_duration_types() const override;
    // 1, 10, 100, 1000 or 10000; the workday length is ignored.
    std::int64_t get_duration_divisor(std::string_view label, int workday_length) const override;

    // The axis's time, delta and strip of a number.
    virtual Time time_of(const Number& number) const = 0;
    virtual Delta delta_of(const Number& number) const = 0;
    virtual std::unique_ptr<Strip> strip_of(const Number& size) const = 0;
};

}  // namespace chronark
