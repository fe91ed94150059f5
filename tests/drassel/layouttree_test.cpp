/*
 * Checks how layout XML becomes a tree of LayoutElement values, how unusable text is refused, and
 * how a layout is cut down to one short line. The success test flattens the parsed tree through
 * describe, so a single comparison covers tags, nesting and attribute order. The failure test
 * walks a table of texts and compares the start of each LayoutError message.
 */
#include "drassel/layouttree.h"

#include "drassel/layouterror.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace chronark::drassel {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Goes depth first: tag, attributes in stored order, then children in parentheses. A leaf gets no
// parentheses, so a Spacer without attributes is just "Spacer".
std::string describe(const LayoutElement& element) {
    std::string text = element.tag;
    for (const auto& [name, value] : element.attributes) {
        text += " " + name + "=" + value;
    }
    if (!element.children.empty()) {
        text += " (";
        for (const auto& child : element.children) {
            // The first child is found by its address and takes no comma; the loop must go by
            // reference, as a copy would never match the front element.
            text += (&child == &element.children.front() ? "" : ", ") + describe(child);
        }
        text += ")";
    }
    return text;
}

TEST(ParseLayoutTest, KeepsTagsAttributesInOrderAndChildrenAndDropsText) {
    const LayoutElement root = parse_layout(R"~(
        <BoxSizerVertical>
            ignored text
            <StaticText name="title" label="Caf&#233; &amp; more" border="ALL"/>
            <BoxSizerHorizontal proportion="1">
                <Spacer/>
                <Button label="OK" event_EVT_BUTTON="on_ok" align="ALIGN_LEFT"/>
            </BoxSizerHorizontal>
        </BoxSizerVertical>)~");
    EXPECT_EQ(describe(root),
              "BoxSizerVertical (StaticText name=title label=Café & more border=ALL, "
              "BoxSizerHorizontal proportion=1 (Spacer, Button label=OK event_EVT_BUTTON=on_ok "
              "align=ALIGN_LEFT))");
    EXPECT_EQ(*root.children[0].attribute("label"), "Café & more");
    EXPECT_EQ(root.children[0].attribute("value"), nullptr);
    // Only an element's own attributes count: align belongs to the nested Button, not to the sizer
    // around it.
    EXPECT_EQ(root.children[1].attribute_or_empty("align"), "");
}

TEST(ParseLayoutTest, FailsOnTextThatIsNoLayout) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"<BoxSizerVertical>", "Malformed layout text (no element found at line 1, column 18)"},
        {"<a><b></a>", "Malformed layout text (mismatched tag at line 1, column 8)"},
        {"", "Malformed layout text (no element found"},
        {"<a/><b/>", "Malformed layout text (junk after document element"},
        {R"~(<!DOCTYPE a [<!ENTITY x "xx">]><a label="&x;"/>)~",
         "A layout text must not declare a document type."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parse_layout(c.text);
            ADD_FAILURE() << "no failure";
        } catch (const LayoutError& error) {
            // Two of the expected messages stop before the position, so only the start is
            // compared. Columns count from zero: in the second text, column 8 is the name in the
            // closing tag.
            EXPECT_THAT(error.what(), StartsWith(c.message));
        }
    }
}

TEST(ParseLayoutTest, QuotesALayoutOnOneShortLine) {
    EXPECT_EQ(quote_layout("\n  <a>\n\t<b x=\"1\"/>  </a>\n"), "<a> <b x=\"1\"/> </a>");
    // 1007 characters go in, so a result under 400 with dots in it has been cut.
    const std::string quoted = quote_layout("<a>" + std::string(1000, 'x') + "</a>");
    EXPECT_THAT(quoted, HasSubstr("..."));
    EXPECT_LT(quoted.size(), 400u);
}

}  // namespace
}  // namespace chronark::drassel
