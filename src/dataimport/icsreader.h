#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace chronark {

// A date-time or date value of an iCalendar property, with the fields as written: the
// time zone is not applied and fractions of a second are not kept.
struct IcsDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    bool has_time = false;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const IcsDateTime&, const IcsDateTime&) = default;
};

// A signed length of time in whole seconds (days of 86400 seconds, weeks of 7 days).
struct IcsDuration {
    std::int64_t seconds = 0;

    friend bool operator==(const IcsDuration&, const IcsDuration&) = default;
};

// The value of a time property; std::monostate when the property is there but holds no
// date, time or duration that could be read.
using IcsValue = std::variant<std::monostate, IcsDateTime, IcsDuration>;

// The alarm time of a to-do: an absolute date-time, or a duration relative to the start
// (or, when related_to_end, to the due time).
struct IcsTrigger {
    IcsValue value;
    bool related_to_end = false;
};

// One VEVENT or VTODO as plain values; an absent property is nothing.
struct IcsEntry {
    std::optional<std::string> summary;
    std::optional<std::string> description;
    std::optional<std::string> location;
    std::optional<IcsValue> dtstart;
    std::optional<IcsValue> dtend;
    std::optional<IcsValue> due;
    std::optional<IcsValue> duration;
    // The TRIGGER of the first VALARM inside the entry.
    std::optional<IcsTrigger> trigger;
    // The names of every CATEGORIES property, in order, as the reader splits them.
    std::vector<std::string> categories;
};

// The entries of a calendar, each kind depth first in document order.
struct IcsCalendar {
    std::vector<IcsEntry> events;
    std::vector<IcsEntry> todos;
};

// The content is no iCalendar data; the text is the reader's message.
class IcsParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads iCalendar text (RFC 5545) with its escapes resolved. A property whose value
// cannot be read counts as present without a value. Fails with IcsParseError when the
// content holds no VCALENDAR component.
IcsCalendar read_ics(const std::string& content);

}  // namespace chronark
