/*
 * Checks the name lookups in both directions: from number to name, and from abbreviation back to
 * month. Months count from 1 to 13, weekdays from 0 to 6. Names pass through the message catalogue
 * at the time of the call, so a catalogue set up by a test changes the reverse lookup too.
 */
#include "calendar/bosparanian/monthnames.h"
#include "calendar/bosparanian/weekdaynames.h"

#include "support/fake_catalogue.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

TEST(BosparanianNamesTest, MonthsAndWeekdaysInEnglish) {
    EXPECT_EQ(bosp_name_of_month(1), "Praios");
    EXPECT_EQ(bosp_name_of_month(12), "Rahja");
    EXPECT_EQ(bosp_name_of_month(13), "Nameless Days");
    EXPECT_EQ(bosp_abbreviated_name_of_month(1), "PRA");
    EXPECT_EQ(bosp_abbreviated_name_of_month(13), "NL");
    EXPECT_EQ(bosp_abbreviated_name_of_weekday(0), "Wind");
    EXPECT_EQ(bosp_abbreviated_name_of_weekday(2), "Market");
    EXPECT_EQ(bosp_abbreviated_name_of_weekday(6), "Water");
}

TEST(BosparanianNamesTest, ReverseLookupFallsBackToTheNamelessDays) {
    EXPECT_EQ(bosp_month_from_abbreviated_name("PRA"), 1);
    EXPECT_EQ(bosp_month_from_abbreviated_name("RAH"), 12);
    EXPECT_EQ(bosp_month_from_abbreviated_name("NL"), 13);
    EXPECT_EQ(bosp_month_from_abbreviated_name("XYZ"), 13);
    // The match is case-sensitive, so "pra" misses month 1 and ends in the fallback.
    EXPECT_EQ(bosp_month_from_abbreviated_name("pra"), 13);
}

TEST(BosparanianNamesTest, LookupsGoThroughTheCatalogueWhenUsed) {
    const testing::FakeCatalogue catalogue(
        {{"Praios", "Praiosmond"}, {"RON", "RON."}, {"Wind", "Windstag"}});
    EXPECT_EQ(bosp_name_of_month(1), "Praiosmond");
    EXPECT_EQ(bosp_abbreviated_name_of_month(2), "RON.");
    EXPECT_EQ(bosp_abbreviated_name_of_weekday(0), "Windstag");
    EXPECT_EQ(bosp_month_from_abbreviated_name("RON."), 2);
    // The reverse lookup compares with the translated names. Month 2 is now "RON.", so the
    // untranslated "RON" matches nothing and gives 13.
    EXPECT_EQ(bosp_month_from_abbreviated_name("RON"), 13);
}

}  // namespace
}  // namespace chronark
