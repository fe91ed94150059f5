/*
 * Tests PharaonicTimeType and its strips: reading and writing times, moving and fitting the
 * displayed period, and choosing and labelling strips. The fixture runs navigation rows by label
 * against a mock host, and asks for strips at a given width per day. Much of it turns on month 13,
 * whose single week has five days instead of ten, and on the first and last day of the calendar.
 * The strip tests at the end need no host and call the strips directly.
 */
#include "calendar/pharaonic/timetype/timetype.h"

#include "calendar/pharaonic/pharaonicdatetime.h"
#include "calendar/pharaonic/time.h"
#include "calendar/pharaonic/timetype/strips/strips.h"
#include "calendar/strip.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"
#include "general/errors.h"
#include "support/captured_navigation.h"
#include "support/error_text.h"
#include "support/mock_navigation_host.h"
#include "support/navigation_rows.h"
#include "support/time_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace chronark {
namespace {

using testing::MockNavigationHost;
using ::testing::NiceMock;
using ::testing::Return;

Time pharaonic(const BigInt& year, int month, int day) {
    return PharaonicDateTime(year, month, day).to_time();
}

TimePeriod period(const Time& start, const Time& end) {
    return TimePeriod(start, end);
}

class PharaonicTimeTypeTest : public ::testing::Test {
  protected:
    // The label is the complete menu text, with the & mnemonic and the shortcut after the tab
    // where the row has them.
    TimePeriod navigate(const std::string& label, const TimePeriod& displayed) {
        return testing::navigate_row(type, label, host, displayed);
    }

    // The strips of a view at a width of `day_width` pixels a day.
    StripPair strips_for(const TimePeriod& displayed, double day_width) const {
        const double days =
            (displayed.end_time().julian_day() - displayed.start_time().julian_day()).to_double();
        // Metrics takes a total width, so five days at 100 pixels a day become 500. The cast drops
        // a fraction of a pixel.
        return type.choose_strip(
            Metrics(static_cast<std::int64_t>(days * day_width), 600, type, displayed, 0.5),
            WeekStart::monday);
    }

    PharaonicTimeType type;
    NiceMock<MockNavigationHost> host;
};

TEST_F(PharaonicTimeTypeTest, TimeTextsAndBounds) {
    EXPECT_EQ(type.name(), "pharaonic");
    EXPECT_EQ(type.time_string(PharaonicTime(BigInt(2451545), 0)), "2748-09-13 00:00:00");
    EXPECT_EQ(type.parse_time("-3968-01-01 00:00:00"), *type.get_min_time());
    EXPECT_EQ(type.time_string(*type.get_max_time()), "10744-01-01 00:00:00");
    testing::expect_error<ValueError>([&] { type.parse_time("2772-13-06 00:00:00"); },
                                      "Invalid time, time string = '2772-13-06 00:00:00'");
}

TEST_F(PharaonicTimeTypeTest, WeeksOfTenDaysAndFiveInMonthThirteen) {
    EXPECT_EQ(type.days_in_week(pharaonic(2772, 12, 2)), 10);
    EXPECT_EQ(type.days_in_week(pharaonic(2772, 13, 2)), 5);
    // The step is the length of the week shown: five days from 13-02 pass the year end and reach
    // 1-02. In month 12 the same row moves ten days.
    EXPECT_EQ(navigate("Forward One Wee&k\tCtrl+K",
                       period(pharaonic(2772, 13, 2), pharaonic(2772, 13, 4)))
                  .start_time(),
              pharaonic(2773, 1, 2));
    EXPECT_EQ(navigate("Forward One Wee&k\tCtrl+K",
                       period(pharaonic(2772, 12, 2), pharaonic(2772, 12, 4)))
                  .start_time(),
              pharaonic(2772, 12, 12));
    // The month before month 1 is month 13 of the previous year, so this step is five days long.
    EXPECT_EQ(
        navigate("Back One &Month\tCtrl+M", period(pharaonic(2773, 1, 1), pharaonic(2773, 1, 11)))
            .start_time(),
        pharaonic(2772, 13, 1));
    EXPECT_EQ(
        navigate("Forward One Yea&r\tCtrl+R", period(pharaonic(2773, 1, 1), pharaonic(2773, 1, 11)))
            .start_time(),
        pharaonic(2774, 1, 1));
}

TEST_F(PharaonicTimeTypeTest, FitWeekTakesTheTenDayWeek) {
    const TimePeriod view(pharaonic(2773, 1, 14), pharaonic(2773, 1, 16));
    ON_CALL(host, week_starts_on_monday()).WillByDefault(Return(true));
    // Weeks start on days 1, 11 and 21, so the view around day 15 gets 11 to 21. Without the
    // Monday setting the week starts one day earlier, on day 10 here.
    EXPECT_EQ(navigate("Fit Week", view), period(pharaonic(2773, 1, 11), pharaonic(2773, 1, 21)));
    ON_CALL(host, week_starts_on_monday()).WillByDefault(Return(false));
    EXPECT_EQ(navigate("Fit Week", view), period(pharaonic(2773, 1, 10), pharaonic(2773, 1, 20)));
}

TEST_F(PharaonicTimeTypeTest, FitMillenniumStaysInsideTheCalendar) {
    // A millennium from 10000 to 11000 would pass the last time, 10744-01-01, so the period is the
    // thousand years that end there.
    EXPECT_EQ(navigate("Fit Millennium", period(pharaonic(10500, 1, 1), pharaonic(10500, 2, 1))),
              period(pharaonic(9744, 1, 1), pharaonic(10744, 1, 1)));
    // The first year is -3968, so a millennium from -4000 would begin too early. The result starts
    // at -3967.
    EXPECT_EQ(navigate("Fit Millennium", period(pharaonic(-3968, 1, 1), pharaonic(-3968, 2, 1))),
              period(pharaonic(-3967, 1, 1), pharaonic(-2967, 1, 1)));
}

TEST_F(PharaonicTimeTypeTest, AViewInsideMonthThirteenGetsMonthAndDayStrips) {
    using namespace pharaonic;
    // Five days at 100 pixels a day. The whole view lies in month 13, so months take the place of
    // weeks.
    const StripPair five_days =
        strips_for(period(pharaonic(2772, 13, 1), pharaonic(2773, 1, 1)), 100);
    // typeid of the dereferenced pointer gives the strip's dynamic type, not the declared base
    // type.
    EXPECT_EQ(typeid(*five_days.major), typeid(StripMonth));
    EXPECT_EQ(typeid(*five_days.minor), typeid(StripDay));
    const StripPair ten_days =
        strips_for(period(pharaonic(2772, 12, 1), pharaonic(2772, 12, 11)), 100);
    EXPECT_EQ(typeid(*ten_days.major), typeid(StripWeek));
    EXPECT_EQ(typeid(*ten_days.minor), typeid(StripWeekday));
    // Month 13 at both ends of a view across years is no five-day view.
    const StripPair across_years =
        strips_for(period(pharaonic(2772, 13, 1), pharaonic(2773, 13, 2)), 100);
    EXPECT_EQ(typeid(*across_years.major), typeid(StripWeek));
    // Wide enough for days, the view gets day and hour strips in month 13 too.
    const StripPair close_up =
        strips_for(period(pharaonic(2772, 13, 1), pharaonic(2772, 13, 2)), 1000);
    EXPECT_EQ(typeid(*close_up.major), typeid(StripDay));
    // The first day of the calendar has no day before it to test.
    const Time first = *type.get_min_time();
    EXPECT_NO_THROW(
        type.choose_strip(Metrics(100, 600, type, period(first, first), 0.5), WeekStart::monday));
}

TEST(PharaonicStripsTest, WeekStripsOfTenDays) {
    using namespace pharaonic;
    const Time new_year = pharaonic(2773, 1, 1);
    const StripWeek monday_weeks(WeekStart::monday);
    EXPECT_EQ(monday_weeks.start(new_year), new_year);
    EXPECT_EQ(monday_weeks.increment(new_year), pharaonic(2773, 1, 11));
    EXPECT_EQ(monday_weeks.label(new_year, true), "Week 1 (1-10 I Akhet 2773)");
    EXPECT_EQ(monday_weeks.label(new_year, false), "");
    // These weeks begin one day before the calendar's own ten-day weeks, here on 2772-13-05. The
    // next one starts on 2773-01-10, so the label stops at 9 I Akhet, and it carries no week
    // number.
    const StripWeek sunday_weeks(WeekStart::sunday);
    const Time sunday_start = sunday_weeks.start(new_year);
    EXPECT_EQ(sunday_start, pharaonic(2772, 13, 5));
    EXPECT_EQ(sunday_weeks.increment(sunday_start), pharaonic(2773, 1, 10));
    EXPECT_EQ(sunday_weeks.label(sunday_start, true), "5 IM 2772-9 I Akhet 2773");
    // The week before the first day starts on the first day.
    EXPECT_EQ(sunday_weeks.start(pharaonic(-3968, 1, 1)), pharaonic(-3968, 1, 1));
}

TEST(PharaonicStripsTest, WeekdayLabelsCountTheTenDayWeek) {
    const pharaonic::StripWeekday weekdays;
    std::vector<std::string> labels;
    // The end is exclusive: days 1 to 11 are visited, and day 11 starts again at "i".
    for (Time day = pharaonic(2772, 1, 1); day < pharaonic(2772, 1, 12);
         day = weekdays.increment(day)) {
        labels.push_back(weekdays.label(day, false));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"i 1", "ii 2", "iii 3", "iv 4", "v 5", "vi 6",
                                                "vii 7", "viii 8", "ix 9", "x 10", "i 11"}));
    labels.clear();
    // Here increment steps from the last day of month 13 to the new year, which ends the loop
    // after five labels.
    for (Time day = pharaonic(2772, 13, 1); day < pharaonic(2773, 1, 1);
         day = weekdays.increment(day)) {
        labels.push_back(weekdays.label(day, false));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"i 1", "ii 2", "iii 3", "iv 4", "v 5"}));
    EXPECT_EQ(pharaonic::StripMonth().label(pharaonic(2772, 13, 1), true), "IM 2772");
    EXPECT_EQ(pharaonic::StripYear().label(pharaonic(0, 1, 1), true), "1 BC");
}

}  // namespace
}  // namespace chronark
