/*
 * Tests the conversion between Gregorian dates and their text, and the lookup of the region around
 * a cursor that an editor of such text needs. Separators, region order, month names and defaults
 * are settings on the formatter, and they steer format, parse and the region queries alike.
 * Parsing reports bad input as ValueError, and setters that fail must leave the earlier settings
 * in force. Years are counted with a year 0, so a BC year in the text is one minus the counted
 * year.
 */
#include "calendar/gregorian/dateformatter.h"

#include "general/errors.h"
#include "general/translation.h"
#include "support/error_text.h"
#include "support/fake_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

using Region = GenericDateFormatter::Region;

// A formatter whose negative years are read as signed (as the Bosparanian one does).
class SignedYearFormatter : public GregorianDateFormatter {
  protected:
    bool accept_negative_dates() const override { return true; }
};

TEST(GregorianDateFormatterTest, FormatsWithPaddingBcFlagOrderAndSeparators) {
    GregorianDateFormatter formatter;
    EXPECT_EQ(formatter.format(BigInt(2023), 5, 6),
              std::make_pair(std::string("2023-05-06"), false));
    EXPECT_EQ(formatter.format(BigInt(1), 1, 1).first, "0001-01-01");
    // The second value is the BC flag. Year 0 is written as 1 BC and -43 as 44 BC, since 1 - (-43)
    // = 44.
    EXPECT_EQ(formatter.format(BigInt(0), 1, 1), std::make_pair(std::string("0001-01-01"), true));
    EXPECT_EQ(formatter.format(BigInt(-43), 3, 15),
              std::make_pair(std::string("0044-03-15"), true));
    // Four digits are a minimum width, so a longer year is not cut.
    EXPECT_EQ(formatter.format(BigInt(12345), 12, 31).first, "12345-12-31");
    formatter.set_separators("/", "-");
    // This order puts the day first and the year last. Separators belong to positions rather than
    // to regions, so "/" now follows the day.
    formatter.set_region_order(2, 1, 0);
    EXPECT_EQ(formatter.format(BigInt(2023), 5, 6).first, "06/05-2023");
    formatter.use_abbreviated_name_for_month(true);
    EXPECT_EQ(formatter.format(BigInt(2023), 5, 6).first, "06/May-2023");
}

TEST(GregorianDateFormatterTest, ParsesAndRefusesWithTheSystemTexts) {
    const GregorianDateFormatter formatter;
    EXPECT_EQ(formatter.parse("0044-03-15", true), std::make_tuple(BigInt(-43), 3, 15));
    // The BC rule is applied to a written 0 as well: 1 - 0 gives year 1.
    EXPECT_EQ(formatter.parse("0-01-01", true), std::make_tuple(BigInt(1), 1, 1));
    // Blanks around a region are ignored, even between a number and its separator.
    EXPECT_EQ(formatter.parse(" 2024 - 02 -29 ", false), std::make_tuple(BigInt(2024), 2, 29));
    testing::expect_error<ValueError>([&] { formatter.parse("2023-13-01", false); },
                                      "Invalid month");
    testing::expect_error<ValueError>([&] { formatter.parse("2023-00-01", false); },
                                      "Invalid month");
    testing::expect_error<ValueError>([&] { formatter.parse("2023-02-29", false); }, "Invalid day");
    // A day too large for an int is reported like any other bad day, not as a different kind of
    // error.
    testing::expect_error<ValueError>([&] { formatter.parse("2023-02-99999999999", false); },
                                      "Invalid day");
    EXPECT_THROW(formatter.parse("2023-1x-01", false), ValueError);
    EXPECT_THROW(formatter.parse("2023", false), ValueError);
    EXPECT_THROW(formatter.parse(std::string(100, '9') + "-01-01", false), ValueError);
}

TEST(GregorianDateFormatterTest, FillsEmptyRegionsWithDefaults) {
    GregorianDateFormatter formatter;
    // With defaults switched on, regions missing from the text are filled in: "2023" takes month
    // 02 and day 03 from here, and empty text takes all three.
    formatter.set_defaults(true, "2020", "02", "03");
    EXPECT_EQ(formatter.parse("2023", false), std::make_tuple(BigInt(2023), 2, 3));
    EXPECT_EQ(formatter.parse("2023-07", false), std::make_tuple(BigInt(2023), 7, 3));
    EXPECT_EQ(formatter.parse("", false), std::make_tuple(BigInt(2020), 2, 3));
    // Regions are filled in display order, so with the day first a lone "2023" is read as a day
    // and fails.
    formatter.set_region_order(2, 1, 0);
    testing::expect_error<ValueError>([&] { formatter.parse("2023", false); }, "Invalid day");
}

TEST(GregorianDateFormatterTest, DefaultsAndTheSample) {
    GregorianDateFormatter formatter;
    EXPECT_EQ(formatter.format_sample_date(), "2000-01-01");
    // Defaults that are switched on but empty give a different sample from defaults that are off.
    formatter.set_defaults(true, "", "", "");
    EXPECT_EQ(formatter.format_sample_date(), "2022-12-31");
    // A default that is no number is accepted here and fails only when it is used.
    formatter.set_defaults(true, "year", "", "");
    EXPECT_THROW(formatter.format_sample_date(), ValueError);
}

TEST(GregorianDateFormatterTest, FailingSettersKeepTheOldSettings) {
    GregorianDateFormatter formatter;
    formatter.set_separators("/", ".");
    formatter.set_region_order(2, 1, 0);
    testing::expect_error<ValueError>(
        [&] { formatter.set_region_order(0, 0, 1); },
        "Invalid region order. Must be a combination of 0, 1, and 2.");
    // The valid first separator must not be kept when the second is refused. The format below
    // shows both old separators, along with the order that survived the failed set_region_order.
    testing::expect_error<ValueError>([&] { formatter.set_separators("-", ""); },
                                      "Can not set empty separator.");
    EXPECT_EQ(formatter.format(BigInt(2023), 5, 6).first, "06/05.2023");
}

TEST(GregorianDateFormatterTest, MonthNamesAreTranslatedAndCaseSensitive) {
    GregorianDateFormatter formatter;
    formatter.use_abbreviated_name_for_month(true);
    EXPECT_EQ(formatter.parse("2023-May-06", false), std::make_tuple(BigInt(2023), 5, 6));
    testing::expect_error<ValueError>([&] { formatter.parse("2023-may-06", false); },
                                      "Could not find month name may.");
    // With this catalogue the month is matched by its translated name, so the untranslated "Mar"
    // is no longer found.
    const testing::FakeCatalogue catalogue({{"Mar", "Mär"}});
    EXPECT_EQ(formatter.parse("2023-Mär-06", false), std::make_tuple(BigInt(2023), 3, 6));
    EXPECT_THROW(formatter.parse("2023-Mar-06", false), ValueError);
    // Regions count characters: "Mär" is three of them.
    EXPECT_EQ(formatter.get_next_region("2023-Mär-06", 6), Region(9, 2));
    // Cursor 8 stands right behind the month name and still belongs to it; the day starts at 9.
    // Counted in UTF-8 bytes these positions would be off by one, because "ä" takes two.
    EXPECT_EQ(formatter.get_region_type("2023-Mär-06", 8), GenericDateFormatter::MONTH);
    EXPECT_EQ(formatter.get_region_type("2023-Mär-06", 9), GenericDateFormatter::DAY);
    EXPECT_EQ(formatter.get_previous_region("2023-Mär-06", 10), Region(5, 3));
    EXPECT_EQ(formatter.get_next_region("2023-Mär-06", 11), std::nullopt);
}

TEST(GregorianDateFormatterTest, RegionsAtEveryCursorPosition) {
    const GregorianDateFormatter formatter;
    const std::string text = "2023-05-06";
    // One letter for each cursor position. Ten characters have eleven positions, and a cursor
    // directly behind a region, such as 4 or 7, counts as inside it.
    const char* types = "YYYYYMMMDDD";
    for (int cursor = 0; cursor <= 10; ++cursor) {
        const std::string_view expected = types[cursor] == 'Y'   ? GenericDateFormatter::YEAR
                                          : types[cursor] == 'M' ? GenericDateFormatter::MONTH
                                                                 : GenericDateFormatter::DAY;
        EXPECT_EQ(formatter.get_region_type(text, cursor), expected) << cursor;
    }
    // A Region holds a start and a length, so the month of this text is (5, 2).
    EXPECT_EQ(formatter.get_next_region(text, 2), Region(5, 2));
    EXPECT_EQ(formatter.get_next_region(text, 6), Region(8, 2));
    EXPECT_EQ(formatter.get_next_region(text, 9), std::nullopt);
    EXPECT_EQ(formatter.get_next_region(text, 10), std::nullopt);
    EXPECT_EQ(formatter.get_previous_region(text, 9), Region(5, 2));
    EXPECT_EQ(formatter.get_previous_region(text, 5), Region(0, 4));
    EXPECT_EQ(formatter.get_previous_region(text, 6), Region(0, 4));
    // Nothing lies before the year, so the query returns none instead of wrapping round to the
    // day.
    EXPECT_EQ(formatter.get_previous_region(text, 4), std::nullopt);
}

TEST(GregorianDateFormatterTest, ANegativeYearKeepsItsMinusInTheFirstRegion) {
    SignedYearFormatter formatter;
    EXPECT_EQ(formatter.parse("-5-01-01", false), std::make_tuple(BigInt(-5), 1, 1));
    // The minus and the digit fill positions 0 and 1 and the separator position 2, so the month
    // starts at 3.
    EXPECT_EQ(formatter.get_next_region("-5-01-01", 0), Region(3, 2));
    EXPECT_EQ(formatter.get_region_type("-5-01-01", 2), GenericDateFormatter::YEAR);
    formatter.set_separators("/", "/");
    EXPECT_EQ(formatter.parse("-5/01/01", false), std::make_tuple(BigInt(-5), 1, 1));
    // Without accepting negative dates the minus is taken for the first separator.
    EXPECT_THROW(GregorianDateFormatter().parse("-5-01-01", false), ValueError);
}

}  // namespace
}  // namespace chronark
