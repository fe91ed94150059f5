#include "calendar/coptic/copticdatetime.h"

#include "calendar/coptic/coptic2julian.h"
#include "calendar/coptic/julian2coptic.h"
#include "calendar/coptic/monthnames.h"
#include "calendar/coptic/weekdaynames.h"
#include "general/translation.h"

namespace chronark {
namespace {

class CopticDateTimeClass final : public DateTimeClass {
  public:
    std::string_view name() const override { return "CopticDateTime"; }
    TimeKind time_kind() const override { return TimeKind::coptic; }
    int months_in_year() const override { return 13; }
    int nbr_of_days_in_month(const BigInt& year, int month) const override {
        return CopticDateTime::nbr_of_days_in_month(year, month);
    }
    std::tuple<BigInt, int, int> julian_day_to_ymd(const BigInt& julian_day) const override {
        return julian_day_to_coptic_ymd(julian_day);
    }
    BigInt ymd_to_julian_day(const BigInt& year, int month, int day) const override {
        return coptic_ymd_to_julian_day(year, month, day);
    }
    std::string invalid_date_message(const BigInt& year, int month, int day) const override {
        return fill("Invalid coptic date %s-%s-%s",
                    {year.to_string(), std::to_string(month), std::to_string(day)});
    }
    bool year_is_leap_year(const BigInt& year) const override {
        return CopticDateTime::year_is_leap_year(year);
    }
    int week_number(const DateTime& date_time) const override;
    std::string abbreviated_month_name(int month) const override {
        return coptic::abbreviated_name_of_month(month);
    }
    std::string abbreviated_weekday_name(int day_of_week) const override {
        return coptic::abbreviated_name_of_weekday(day_of_week);
    }
};

// Week 1 of a year starts on the day of week 0 (julian day mod 7) on or before day 4 of
// month 1. Computed on julian day numbers alone: for the earliest year, -4996, that start
// lies two days before the calendar's first day, which no time value can hold.
int CopticDateTimeClass::week_number(const DateTime& date_time) const {
    const BigInt julian_day = date_time.julian_day();
    for (int offset = 1; offset >= -1; --offset) {
        // Day 4 of month 1, the closed form of the conversion without its bound.
        const BigInt fourth = floor_div(1461 * (date_time.year() + offset + 4996), 4) - 121;
        const BigInt week_start = fourth - floor_mod(fourth, 7);
        if (week_start <= julian_day) {
            return static_cast<int>(floor_div(julian_day - week_start, 7).to_int64()) + 1;
        }
    }
    // Day 4 of month 1 of the year before always lies before the day.
    return 1;
}

}  // namespace

CopticDateTime::CopticDateTime(const BigInt& year, int month, int day, int hour, int minute,
                               int second)
    : DateTime(DateTime::checked(calendar(), year, month, day, hour, minute, second)) {}

const DateTimeClass& CopticDateTime::calendar() {
    static const CopticDateTimeClass instance;
    return instance;
}

CopticDateTime CopticDateTime::from_time(const Time& time) {
    return CopticDateTime(DateTime::from_time(calendar(), time));
}

CopticDateTime CopticDateTime::from_ymd(const BigInt& year, int month, int day) {
    return CopticDateTime(year, month, day);
}

bool CopticDateTime::year_is_leap_year(const BigInt& year) {
    return floor_mod(year + 1, 4).sign() == 0;
}

int CopticDateTime::nbr_of_days_in_month(const BigInt& year, int month) {
    if (month < 13) {
        return 30;
    }
    return year_is_leap_year(year) ? 6 : 5;
}

}  // namespace chronark
