#pragma once

#include "calendar/navigationhost.h"
#include "calendar/weekstart.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chronark {

class DateTimeClass;
class Delta;
class Metrics;
class Strip;
class Time;
class TimePeriod;
enum class TimeKind : std::uint8_t;

// The (major, minor) strips of the time scale for one zoom level; fresh on every call.
struct StripPair {
    std::unique_ptr<Strip> major;
    std::unique_ptr<Strip> minor;
};

// A step of the duplicate-event dialog: the period moved by `count` units, or nothing when
// a moved date does not exist or the moved period cannot be built.
using DuplicateFunction = std::function<std::optional<TimePeriod>(const TimePeriod&, std::int64_t)>;

struct DuplicateStep {
    std::string label;  // translated
    DuplicateFunction step;
};

// A date as the toolkit's calendar control takes it: month counted from 0.
struct ToolkitDate {
    int day = 0;
    int month = 0;
    int year = 0;

    friend bool operator==(const ToolkitDate&, const ToolkitDate&) = default;
};

// Whether the toolkit can represent a date; the GUI supplies it, the core knows no toolkit.
using ToolkitDateTest = std::function<bool(const ToolkitDate&)>;

// The calendar interface. A document holds exactly one time type, and everything that
// turns times into text and back, picks the time-scale strips, pages through time or
// names the units of durations goes through it. The base supplies the defaults of the
// calendars built on julian days and broken-down dates; the numeric and decimal axes
// override most of them. A time type has no state of its own except where a calendar
// adds one (a saved now); its navigation functions keep their own instance.
// The date and time pickers are not part of it: the GUI finds them by `name`.
//
// Threads: `name`, `time_string` and `parse_time`, with the date and time arithmetic they
// rest on, only read the instance and tables that are built once, so several threads may
// call them at once on one instance (the document writer turns times into text on several
// threads); nothing may change the instance (`set_saved_now`) meanwhile. Every other
// operation, above all those that translate texts or read the clock, is for one thread at
// a time.
class TimeType {
  public:
    virtual ~TimeType() = default;

    // The name stored in the document file ("gregoriantime", ...).
    virtual std::string name() const = 0;
    // A new instance of the same calendar, as a freshly made one (no saved now).
    virtual std::unique_ptr<TimeType> fresh_instance() const = 0;

    // The calendar's classes, which the defaults below build on: the broken-down
    // date-time class (DateTimeClass) and the kind of its time and delta values
    // (TimeClass, DeltaClass). Every calendar on julian days supplies both; the numeric
    // and decimal axes have none and override every default that needs them.
    virtual const DateTimeClass& date_time_class() const;
    virtual TimeKind time_kind() const;

    virtual int months_in_year() const;

    // "%d-%02d-%02d %02d:%02d:%02d" in the calendar's own year, month and day: the text
    // of times in the document file.
    std::string time_string(const Time& time) const;
    // Appends time_string's text; the writers of large files call it for every time.
    virtual void append_time_string(const Time& time, std::string& text) const;
    // The inverse of time_string. ValueError "Time not on correct format = '%s'" for a
    // text outside the pattern, "Invalid time, time string = '%s'" for one that names no
    // time of this calendar.
    virtual Time parse_time(std::string_view text) const;

    virtual int days_in_week(const Time& time) const;

    // The rows of the Navigate menu.
    virtual NavigationTable get_navigation_functions() const = 0;
    // What the navigating real-time redraw runs on every tick: the first row's function.
    virtual NavigationFunction real_time_navigation_function() const;

    // "5 Mar 2024 00:00 to 7 Mar 2024 12:30", or one label for an instant.
    virtual std::string format_period(const TimePeriod& period) const;
    // "1 year 35 days 2 hours" of the absolute length; empty for a zero delta.
    virtual std::string format_delta(const Delta& delta) const;

    // The calendar's bounds; nothing for an axis without bounds.
    virtual std::optional<Time> get_min_time() const;
    virtual std::optional<Time> get_max_time() const;
    // The bounds as dates of the toolkit's calendar control (year raised to -4712 at
    // least); when the toolkit cannot represent the date, the date of julian day 0 for a
    // negative year, else nothing.
    virtual std::optional<ToolkitDate> get_min_wx_time(const ToolkitDateTest& representable) const;
    virtual std::optional<ToolkitDate> get_max_wx_time(const ToolkitDateTest& representable) const;

    // The strips for the zoom level of one paint.
    virtual StripPair choose_strip(const Metrics& metrics, WeekStart week_start) const = 0;

    // The period shown when the document stores none: 30 days centred on now.
    virtual TimePeriod get_default_time_period() const;

    virtual bool supports_saved_now() const { return false; }
    virtual void set_saved_now(const Time& time);
    // The system clock's local wall-clock time in whole seconds, as a time of this calendar.
    virtual Time now() const;

    // The shortest displayed period and the text shown when a zoom would go below it.
    virtual std::pair<Delta, std::string> get_min_zoom_delta() const;

    virtual std::vector<DuplicateStep> get_duplicate_functions() const;

    // True makes the minor-strip day label italic.
    virtual bool is_special_day(const Time& time) const;

    // The unit labels of the events-duration dialog, translated.
    virtual std::vector<std::string> get_duration_types() const;
    // Seconds per unit of a label of get_duration_types. ValueError for any other label
    // and for a zero divisor (a work day of 0 hours).
    virtual std::int64_t get_duration_divisor(std::string_view label, int workday_length) const;

    // Two time types are equal when they are of the same calendar.
    friend bool operator==(const TimeType& a, const TimeType& b);

    // The unit labels, each translated once at its first use.
    static const std::string& DURATION_TYPE_HOURS();
    static const std::string& DURATION_TYPE_WORKDAYS();
    static const std::string& DURATION_TYPE_DAYS();
    static const std::string& DURATION_TYPE_MINUTES();
    static const std::string& DURATION_TYPE_SECONDS();
    static const std::string& DURATION_TYPE_1();
    static const std::string& DURATION_TYPE_2();
    static const std::string& DURATION_TYPE_3();
    static const std::string& DURATION_TYPE_4();
    static const std::string& DURATION_TYPE_5();
};

}  // namespace chronark
