/*
 * Checks the Coptic month and weekday names and the way back from a month name to its number. Both
 * directions use the names as the catalogue gives them at the time of the call. A name that
 * matches no month exactly raises a ValueError that quotes it.
 */
#include "calendar/coptic/monthnames.h"
#include "calendar/coptic/weekdaynames.h"

#include "general/errors.h"
#include "support/error_text.h"
#include "support/fake_catalogue.h"

#include <gtest/gtest.h>

namespace chronark::coptic {
namespace {

TEST(CopticNamesTest, MonthsAndWeekdaysInEnglish) {
    EXPECT_EQ(abbreviated_name_of_month(1), "I Akhet");
    EXPECT_EQ(abbreviated_name_of_month(12), "IV Shemu");
    EXPECT_EQ(abbreviated_name_of_month(13), "- -");
    EXPECT_EQ(month_of_abbreviated_name("III Peret"), 7);
    EXPECT_EQ(month_of_abbreviated_name("- -"), 13);
    EXPECT_EQ(abbreviated_name_of_weekday(0), "Pes");
    EXPECT_EQ(abbreviated_name_of_weekday(1), "Psh");
    EXPECT_EQ(abbreviated_name_of_weekday(6), "Tk");
}

TEST(CopticNamesTest, LookupsGoThroughTheCatalogueWhenUsed) {
    // The catalogue is a named local so that it lives until the end of the test. A temporary would
    // be gone before the first lookup.
    const testing::FakeCatalogue catalogue({{"I Akhet", "Thout"}, {"Tk", "Kyr"}});
    EXPECT_EQ(abbreviated_name_of_month(1), "Thout");
    EXPECT_EQ(abbreviated_name_of_weekday(6), "Kyr");
    EXPECT_EQ(month_of_abbreviated_name("Thout"), 1);
    // Month 1 is now called "Thout", so its untranslated name is no longer found.
    testing::expect_error<ValueError>([] { month_of_abbreviated_name("I Akhet"); },
                                      "Could not find month name I Akhet.");
}

TEST(CopticNamesTest, ReverseLookupIsExact) {
    testing::expect_error<ValueError>([] { month_of_abbreviated_name("i akhet"); },
                                      "Could not find month name i akhet.");
    // An empty name is refused like any other unknown one, which leaves nothing between "name" and
    // the full stop.
    testing::expect_error<ValueError>([] { month_of_abbreviated_name(""); },
                                      "Could not find month name .");
}

}  // namespace
}  // namespace chronark::coptic
