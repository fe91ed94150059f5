/*
 * Supplies the Bosparanian rules to the generic DateTime code and builds its dates on top of it.
 * One stateless object answers the calendar hooks, handing conversions and names to the julian-day
 * and name functions. The public constructor and from_time both pass that object to DateTime.
 */
#include "calendar/bosparanian/bosparaniandatetime.h"

#include "calendar/bosparanian/bosparanian2julian.h"
#include "calendar/bosparanian/julian2bosparanian.h"
#include "calendar/bosparanian/monthnames.h"
#include "calendar/bosparanian/weekdaynames.h"
#include "general/translation.h"

namespace chronark {
namespace {

class BosparanianDateTimeClass final : public DateTimeClass {
  public:
    std::string_view name() const override { return "BosparanianDateTime"; }
    TimeKind time_kind() const override { return TimeKind::bosparanian; }
    int months_in_year() const override { return 13; }
    int nbr_of_days_in_month(const BigInt& year, int month) const override {
        return BosparanianDateTime::nbr_of_days_in_month(year, month);
    }
    std::tuple<BigInt, int, int> julian_day_to_ymd(const BigInt& julian_day) const override {
        return bosparanian_day_to_ymd(julian_day);
    }
    BigInt ymd_to_julian_day(const BigInt& year, int month, int day) const override {
        return ymd_to_bosparanian_day(year, month, day);
    }
    std::string invalid_date_message(const BigInt& year, int month, int day) const override {
        return fill("Invalid bosparanian date %s-%s-%s",
                    {year.to_string(), std::to_string(month), std::to_string(day)});
    }
    int week_number(const DateTime& date_time) const override;
    std::string abbreviated_month_name(int month) const override {
        return bosp_abbreviated_name_of_month(month);
    }
    std::string abbreviated_weekday_name(int day_of_week) const override {
        return bosp_abbreviated_name_of_weekday(day_of_week);
    }
    bool is_bc(const BigInt&) const override { return false; }
    std::string formatted_year(const BigInt& year) const override {
        return year.to_string() + "BF";
    }
};

// Week 1 of a year starts on the Wind day on or before day 4 of month 1.
int BosparanianDateTimeClass::week_number(const DateTime& date_time) const {
    const BigInt julian_day = date_time.julian_day();
    // The next year is tried first because the last days of a year can fall in its week 1; the
    // year before serves days ahead of their own year's week 1.
    for (int offset = 1; offset >= -1; --offset) {
        const BigInt fourth = ymd_to_bosparanian_day(date_time.year() + offset, 1, 4);
        // A Wind day is a julian day divisible by 7. In year 0 day 4 is 2664500, so week 1 starts
        // at 2664494, three days before the year. In year 1 day 4 is 2664865, itself a Wind day,
        // so day 1 (2664862) counts from year 0: 368 / 7 + 1 = week 53.
        const BigInt week_start = fourth - floor_mod(fourth, 7);
        if (week_start <= julian_day) {
            return static_cast<int>(floor_div(julian_day - week_start, 7).to_int64()) + 1;
        }
    }
    // Day 4 of month 1 of the year before always lies before the day.
    return 1;
}

}  // namespace

BosparanianDateTime::BosparanianDateTime(const BigInt& year, int month, int day, int hour,
                                         int minute, int second)
    : DateTime(DateTime::checked(calendar(), year, month, day, hour, minute, second)) {}

const DateTimeClass& BosparanianDateTime::calendar() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const BosparanianDateTimeClass instance;
    return instance;
}

BosparanianDateTime BosparanianDateTime::from_time(const Time& time) {
    return BosparanianDateTime(DateTime::from_time(calendar(), time));
}

BosparanianDateTime BosparanianDateTime::from_ymd(const BigInt& year, int month, int day) {
    return BosparanianDateTime(year, month, day);
}

int BosparanianDateTime::nbr_of_days_in_month(const BigInt&, int month) {
    // The month is not range-checked here: 0 would give 30 and 14 would give 5.
    return month < 13 ? 30 : 5;
}

std::string BosparanianDateTime::month_name() const {
    return bosp_name_of_month(month());
}

}  // namespace chronark
