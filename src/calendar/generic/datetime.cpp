/*
 * Turns julian days and seconds of the day into calendar fields and back, with the calendar's
 * arithmetic left to the hooks of DateTimeClass. from_time asks julian_day_to_ymd for the date and
 * takes the time of day from the time value; to_time goes the other way through ymd_to_julian_day.
 * The date is tested in checked, which from_ymd and replace go through, while the constructor and
 * from_time store their fields untested.
 */
#include "calendar/generic/datetime.h"

#include "general/errors.h"
#include "general/translation.h"

#include <algorithm>
#include <charconv>

namespace chronark {
namespace {

std::string two_digits(int value) {
    char buffer[16];
    char* out = buffer;
    if (value >= 0 && value < 10) {
        *out++ = '0';
    }
    // to_chars writes no terminating zero, so the string is built from the two pointers.
    out = std::to_chars(out, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, out);
}

}  // namespace

const std::string& bc_text() {
    static const std::string text = tr("BC");
    return text;
}

bool DateTimeClass::year_is_leap_year(const BigInt&) const {
    return false;
}

int DateTimeClass::days_in_year(const BigInt& year) const {
    // A calendar that overrides the leap rule gets a matching year length without overriding this
    // too.
    return year_is_leap_year(year) ? 366 : 365;
}

int DateTimeClass::days_in_week(const DateTime&) const {
    return 7;
}

bool DateTimeClass::is_bc(const BigInt& year) const {
    return year <= BigInt(0);
}

std::string DateTimeClass::formatted_year(const BigInt& year) const {
    if (is_bc(year)) {
        // Untranslated, year 0 reads 1 BC and year -43 reads 44 BC.
        return fill("%d %s", {(BigInt(1) - year).to_string(), bc_text()});
    }
    return year.to_string();
}

bool DateTimeClass::is_valid(const BigInt& year, int month, int day) const {
    // The month is tested first, and the short circuit keeps nbr_of_days_in_month from being asked
    // about a month that does not exist.
    return month >= 1 && month <= months_in_year() && day >= 1 &&
           day <= nbr_of_days_in_month(year, month);
}

DateTime::DateTime(const DateTimeClass& date_time_class, const BigInt& year, int month, int day,
                   int hour, int minute, int second)
    : class_(&date_time_class),
      year_(year),
      month_(month),
      day_(day),
      hour_(hour),
      minute_(minute),
      second_(second) {}

DateTime DateTime::checked(const DateTimeClass& date_time_class, const BigInt& year, int month,
                           int day, int hour, int minute, int second) {
    // Just the date is tested; hour, minute and second pass as given.
    if (!date_time_class.is_valid(year, month, day)) {
        throw ValueError(date_time_class.invalid_date_message(year, month, day));
    }
    return DateTime(date_time_class, year, month, day, hour, minute, second);
}

DateTime DateTime::from_time(const DateTimeClass& date_time_class, const Time& time) {
    const auto [year, month, day] = date_time_class.julian_day_to_ymd(time.julian_day());
    const auto [hour, minute, second] = time.get_time_of_day();
    return DateTime(date_time_class, year, month, day, hour, minute, second);
}

DateTime DateTime::from_ymd(const DateTimeClass& date_time_class, const BigInt& year, int month,
                            int day) {
    return checked(date_time_class, year, month, day);
}

bool DateTime::is_first_day_in_year() const {
    return month_ == 1 && is_first_of_month();
}

bool DateTime::is_first_of_month() const {
    // The time of day counts too: one second past midnight on day 1 is no longer the first of the
    // month.
    return day_ == 1 && hour_ == 0 && minute_ == 0 && second_ == 0;
}

std::string DateTime::abbreviated_weekday_name() const {
    // The weekday comes from the time value, so the date goes through its julian day at second 0.
    const Time midnight = Time::from_julian_day(class_->time_kind(), julian_day(), 0);
    return class_->abbreviated_weekday_name(midnight.day_of_week());
}

bool DateTime::is_valid_time(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

Time DateTime::to_time() const {
    // Summed in 64 bits so that extreme fields cannot overflow int; 1:01:01 gives 3661. The clamp
    // below then makes the cast to int lossless.
    const std::int64_t seconds = std::int64_t{hour_} * 3600 + std::int64_t{minute_} * 60 + second_;
    // Out of range either way: the time value refuses it with its own text.
    const auto seconds_of_day =
        static_cast<int>(std::clamp<std::int64_t>(seconds, -1, SECONDS_IN_DAY));
    return Time::from_julian_day(class_->time_kind(), julian_day(), seconds_of_day);
}

BigInt DateTime::julian_day() const {
    return class_->ymd_to_julian_day(year_, month_, day_);
}

std::tuple<BigInt, int, int, int, int, int> DateTime::to_tuple() const {
    return {year_, month_, day_, hour_, minute_, second_};
}

std::tuple<BigInt, int, int> DateTime::to_date_tuple() const {
    return {year_, month_, day_};
}

std::tuple<int, int, int> DateTime::to_time_tuple() const {
    return {hour_, minute_, second_};
}

DateTime DateTime::replace(const DateTimeChanges& changes) const {
    // The new date is tested as a whole and its day is not lowered, so changing just the month of
    // a Gregorian 31 January to 2 throws.
    return checked(*class_, changes.year.value_or(year_), changes.month.value_or(month_),
                   changes.day.value_or(day_), changes.hour.value_or(hour_),
                   changes.minute.value_or(minute_), changes.second.value_or(second_));
}

std::string DateTime::debug_text() const {
    return std::string(class_->name()) + "<" + year_.to_string() + "-" + two_digits(month_) + "-" +
           two_digits(day_) + " " + two_digits(hour_) + ":" + two_digits(minute_) + ":" +
           two_digits(second_) + ">";
}

bool operator==(const DateTime& a, const DateTime& b) {
    // Calendars are compared by address, which works because each has a single static instance.
    return a.class_ == b.class_ && a.to_tuple() == b.to_tuple();
}

}  // namespace chronark
