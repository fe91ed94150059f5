/*
 * Tests the lookup of abbreviated month and weekday names, and of months by name, in English and
 * through a translation catalogue.
 */
#include "calendar/pharaonic/monthnames.h"
#include "calendar/pharaonic/weekdaynames.h"

#include "general/errors.h"
#include "support/error_text.h"
#include "support/fake_catalogue.h"

#include <gtest/gtest.h>

namespace chronark::pharaonic {
namespace {

TEST(PharaonicNamesTest, MonthsAndWeekdaysInEnglish) {
    EXPECT_EQ(abbreviated_name_of_month(1), "I Akhet");
    EXPECT_EQ(abbreviated_name_of_month(13), "IM");
    EXPECT_EQ(month_of_abbreviated_name("IM"), 13);
    EXPECT_EQ(month_of_abbreviated_name("IV Shemu"), 12);
    // Weekdays count from 0 but months from 1, so 9 is the tenth day, "x".
    EXPECT_EQ(abbreviated_name_of_weekday(0), "i");
    EXPECT_EQ(abbreviated_name_of_weekday(8), "ix");
    EXPECT_EQ(abbreviated_name_of_weekday(9), "x");
}

TEST(PharaonicNamesTest, LookupsGoThroughTheCatalogueWhenUsed) {
    // No call is handed the catalogue; constructing it is enough for the lookups to use it.
    const testing::FakeCatalogue catalogue({{"IM", "Epag"}, {"x", "X"}});
    EXPECT_EQ(abbreviated_name_of_month(13), "Epag");
    EXPECT_EQ(abbreviated_name_of_weekday(9), "X");
    EXPECT_EQ(month_of_abbreviated_name("Epag"), 13);
    // The reverse lookup compares translated names, so the English one no longer matches.
    testing::expect_error<ValueError>([] { month_of_abbreviated_name("IM"); },
                                      "Could not find month name \"IM\".");
}

}  // namespace
}  // namespace chronark::pharaonic
