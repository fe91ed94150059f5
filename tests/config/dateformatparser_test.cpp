/*
 * Checks how DateFormatParser splits a date pattern into the order of year, month and day, the two
 * separators and the form of the month. One table holds patterns it must accept with their parts,
 * another holds patterns it must refuse. A parser keeps the result of its last accepted pattern,
 * so the refusal test loads a good one first and looks at it again afterwards.
 */
#include "config/dateformatparser.h"

#include "general/errors.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace chronark {
namespace {

struct AcceptedPattern {
    std::string pattern;
    std::string first_separator;
    std::string second_separator;
    // Positions of year, month and day, in that order. In "mmm/dd-yyyy" the year comes last, the
    // month first and the day second, which gives {2, 0, 1}.
    std::array<int, 3> order;
    // True for the three-letter placeholder mmm, false for mm.
    bool abbreviated;
};

class DateFormatParserAccepts : public ::testing::TestWithParam<AcceptedPattern> {};

TEST_P(DateFormatParserAccepts, SplitsRegionsSeparatorsAndMonthForm) {
    const auto& expected = GetParam();
    DateFormatParser parser;
    // A successful check also has to store the pattern: parse is not called here, and the getters
    // throw while no pattern is held.
    ASSERT_TRUE(parser.is_valid(expected.pattern));
    EXPECT_EQ(parser.get_separators(),
              std::make_pair(expected.first_separator, expected.second_separator));
    EXPECT_EQ(parser.get_region_order(), expected.order);
    EXPECT_EQ(parser.use_abbreviated_month_names(), expected.abbreviated);
}

// Separators may differ from each other and may be longer than one character, as in ", " and ". ".
INSTANTIATE_TEST_SUITE_P(
    Patterns, DateFormatParserAccepts,
    ::testing::Values(AcceptedPattern{"yyyy-mm-dd", "-", "-", {0, 1, 2}, false},
                      AcceptedPattern{"dd/mm/yyyy", "/", "/", {2, 1, 0}, false},
                      AcceptedPattern{"mmm/dd-yyyy", "/", "-", {2, 0, 1}, true},
                      // Placeholders are found without regard to case.
                      AcceptedPattern{"yyyy-MM-dd", "-", "-", {0, 1, 2}, false},
                      AcceptedPattern{"yyyy, mm, dd", ", ", ", ", {0, 1, 2}, false},
                      // Separators come from the lower-cased pattern.
                      AcceptedPattern{"ddXmmmXyyyy", "x", "x", {2, 1, 0}, true},
                      AcceptedPattern{"dd. mm. yyyy", ". ", ". ", {2, 1, 0}, false}));

class DateFormatParserRefuses : public ::testing::TestWithParam<std::string> {};

TEST_P(DateFormatParserRefuses, WithAValueErrorAndKeepsThePreviousPattern) {
    DateFormatParser parser;
    // Gives the parser a known state, so that the last two checks can tell a kept pattern from a
    // cleared or half-replaced one.
    parser.parse("dd/mm/yyyy");
    // The same pattern goes through both entries: is_valid answers false without throwing, while
    // parse throws.
    EXPECT_FALSE(parser.is_valid(GetParam()));
    EXPECT_THROW(parser.parse(GetParam()), ValueError);
    EXPECT_EQ(parser.get_separators(), std::make_pair(std::string("/"), std::string("/")));
    // The extra parentheses keep the macro from taking the commas inside the array as argument
    // separators.
    EXPECT_EQ(parser.get_region_order(), (std::array<int, 3>{2, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Patterns, DateFormatParserRefuses,
                         ::testing::Values("YYYY-MM-DD",       // first character a capital
                                           "yyyy.mm.dd.x",     // last character no placeholder
                                           "yyyymmdd",         // empty separators
                                           "yyyy-mmdd",        // one empty separator
                                           "yyyy-mm-dd-yyyy",  // a second year placeholder
                                           "yyyy-m-dd",        // no month placeholder
                                           "yyyy-mm-d",        // no day placeholder
                                           "yy-mm-dd",         // no year placeholder
                                           "yyyy-mm-dd-m",     // a letter left in a separator
                                           "yyyy-mmmm-dd",     // a month letter left over
                                           "myyyym-dd",        // month only after removing year
                                           "yyyy-dmmd",        // day only after removing month
                                           "", "y", "d-m-y"));

TEST(DateFormatParser, ParseChainsAndTheGettersNeedAPattern) {
    DateFormatParser parser;
    // A new parser holds no pattern, and asking for its parts throws instead of giving empty
    // separators.
    EXPECT_THROW(parser.get_separators(), std::logic_error);
    EXPECT_EQ(parser.parse("yyyy-mm-dd").get_region_order(), (std::array<int, 3>{0, 1, 2}));
}

TEST(DateFormatParser, ErrorText) {
    // Called on the class, so the text is available without a parser. The comparison is exact,
    // including the eight spaces after the last line break.
    EXPECT_EQ(DateFormatParser::get_error_text(),
              "Invalid Date Format:\n\nThe format should contain\n"
              "    one year placeholder  = yyyy\n"
              "    one month placeholder = mmm or mm\n"
              "    one day placeholder   = dd\n"
              "    two placeholders for separators between year, month and day\n\n"
              "Separators can't contain the letters y, m or d\n\n"
              "Example of valid formats:\n    yyyy-mm-dd\n    dd/mm/yyyy\n    mmm/dd-yyyy\n"
              "        ");
}

}  // namespace
}  // namespace chronark
