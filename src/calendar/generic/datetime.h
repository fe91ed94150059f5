#pragma once

#include "calendar/timevalue.h"
#include "general/bigint.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace chronark {

class DateTime;

// The class handle of one calendar's broken-down date-time: its name, the hooks that tie
// it to julian days and its calendar queries. Each julian-day calendar has one static
// instance (GregorianDateTime::date_time_class() and so on); date-times, strips, time
// types and formatters refer to it, never own it.
class DateTimeClass {
  public:
    virtual ~DateTimeClass() = default;

    // The class name of debug texts, such as "GregorianDateTime".
    virtual std::string_view name() const = 0;
    // The calendar of its time values (TimeClass).
    virtual TimeKind time_kind() const = 0;
    virtual int months_in_year() const = 0;
    virtual int nbr_of_days_in_month(const BigInt& year, int month) const = 0;
    virtual std::tuple<BigInt, int, int> julian_day_to_ymd(const BigInt& julian_day) const = 0;
    virtual BigInt ymd_to_julian_day(const BigInt& year, int month, int day) const = 0;
    // The ValueError text for a date that does not exist ("Invalid gregorian date
    // %s-%s-%s" filled with year, month and day).
    virtual std::string invalid_date_message(const BigInt& year, int month, int day) const = 0;

    virtual bool year_is_leap_year(const BigInt& year) const;
    // 366 in a leap year, else 365.
    virtual int days_in_year(const BigInt& year) const;
    // 7 unless a calendar says otherwise.
    virtual int days_in_week(const DateTime& date_time) const;
    virtual int week_number(const DateTime& date_time) const = 0;
    // Translated at each call.
    virtual std::string abbreviated_month_name(int month) const = 0;
    virtual std::string abbreviated_weekday_name(int day_of_week) const = 0;
    // Years 0 and below are BC years, shown as (1 − year) and the translated "BC".
    virtual bool is_bc(const BigInt& year) const;
    virtual std::string formatted_year(const BigInt& year) const;

    // 1 ≤ month ≤ months_in_year and 1 ≤ day ≤ the month's length.
    bool is_valid(const BigInt& year, int month, int day) const;
};

// Fields to change in DateTime::replace; absent ones are kept.
struct DateTimeChanges {
    std::optional<BigInt> year = std::nullopt;
    std::optional<int> month = std::nullopt;
    std::optional<int> day = std::nullopt;
    std::optional<int> hour = std::nullopt;
    std::optional<int> minute = std::nullopt;
    std::optional<int> second = std::nullopt;
};

// The broken-down date-time of the four julian-day calendars: year (astronomical: 0 is
// 1 BC), month, day, hour, minute and second, of one calendar (its DateTimeClass). An
// immutable value; a calendar's own class (GregorianDateTime, ...) tests the date when it
// is made, while this base stores what it is given.
class DateTime {
  public:
    DateTime(const DateTimeClass& date_time_class, const BigInt& year, int month, int day,
             int hour = 0, int minute = 0, int second = 0);
    // The same after testing the date: ValueError with the calendar's invalid-date text.
    static DateTime checked(const DateTimeClass& date_time_class, const BigInt& year, int month,
                            int day, int hour = 0, int minute = 0, int second = 0);

    // The date of the time's julian day in the given calendar, and its time of day. Any
    // julian-day time serves (the Gregorian date of a Coptic time, for instance).
    static DateTime from_time(const DateTimeClass& date_time_class, const Time& time);
    static DateTime from_ymd(const DateTimeClass& date_time_class, const BigInt& year, int month,
                             int day);

    const DateTimeClass& date_time_class() const { return *class_; }
    const BigInt& year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    int hour() const { return hour_; }
    int minute() const { return minute_; }
    int second() const { return second_; }

    int months_in_year() const { return class_->months_in_year(); }
    std::string formatted_year() const { return class_->formatted_year(year_); }
    bool is_bc() const { return class_->is_bc(year_); }
    bool is_first_day_in_year() const;
    bool is_first_of_month() const;
    bool is_leap_year() const { return class_->year_is_leap_year(year_); }
    int days_in_month() const { return class_->nbr_of_days_in_month(year_, month_); }
    int days_in_year() const { return class_->days_in_year(year_); }
    int days_in_week() const { return class_->days_in_week(*this); }
    int week_number() const { return class_->week_number(*this); }
    std::string abbreviated_month_name() const { return class_->abbreviated_month_name(month_); }
    // The weekday of the date (at 00:00).
    std::string abbreviated_weekday_name() const;

    // 0 ≤ hour < 24, 0 ≤ minute < 60, 0 ≤ second < 60: the validator of time fields.
    static bool is_valid_time(int hour, int minute, int second);

    // The time of the calendar at the date and hour × 3600 + minute × 60 + second: the
    // fields are not tested one by one, only the seconds of the day (ValueError outside
    // 0 to 86399), so minute 75 reads as 1 h 15 min and hour 24 is refused.
    Time to_time() const;
    // The julian day of the date.
    BigInt julian_day() const;

    std::tuple<BigInt, int, int, int, int, int> to_tuple() const;
    std::tuple<BigInt, int, int> to_date_tuple() const;
    std::tuple<int, int, int> to_time_tuple() const;

    // A date-time of the same calendar with the given fields changed; the new date is
    // tested (ValueError with the calendar's invalid-date text).
    DateTime replace(const DateTimeChanges& changes) const;

    // The class name followed by "<%d-%02d-%02d %02d:%02d:%02d>".
    std::string debug_text() const;

    // Equal when of the same calendar with all six fields equal.
    friend bool operator==(const DateTime& a, const DateTime& b);

  private:
    const DateTimeClass* class_;
    BigInt year_;
    int month_;
    int day_;
    int hour_;
    int minute_;
    int second_;
};

// The translation of "BC", looked up once at its first use (after the catalogues are
// installed).
const std::string& bc_text();

}  // namespace chronark
