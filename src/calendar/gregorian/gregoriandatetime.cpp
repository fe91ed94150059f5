/*
 * Supplies the rules of the Gregorian calendar to the generic date-time code. A class handle,
 * reached through calendar(), forwards conversions, names and month lengths to the functions that
 * know them, and GregorianDateTime gives this handle to its DateTime base when a value is made
 * from fields or from a time. The handle takes leap years and month lengths from the static
 * functions of GregorianDateTime, so both ways of asking give the same answer.
 */
#include "calendar/gregorian/gregoriandatetime.h"

#include "calendar/gregorian/gregorian2julian.h"
#include "calendar/gregorian/julian2gregorian.h"
#include "calendar/gregorian/monthnames.h"
#include "calendar/gregorian/weekdaynames.h"
#include "general/translation.h"

namespace chronark {
namespace {

class GregorianDateTimeClass final : public DateTimeClass {
  public:
    std::string_view name() const override { return "GregorianDateTime"; }
    TimeKind time_kind() const override { return TimeKind::gregorian; }
    int months_in_year() const override { return 12; }
    int nbr_of_days_in_month(const BigInt& year, int month) const override {
        return GregorianDateTime::nbr_of_days_in_month(year, month);
    }
    std::tuple<BigInt, int, int> julian_day_to_ymd(const BigInt& julian_day) const override {
        return julian_day_to_gregorian_ymd(julian_day);
    }
    BigInt ymd_to_julian_day(const BigInt& year, int month, int day) const override {
        // The bounded conversion: a date before the calendar's first julian day throws a
        // ValueError.
        return gregorian_ymd_to_julian_day(year, month, day);
    }
    std::string invalid_date_message(const BigInt& year, int month, int day) const override {
        return fill("Invalid gregorian date %s-%s-%s",
                    {year.to_string(), std::to_string(month), std::to_string(day)});
    }
    bool year_is_leap_year(const BigInt& year) const override {
        return GregorianDateTime::year_is_leap_year(year);
    }
    int week_number(const DateTime& date_time) const override;
    std::string abbreviated_month_name(int month) const override {
        return gregorian::abbreviated_name_of_month(month);
    }
    std::string abbreviated_weekday_name(int day_of_week) const override {
        return gregorian::abbreviated_name_of_weekday(day_of_week);
    }
};

// ISO 8601: week 1 is the week (from Monday) that holds 4 January. Computed on julian
// day numbers alone, so that the start of week 1 of the year before may lie below the
// calendar's minimum.
int GregorianDateTimeClass::week_number(const DateTime& date_time) const {
    const BigInt julian_day = date_time.julian_day();
    // Tries week 1 of the next year first, then of the same year, then of the year before; the
    // first Monday not after the day wins, so the order matters. 31 December 2024 already belongs
    // to week 1, which starts on 30 December. 1 January 2023 falls through to the year before: 363
    // days after Monday 3 January 2022, 363 / 7 gives 51, so week 52.
    for (int offset = 1; offset >= -1; --offset) {
        const BigInt fourth =
            gregorian_ymd_to_julian_day_unbounded(date_time.year() + offset, 1, 4);
        // Julian day 0 is a Monday, so the remainder is the number of days since Monday; floor_mod
        // keeps it at 0 to 6 for negative days too.
        const BigInt monday = fourth - floor_mod(fourth, 7);
        if (monday <= julian_day) {
            return static_cast<int>(floor_div(julian_day - monday, 7).to_int64()) + 1;
        }
    }
    // 4 January of the year before always lies before the day.
    return 1;
}

}  // namespace

GregorianDateTime::GregorianDateTime(const BigInt& year, int month, int day, int hour, int minute,
                                     int second)
    : DateTime(DateTime::checked(calendar(), year, month, day, hour, minute, second)) {}

const DateTimeClass& GregorianDateTime::calendar() {
    // Made at the first call and kept until the program ends, so references to it stay valid in
    // the date-times that use it.
    static const GregorianDateTimeClass instance;
    return instance;
}

GregorianDateTime GregorianDateTime::from_time(const Time& time) {
    // The private constructor just wraps the DateTime, without the field check of the public one.
    return GregorianDateTime(DateTime::from_time(calendar(), time));
}

GregorianDateTime GregorianDateTime::from_ymd(const BigInt& year, int month, int day) {
    // The time of day takes its defaults, 00:00:00.
    return GregorianDateTime(year, month, day);
}

bool GregorianDateTime::year_is_leap_year(const BigInt& year) {
    // 1900 is divisible by 4 but leaves 300 by 400 and 0 by 100, so it is no leap year; 2000
    // leaves 0 by 400 and is one.
    return floor_mod(year, 4).sign() == 0 &&
           (floor_mod(year, 400).sign() == 0 || floor_mod(year, 100).sign() != 0);
}

int GregorianDateTime::nbr_of_days_in_month(const BigInt& year, int month) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return year_is_leap_year(year) ? 29 : 28;
        default:
            // A month outside 1 to 12 also ends up here, so callers must test the month
            // themselves.
            return 31;
    }
}

bool GregorianDateTime::is_valid(const BigInt& year, int month, int day) {
    return calendar().is_valid(year, month, day);
}

// Serves to_str of every julian-day calendar, so the text is a Gregorian date whichever calendar
// the day came from. GregorianTime throws a ValueError for seconds outside 0 to 86399 or a day
// below its minimum.
std::string gregorian_to_str(const BigInt& julian_day, int seconds) {
    return GregorianDateTime::from_time(GregorianTime(julian_day, seconds)).debug_text();
}

}  // namespace chronark
