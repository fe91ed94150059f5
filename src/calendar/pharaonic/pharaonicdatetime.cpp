/*
 * Supplies the calendar-specific answers behind the generic DateTime. A file-local class
 * implements the DateTimeClass hooks by forwarding to the day conversions, the name tables and the
 * month-length rule, and calendar() hands out its one shared instance. That instance has no fields
 * of its own, so its answers depend only on the arguments.
 */
#include "calendar/pharaonic/pharaonicdatetime.h"

#include "calendar/pharaonic/julian2pharaonic.h"
#include "calendar/pharaonic/monthnames.h"
#include "calendar/pharaonic/pharaonic2julian.h"
#include "calendar/pharaonic/weekdaynames.h"
#include "general/translation.h"

namespace chronark {
namespace {

class PharaonicDateTimeClass final : public DateTimeClass {
  public:
    std::string_view name() const override { return "PharaonicDateTime"; }
    TimeKind time_kind() const override { return TimeKind::pharaonic; }
    int months_in_year() const override { return 13; }
    int nbr_of_days_in_month(const BigInt& year, int month) const override {
        return PharaonicDateTime::nbr_of_days_in_month(year, month);
    }
    std::tuple<BigInt, int, int> julian_day_to_ymd(const BigInt& julian_day) const override {
        return julian_day_to_pharaonic_ymd(julian_day);
    }
    BigInt ymd_to_julian_day(const BigInt& year, int month, int day) const override {
        return pharaonic_ymd_to_julian_day(year, month, day);
    }
    std::string invalid_date_message(const BigInt& year, int month, int day) const override {
        return fill("Invalid pharaonic date %s-%s-%s",
                    {year.to_string(), std::to_string(month), std::to_string(day)});
    }
    int days_in_week(const DateTime& date_time) const override {
        return date_time.month() == 13 ? 5 : 10;
    }
    // 0 in month 13; otherwise the day of the year divided by 10, rounded up: 1 to 36.
    int week_number(const DateTime& date_time) const override {
        if (date_time.month() == 13) {
            return 0;
        }
        // Months 1 to 12 hold exactly three weeks each, so no week crosses a month end. Adding 9
        // makes the integer division round up: day 10 of month 1 gives 19 / 10 = 1, day 11 gives
        // 20 / 10 = 2, and day 1 of month 2 gives 40 / 10 = 4.
        const int day_of_year = (date_time.month() - 1) * 30 + date_time.day();
        return (day_of_year + 9) / 10;
    }
    std::string abbreviated_month_name(int month) const override {
        return pharaonic::abbreviated_name_of_month(month);
    }
    std::string abbreviated_weekday_name(int day_of_week) const override {
        return pharaonic::abbreviated_name_of_weekday(day_of_week);
    }
};

}  // namespace

PharaonicDateTime::PharaonicDateTime(const BigInt& year, int month, int day, int hour, int minute,
                                     int second)
    : DateTime(DateTime::checked(calendar(), year, month, day, hour, minute, second)) {}

const DateTimeClass& PharaonicDateTime::calendar() {
    // Built on the first call, so callers do not depend on the order of static initialisation
    // between source files.
    static const PharaonicDateTimeClass instance;
    return instance;
}

PharaonicDateTime PharaonicDateTime::from_time(const Time& time) {
    // Uses the private constructor, which copies finished fields and does not run them through
    // DateTime::checked as the six-field one does.
    return PharaonicDateTime(DateTime::from_time(calendar(), time));
}

PharaonicDateTime PharaonicDateTime::from_ymd(const BigInt& year, int month, int day) {
    return PharaonicDateTime(year, month, day);
}

int PharaonicDateTime::nbr_of_days_in_month(const BigInt&, int month) {
    return month < 13 ? 30 : 5;
}

}  // namespace chronark
