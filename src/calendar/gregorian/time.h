#pragma once

#include "calendar/floordiv.h"
#include "calendar/number.h"
#include "calendar/time.h"
#include "general/bigint.h"
#include "general/errors.h"
#include "general/translation.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace chronark {

inline constexpr int SECONDS_IN_DAY = 86400;

// 1 January 9990, the last day navigation reaches; the same for every julian-day calendar.
// It is not enforced at construction: a time after it read from a file is kept.
inline constexpr std::int64_t MAX_JULIAN_DAY = 5369833;

// The text of the Gregorian date-time of a julian day and seconds, as "to_str" shows it.
std::string gregorian_to_str(const BigInt& julian_day, int seconds);

// A delta of whole seconds, signed, of one julian-day calendar (Self). Division rounds
// toward minus infinity and a real factor truncates toward zero; an integer factor gives
// the exact product. Dividing by zero (a number or a zero delta) is a ValueError.
template <class Self>
class BasicGregorianDelta : public ComparableValue<Self, BigInt>, public GenericDeltaMixin<Self> {
  public:
    static Self from_seconds(const BigInt& seconds) { return Self(seconds); }
    static Self from_days(const BigInt& days) { return Self(days * SECONDS_IN_DAY); }

    const BigInt& seconds() const { return this->value(); }

    // The real ratio of the two second counts.
    friend double operator/(const Self& a, const Self& b) {
        return ratio(a.seconds(), b.seconds());
    }
    friend Self operator/(const Self& delta, const Number& divisor) {
        return Self(divide_floored(delta.seconds(), divisor));
    }
    friend Self operator-(const Self& a, const Self& b) { return Self(a.seconds() - b.seconds()); }
    friend Self operator*(const Self& delta, const Number& factor) {
        return Self(multiply_truncated(delta.seconds(), factor));
    }

    // Floor semantics: a delta of -1 second has -1 days, 23 hours and 59 minutes.
    BigInt get_days() const { return floor_div(seconds(), SECONDS_IN_DAY); }
    int get_hours() const { return small(floor_mod(floor_div(seconds(), 3600), 24)); }
    int get_minutes() const { return small(floor_mod(floor_div(seconds(), 60), 60)); }

    std::string debug_text() const {
        return std::string(Self::CLASS_NAME) + "(" + seconds().to_string() + ")";
    }

  protected:
    explicit BasicGregorianDelta(const BigInt& seconds) : ComparableValue<Self, BigInt>(seconds) {}

  private:
    static int small(const BigInt& value) { return static_cast<int>(value.to_int64()); }
};

// A point of time of one julian-day calendar (Self, whose delta class is Delta): a julian
// day and the seconds since midnight of that day (0 to 86399). The julian day may not lie
// below Self::MIN_JULIAN_DAY(); there is no upper bound here.
template <class Self, class Delta>
class BasicGregorianTime : public GenericTimeMixin<Self, Delta> {
  public:
    static Self min() { return Self(Self::MIN_JULIAN_DAY(), 0); }
    static Self max() { return Self(BigInt(MAX_JULIAN_DAY), 0); }

    const BigInt& julian_day() const { return julian_day_; }
    int seconds() const { return seconds_; }

    friend bool operator==(const Self& a, const Self& b) {
        return a.seconds_ == b.seconds_ && a.julian_day_ == b.julian_day_;
    }
    friend std::strong_ordering operator<=>(const Self& a, const Self& b) {
        if (const auto order = a.julian_day_ <=> b.julian_day_; order != 0) {
            return order;
        }
        return a.seconds_ <=> b.seconds_;
    }

    friend Self operator+(const Self& time, const Delta& delta) {
        return time.shifted(BigInt(time.seconds_) + delta.seconds());
    }
    friend Self operator-(const Self& time, const Delta& delta) {
        return time.shifted(BigInt(time.seconds_) - delta.seconds());
    }
    friend Delta operator-(const Self& a, const Self& b) {
        return Delta::from_seconds((a.julian_day_ - b.julian_day_) * SECONDS_IN_DAY +
                                   BigInt(a.seconds_ - b.seconds_));
    }

    std::string debug_text() const {
        return std::string(Self::CLASS_NAME) + "(" + julian_day_.to_string() + ", " +
               std::to_string(seconds_) + ")";
    }
    // The Gregorian date-time's debug text, for every julian-day calendar.
    std::string to_str() const { return gregorian_to_str(julian_day_, seconds_); }

    // (hours, minutes, seconds) of the seconds of the day.
    std::tuple<int, int, int> get_time_of_day() const {
        return {static_cast<int>(floor_div(seconds_, 3600)),
                static_cast<int>(floor_mod(floor_div(seconds_, 60), 60)),
                static_cast<int>(floor_mod(seconds_, 60))};
    }
    // 0 = Monday to 6 = Sunday; julian day 0 is a Monday.
    int day_of_week() const { return static_cast<int>(floor_mod(julian_day_, 7).to_int64()); }
    bool is_weekend_day() const {
        const int day = static_cast<const Self&>(*this).day_of_week();
        return day == 5 || day == 6;
    }

  protected:
    BasicGregorianTime(const BigInt& julian_day, int seconds)
        : julian_day_(julian_day), seconds_(seconds) {
        if (julian_day_ < Self::MIN_JULIAN_DAY()) {
            throw ValueError(
                fill("julian_day must be >= %d", {Self::MIN_JULIAN_DAY().to_string()}));
        }
        if (seconds_ < 0 || seconds_ >= SECONDS_IN_DAY) {
            throw ValueError(fill("seconds must be >= 0 and < %d", {"86400"}));
        }
    }

  private:
    // The time at `seconds` past midnight of this day, carried into whole days.
    Self shifted(const BigInt& seconds) const {
        return Self(julian_day_ + floor_div(seconds, SECONDS_IN_DAY),
                    static_cast<int>(floor_mod(seconds, SECONDS_IN_DAY).to_int64()));
    }

    BigInt julian_day_;
    int seconds_;
};

class GregorianDelta final : public BasicGregorianDelta<GregorianDelta> {
  public:
    static constexpr std::string_view CLASS_NAME = "GregorianDelta";
    explicit GregorianDelta(const BigInt& seconds) : BasicGregorianDelta(seconds) {}
};

// The time value of the Gregorian calendar, shared in form by every julian-day calendar.
class GregorianTime final : public BasicGregorianTime<GregorianTime, GregorianDelta> {
  public:
    static constexpr std::string_view CLASS_NAME = "GregorianTime";
    // -10^48: no real lower bound, but a real value (the left end of navigation).
    static const BigInt& MIN_JULIAN_DAY();

    GregorianTime(const BigInt& julian_day, int seconds)
        : BasicGregorianTime(julian_day, seconds) {}
};

}  // namespace chronark
