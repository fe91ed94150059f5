#pragma once

#include "calendar/bosparanian/time.h"
#include "calendar/coptic/time.h"
#include "calendar/dec/time.h"
#include "calendar/gregorian/time.h"
#include "calendar/num/time.h"
#include "calendar/number.h"
#include "calendar/pharaonic/time.h"
#include "general/bigint.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

namespace chronark {

// The calendar of a time or delta value; the index of its alternative in Time and Delta.
enum class TimeKind : std::uint8_t { gregorian, coptic, pharaonic, bosparanian, num, dec };

// A delta of any calendar, held inline (no heap). Arithmetic keeps the calendar of the
// left operand; combining two calendars is a TypeError, and so is ordering them, while
// deltas of two calendars are simply unequal.
class Delta {
  public:
    using Variant = std::variant<GregorianDelta, CopticDelta, PharaonicDelta, BosparanianDelta,
                                 NumDelta, DecDelta>;

    template <class D>
    requires std::is_constructible_v<Variant, D> Delta(D delta)
        : value_(std::move(delta)) {}  // NOLINT: implicit by design

    // A delta of whole seconds (or days) of a julian-day calendar; TypeError for the
    // numeric and decimal axes.
    static Delta from_seconds(TimeKind kind, const BigInt& seconds);
    static Delta from_days(TimeKind kind, const BigInt& days);

    TimeKind kind() const { return static_cast<TimeKind>(value_.index()); }
    bool is_julian() const { return kind() < TimeKind::num; }
    const Variant& variant() const { return value_; }
    template <class D>
    bool holds() const {
        return std::holds_alternative<D>(value_);
    }
    // The delta as one calendar's class; TypeError when it is of another.
    template <class D>
    const D& as() const;

    // Whole seconds of a julian-day delta; TypeError on the numeric and decimal axes.
    const BigInt& seconds() const;
    // The number of a numeric or decimal delta; TypeError for the julian-day calendars.
    const Number& number() const;
    // Floor semantics, julian-day deltas only.
    BigInt get_days() const;
    int get_hours() const;
    int get_minutes() const;
    bool is_zero() const;

    std::string debug_text() const;

    friend Delta operator-(const Delta& a, const Delta& b);
    friend Delta operator-(const Delta& delta);
    friend Delta operator*(const Delta& delta, const Number& factor);
    friend Delta operator*(const Number& factor, const Delta& delta) { return delta * factor; }
    friend Delta operator/(const Delta& delta, const Number& divisor);
    // The real ratio; ValueError "division by zero" when b is zero.
    friend double operator/(const Delta& a, const Delta& b);

    friend bool operator==(const Delta& a, const Delta& b) { return a.value_ == b.value_; }
    friend std::weak_ordering operator<=>(const Delta& a, const Delta& b);

  private:
    Variant value_;
};

// A time of any calendar, held inline (no heap); what periods, the canvas and the
// document hold. Times of two calendars are unequal, and ordering or combining them is a
// TypeError. A time plus a delta keeps the time's calendar.
class Time {
  public:
    using Variant =
        std::variant<GregorianTime, CopticTime, PharaonicTime, BosparanianTime, NumTime, DecTime>;

    template <class T>
    requires std::is_constructible_v<Variant, T> Time(T time)
        : value_(std::move(time)) {}  // NOLINT: implicit by design

    // A time of a julian-day calendar (its TimeClass); ValueError below the calendar's
    // minimum, TypeError for the numeric and decimal axes.
    static Time from_julian_day(TimeKind kind, const BigInt& julian_day, int seconds);
    // (MIN_JULIAN_DAY, 0) and (MAX_JULIAN_DAY, 0) of a julian-day calendar; TypeError for
    // the numeric and decimal axes, which have no bounds.
    static Time min(TimeKind kind);
    static Time max(TimeKind kind);

    TimeKind kind() const { return static_cast<TimeKind>(value_.index()); }
    bool is_julian() const { return kind() < TimeKind::num; }
    const Variant& variant() const { return value_; }
    template <class T>
    bool holds() const {
        return std::holds_alternative<T>(value_);
    }
    template <class T>
    const T& as() const;

    // Julian-day calendars only (TypeError otherwise).
    const BigInt& julian_day() const;
    int seconds() const;
    std::tuple<int, int, int> get_time_of_day() const;
    int day_of_week() const;
    bool is_weekend_day() const;

    // The number of a numeric or decimal time; TypeError for the julian-day calendars.
    const Number& number() const;

    std::string debug_text() const;
    // The text of a time in messages (the period-order message).
    std::string to_str() const;

    friend Time operator+(const Time& time, const Delta& delta);
    friend Time operator+(const Delta& delta, const Time& time) { return time + delta; }
    friend Time operator-(const Time& time, const Delta& delta);
    friend Delta operator-(const Time& a, const Time& b);

    // Two times of one julian-day calendar, the usual case, are compared inline; all others
    // through the variants.
    friend bool operator==(const Time& a, const Time& b) {
        if (const auto order = julian_order(a, b)) {
            return *order == 0;
        }
        return a.value_ == b.value_;
    }
    friend std::weak_ordering operator<=>(const Time& a, const Time& b) {
        if (const auto order = julian_order(a, b)) {
            return *order;
        }
        return order_of_variants(a, b);
    }

  private:
    // By julian day, then seconds, when both times are of one julian-day calendar.
    static std::optional<std::strong_ordering> julian_order(const Time& a, const Time& b) {
        if (a.value_.index() == b.value_.index()) {
            switch (a.kind()) {
                case TimeKind::gregorian:
                    return same_julian<GregorianTime>(a, b);
                case TimeKind::coptic:
                    return same_julian<CopticTime>(a, b);
                case TimeKind::pharaonic:
                    return same_julian<PharaonicTime>(a, b);
                case TimeKind::bosparanian:
                    return same_julian<BosparanianTime>(a, b);
                case TimeKind::num:
                case TimeKind::dec:
                    break;
            }
        }
        return std::nullopt;
    }
    template <class T>
    static std::strong_ordering same_julian(const Time& a, const Time& b) {
        return *std::get_if<T>(&a.value_) <=> *std::get_if<T>(&b.value_);
    }
    // The order of the variants: numbers for the numeric and decimal axes, and the TypeError
    // for two calendars.
    static std::weak_ordering order_of_variants(const Time& a, const Time& b);

    Variant value_;
};

// The text of the TypeError for values of two calendars.
std::string mixed_calendars_message(std::string_view left, std::string_view right);

template <class D>
const D& Delta::as() const {
    if (const D* delta = std::get_if<D>(&value_)) {
        return *delta;
    }
    throw TypeError(mixed_calendars_message(debug_text(), D::CLASS_NAME));
}

template <class T>
const T& Time::as() const {
    if (const T* time = std::get_if<T>(&value_)) {
        return *time;
    }
    throw TypeError(mixed_calendars_message(debug_text(), T::CLASS_NAME));
}

}  // namespace chronark
