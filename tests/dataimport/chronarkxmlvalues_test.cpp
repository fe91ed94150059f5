/*
 * Checks parse_color with a table of texts: those with a color must give it, the others must throw
 * a ParseException whose message names the reason and quotes the text.
 */
#include "dataimport/chronarkxmlvalues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

TEST(ColorTextTest, ReadsThreeNumbersAndRefusesAnythingElseInItsOwnWords) {
    struct Case {
        std::string text;
        std::optional<Color> color;  // nothing: refused
        // The start of the message only; the refused text and a closing quote are added when
        // comparing.
        std::string error;
    };
    const std::string format = "Color not on correct format, color string = '";
    const std::string range = "Color number not in range [0, 255], color string = '";
    // Leading zeros do not matter, so "0255" is 255. A minus sign or a blank breaks the format,
    // while "1,2,1000" is well formed and fails on its range.
    const std::vector<Case> cases = {
        {"1,2,3", Color{1, 2, 3}, ""},
        {"0,0,0", Color{0, 0, 0}, ""},
        {"255,255,255", Color{255, 255, 255}, ""},
        {"007,0255,0000", Color{7, 255, 0}, ""},
        {"1,2", std::nullopt, format},
        {"1,2,3,4", std::nullopt, format},
        {"1,2,3,", std::nullopt, format},
        {",1,2", std::nullopt, format},
        {"1,,3", std::nullopt, format},
        {"", std::nullopt, format},
        {"1, 2,3", std::nullopt, format},
        {"1,2,-3", std::nullopt, format},
        {"256,0,0", std::nullopt, range},
        {"1,2,1000", std::nullopt, range},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.color) {
            EXPECT_EQ(parse_color(c.text), *c.color);
            continue;
        }
        try {
            parse_color(c.text);
            // Reached only when a text that should be refused was read without an exception.
            ADD_FAILURE() << "read";
        } catch (const ParseException& error) {
            EXPECT_EQ(error.what(), c.error + c.text + "'");
        }
    }
}

}  // namespace
}  // namespace chronark
