#include "calendar/dec/time.h"
#include "calendar/gregorian/dateformatter.h"
#include "calendar/gregorian/timetype/durationformatter.h"
#include "calendar/gregorian/timetype/strips/strips.h"
#include "calendar/number.h"
#include "canvas/data/timeperiod.h"
#include "support/gregorian_dates.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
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
    const auto [year, month, day] = formatter.parse("12345-06-07", false);
    texts.push_back(year.to_string() + "/" + std::to_string(month) + "/" + std::to_string(day));
    try {
        TimePeriod(testing::gregorian(2000, 1, 2), testing::gregorian(2000, 1, 1));
    } catch (const ValueError& error) {
        texts.emplace_back(error.what());
    }
    return texts;
}

TEST(TimeTextLocaleTest, TextsAreTheSameUnderADecimalCommaLocale) {
    const std::vector<std::string> expected = time_texts();

    const testing::TempDir locales;
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    setenv("LOCPATH", locales.path().c_str(), 1);
    if (std::system(command.c_str()) != 0 || !std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        unsetenv("LOCPATH");
        GTEST_SKIP() << "no locale with a decimal comma can be made here: localedef and the "
                        "de_DE locale source come with the Debian package 'locales'";
    }
    const std::string decimal_point = std::localeconv()->decimal_point;
    const std::vector<std::string> under_comma = time_texts();
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");

    ASSERT_EQ(decimal_point, ",");
    EXPECT_EQ(under_comma, expected);
}

}  // namespace
}  // namespace chronark
