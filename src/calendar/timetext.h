#pragma once

#include "general/bigint.h"

#include <string>
#include <string_view>

namespace chronark {

// The six numbers of a time text "year-month-day hour:minute:second" in a calendar's own
// year, month and day. The fields are not checked against each other here: the calendar
// decides which dates exist and the time value which seconds of the day.
struct TimeTextFields {
    BigInt year;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const TimeTextFields&, const TimeTextFields&) = default;
};

// "%d-%02d-%02d %02d:%02d:%02d": the year unpadded (negative before year 1), the other
// fields with at least two digits. Independent of the process locale.
std::string format_time_text(const TimeTextFields& fields);
// The same text appended, without a string of its own for a year of up to 18 digits.
void append_time_text(const TimeTextFields& fields, std::string& text);

// Reads a time text with a bounded scanner. The whole text must be an optional minus and
// digits, "-", digits, "-", digits, one blank, digits, ":", digits, ":", digits; otherwise
// ValueError "Time not on correct format = '<text>'". A number too long to be a field of
// any date (beyond the scanner's bound) gives ValueError "Invalid time, time string =
// '<text>'", the same text as a date that does not exist.
TimeTextFields parse_time_text(std::string_view text);

// The text of the error for a well-formed time text that names no time.
std::string invalid_time_text_message(std::string_view text);

}  // namespace chronark
