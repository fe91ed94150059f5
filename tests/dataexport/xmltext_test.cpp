/*
 * Checks the escaping of text for XML at two levels: exact output for chosen inputs, and
 * acceptance by the project's own parser for awkward ones. Characters that XML forbids vanish,
 * while bytes that are not valid UTF-8 each turn into a U+FFFD.
 */
#include "dataexport/xmltext.h"

#include "general/leaftexts.h"
#include "general/xmlparser.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

std::string xml_text(std::string_view text) {
    return collect_text([&](TextSink& out) { append_xml_text(out, text); });
}

TEST(XmlTextTest, EscapesOnlyAmpersandAndAngleBrackets) {
    EXPECT_EQ(xml_text("a < b & c > d"), "a &lt; b &amp; c &gt; d");
    // Existing entities are not recognised, so escaping twice changes the text twice.
    EXPECT_EQ(xml_text("&amp;"), "&amp;amp;");
    EXPECT_EQ(xml_text("\"it's\"\tline\nnext\r\n"), "\"it's\"\tline\nnext\r\n");
    EXPECT_EQ(xml_text("Bj\xC3\xB6rk \xE2\x82\xAC \xF0\x9F\x98\x80"),
              "Bj\xC3\xB6rk \xE2\x82\xAC \xF0\x9F\x98\x80");
}

TEST(XmlTextTest, DropsForbiddenCharactersAndRepairsBrokenUtf8) {
    // The explicit length keeps the bytes after the NUL, where a plain literal would end.
    EXPECT_EQ(xml_text(std::string("a\0b\x01\x1F\x7F", 6)), "ab\x7F");
    // U+FFFE and U+FFFF are valid UTF-8 but not XML characters, so they are dropped rather than
    // replaced.
    EXPECT_EQ(xml_text("x\xEF\xBF\xBEy\xEF\xBF\xBFz"), "xyz");
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(xml_text("\xC3"), fffd);                                   // cut short
    EXPECT_EQ(xml_text("\xC0\xAF"), fffd + fffd);                        // overlong
    EXPECT_EQ(xml_text("\xED\xA0\x80"), fffd + fffd + fffd);             // a surrogate
    EXPECT_EQ(xml_text("\xF4\x90\x80\x80"), fffd + fffd + fffd + fffd);  // beyond U+10FFFF
    // The literal is split so that the a is not read as a further hex digit of the escape.
    EXPECT_EQ(xml_text("\xFF"
                       "a"),
              fffd + "a");
}

TEST(XmlTextTest, EveryByteStringReadsBackAsAWellFormedLeaf) {
    std::string all_bytes;
    for (int i = 0; i < 256; ++i) {
        all_bytes += static_cast<char>(i);
    }
    // A bare ]]> is not allowed in XML character data, so its bracket must arrive escaped.
    for (const std::string& text : {all_bytes, std::string("\xE2\x82"), std::string("]]>")}) {
        LeafText read("t");
        auto schema = leaf_tag("t", SINGLE, read);
        ScratchMap map;
        EXPECT_NO_THROW(parse_bytes("<t>" + xml_text(text) + "</t>", *schema, map));
    }
}

}  // namespace
}  // namespace chronark
