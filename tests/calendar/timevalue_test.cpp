#include "calendar/timevalue.h"

#include "general/errors.h"
#include "support/time_printers.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

TEST(TimeValueTest, ArithmeticKeepsTheCalendarOfTheLeftOperand) {
    const Time coptic = CopticTime(BigInt(100), 0);
    const Delta day = CopticDelta::from_days(BigInt(1));
    EXPECT_TRUE((coptic + day).holds<CopticTime>());
    EXPECT_TRUE((day + coptic).holds<CopticTime>());
    EXPECT_TRUE((coptic - coptic).holds<CopticDelta>());
    EXPECT_TRUE((day * Number(2)).holds<CopticDelta>());
    EXPECT_EQ((coptic + day).julian_day(), BigInt(101));
}

TEST(TimeValueTest, MixingCalendarsIsATypeError) {
    const Time gregorian = GregorianTime(BigInt(0), 0);
    const Time coptic = CopticTime(BigInt(0), 0);
    EXPECT_THROW((void)(gregorian + Delta(NumDelta(Number(1)))), TypeError);
    EXPECT_THROW((void)(gregorian + Delta(CopticDelta(BigInt(1)))), TypeError);
    EXPECT_THROW((void)(gregorian - coptic), TypeError);
    EXPECT_THROW((void)(gregorian < coptic), TypeError);
    EXPECT_THROW((void)(Delta(GregorianDelta(BigInt(1))) / Delta(CopticDelta(BigInt(1)))),
                 TypeError);
}

TEST(TimeValueTest, EqualityIsSymmetricAndNeverAcrossCalendars) {
    const Delta gregorian = GregorianDelta(BigInt(5));
    const Delta coptic = CopticDelta(BigInt(5));
    EXPECT_FALSE(gregorian == coptic);
    EXPECT_FALSE(coptic == gregorian);
    EXPECT_TRUE(gregorian != coptic);
    EXPECT_EQ(gregorian, Delta(GregorianDelta(BigInt(5))));
    EXPECT_NE(Time(GregorianTime(BigInt(0), 0)), Time(BosparanianTime(BigInt(0), 0)));
    EXPECT_EQ(Time(NumTime(Number(5))), Time(NumTime(Number(5.0))));
    EXPECT_NE(Time(NumTime(Number(5))), Time(DecTime(Number(5))));
}

TEST(TimeValueTest, DivisionByZeroIsAValueErrorOnEveryAxis) {
    for (const Delta& delta : {Delta(GregorianDelta(BigInt(5))), Delta(NumDelta(Number(5))),
                               Delta(DecDelta(Number(5.0)))}) {
        EXPECT_THROW((void)(delta / (delta * Number(0))), ValueError) << delta.debug_text();
        EXPECT_THROW((void)(delta / Number(0)), ValueError) << delta.debug_text();
    }
}

TEST(TimeValueTest, NumericAndDecimalDeltasRoundByTheirRules) {
    const Delta num7 = NumDelta(Number(7));
    const Delta dec7 = DecDelta(Number(7));
    EXPECT_EQ((num7 * Number(0.5)).debug_text(), "NumDelta<3>");
    EXPECT_EQ((-num7 * Number(0.5)).debug_text(), "NumDelta<-3>");
    EXPECT_EQ((-num7 / Number(2)).debug_text(), "NumDelta<-4>");
    EXPECT_DOUBLE_EQ(num7 / Delta(NumDelta(Number(2))), 3.5);
    EXPECT_EQ((dec7 / Number(2)).debug_text(), "DecDelta<3.5>");
    EXPECT_EQ((dec7 * Number(0.5)).debug_text(), "DecDelta<3.5>");
    EXPECT_EQ((-dec7 * Number(0.5)).debug_text(), "DecDelta<-3.5>");
    EXPECT_EQ((dec7 * Number(2)).debug_text(), "DecDelta<14>");
}

TEST(TimeValueTest, WholeNumberOverflowIsRefusedNotWrapped) {
    const Time last = NumTime(Number(std::numeric_limits<std::int64_t>::max()));
    EXPECT_THROW((void)(last + Delta(NumDelta(Number(1)))), ValueError);
    EXPECT_THROW((void)(Delta(NumDelta(Number(1e300))) * Number(1e10)), ValueError);
}

TEST(TimeValueTest, JulianDayFactoriesAndBounds) {
    EXPECT_EQ(Time::from_julian_day(TimeKind::pharaonic, BigInt(5), 7),
              Time(PharaonicTime(BigInt(5), 7)));
    EXPECT_EQ(Delta::from_days(TimeKind::bosparanian, BigInt(2)),
              Delta(BosparanianDelta(BigInt(172800))));
    EXPECT_EQ(Time::min(TimeKind::coptic), Time(CopticTime(BigInt(-124), 0)));
    EXPECT_EQ(Time::max(TimeKind::gregorian), Time(GregorianTime(BigInt(5369833), 0)));
    EXPECT_THROW(Time::min(TimeKind::num), TypeError);
    EXPECT_THROW(Time::from_julian_day(TimeKind::dec, BigInt(0), 0), TypeError);
    EXPECT_THROW(Time::from_julian_day(TimeKind::pharaonic, BigInt(-48), 0), ValueError);
}

TEST(TimeValueTest, CalendarsOwnWeekdays) {
    // 1000-01-01 of the Bosparanian calendar is a Market day; Wind and Praios days are
    // its weekend.
    EXPECT_EQ(Time(BosparanianTime(BigInt(3029497), 0)).day_of_week(), 2);
    EXPECT_TRUE(Time(BosparanianTime(BigInt(3029495), 0)).is_weekend_day());
    EXPECT_FALSE(Time(BosparanianTime(BigInt(3029501), 0)).is_weekend_day());
    // Pharaonic: -47 is day 1 of month 1, so -39 is day 9 (weekend); day 1 of month 13
    // is day 360 of the year.
    EXPECT_EQ(Time(PharaonicTime(BigInt(-47), 0)).day_of_week(), 0);
    EXPECT_TRUE(Time(PharaonicTime(BigInt(-39), 0)).is_weekend_day());
    EXPECT_EQ(Time(PharaonicTime(BigInt(-47 + 364), 0)).day_of_week(), 4);
    EXPECT_FALSE(Time(PharaonicTime(BigInt(-47 + 363), 0)).is_weekend_day());
    EXPECT_THROW((void)Time(NumTime(Number(1))).day_of_week(), TypeError);
}

TEST(TimeValueTest, Texts) {
    EXPECT_EQ(Time(NumTime(Number(5))).debug_text(), "NumTime<5>");
    EXPECT_EQ(Time(DecTime(Number(2.5))).to_str(), "DecTime<2.5>");
    EXPECT_EQ(Delta(DecDelta(Number(2.5))).debug_text(), "DecDelta<2.5>");
    EXPECT_EQ(Time(BosparanianTime(BigInt(0), 0)).debug_text(), "BosparanianTime(0, 0)");
}

}  // namespace
}  // namespace chronark
