#include "calendar/coptic/coptic2julian.h"
#include "calendar/coptic/julian2coptic.h"

#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#include <tuple>

namespace chronark {
namespace {

// ICU's Coptic calendar is an independent implementation of the same calendar: its
// extended year is the astronomical year, its months count from 0.
TEST(CopticIcuOracleTest, AgreesWithIcuOverThousandsOfYears) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::createTimeZone("GMT"), icu::Locale("en@calendar=coptic"), status));
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    ASSERT_STREQ(calendar->getType(), "coptic");

    // Every day from 1 BC (year 0) of this calendar to year 3200, and every 97th day over
    // the rest of its range.
    const auto check = [&](std::int32_t julian_day) {
        calendar->clear();
        calendar->set(UCAL_JULIAN_DAY, julian_day);
        const std::int32_t year = calendar->get(UCAL_EXTENDED_YEAR, status);
        const std::int32_t month = calendar->get(UCAL_MONTH, status) + 1;
        const std::int32_t day = calendar->get(UCAL_DATE, status);
        ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        ASSERT_EQ(julian_day_to_coptic_ymd(julian_day), std::make_tuple(BigInt(year), month, day))
            << "julian day " << julian_day;
        ASSERT_EQ(coptic_ymd_to_julian_day(year, month, day), BigInt(julian_day));
    };
    const std::int32_t year_0 = 1825030 - 365;
    const std::int32_t year_3200 = 1825030 + 3200 * 1461 / 4;
    for (std::int32_t julian_day = year_0; julian_day < year_3200; ++julian_day) {
        check(julian_day);
        if (HasFatalFailure()) {
            return;
        }
    }
    for (std::int32_t julian_day = -124; julian_day <= 5369833; julian_day += 97) {
        check(julian_day);
        if (HasFatalFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace chronark
