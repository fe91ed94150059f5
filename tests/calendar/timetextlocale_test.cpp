/*
 * Checks that texts of numbers, dates, lengths, strip labels and error messages do not change with
 * the locale. One function collects them, and the test uses it twice: as things stand, and under a
 * locale that writes a comma for the decimal point. Where no such locale can be made, the test is
 * skipped.
 */
#include "calendar/dec/time.h"
#include "calendar/gregorian/dateformatter.h"
#include "calendar/gregorian/timetype/durationformatter.h"
#include "calendar/gregorian/timetype/strips/strips.h"
#include "calendar/number.h"
#include "canvas/data/timeperiod.h"
#include "support/decimal_comma_locale.h"
#include "support/gregorian_dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

// Time texts of every kind: numbers, dates, lengths, strip labels, messages.
std::vector<std::string> time_texts() {
    std::vector<std::string> texts = {
        Number(2.5).to_string(),
        Number(-1.5e20).to_string(),
        Number(0.0001).to_string(),
        Number(std::int64_t{-1234567}).to_string(),
        DecDelta(Number(1234.5)).debug_text(),
        BigInt::parse("-1" + std::string(48, '0')).to_string(),
        DurationFormatter({BigInt(1234), BigInt(3661)})
            .format({&YEARS(), &DAYS(), &HOURS(), &MINUTES(), &SECONDS()}),
        gregorian::StripMinute().label(testing::gregorian(12345, 3, 5, 14, 7), true),
        gregorian::StripCentury().label(testing::gregorian(-1999, 1, 1), true),
    };
    const GregorianDateFormatter formatter;
    texts.push_back(formatter.format(BigInt(12345), 6, 7).first);
    // Parsing is covered too: the fields read are written back out, so a misread number would show
    // as a different text.
    const auto [year, month, day] = formatter.parse("12345-06-07", false);
    texts.push_back(year.to_string() + "/" + std::to_string(month) + "/" + std::to_string(day));
    try {
        // The end lies before the start, so the constructor throws and its message joins the list.
        TimePeriod(testing::gregorian(2000, 1, 2), testing::gregorian(2000, 1, 1));
    } catch (const ValueError& error) {
        texts.emplace_back(error.what());
    }
    return texts;
}

TEST(TimeTextLocaleTest, TextsAreTheSameUnderADecimalCommaLocale) {
    const std::vector<std::string> expected = time_texts();
    const auto under_comma = testing::texts_under_decimal_comma_locale(time_texts);
    if (!under_comma) {
        // GTEST_SKIP leaves the test here, so the dereference below is reached only with a result.
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    }
    EXPECT_EQ(*under_comma, expected);
}

}  // namespace
}  // namespace chronark
