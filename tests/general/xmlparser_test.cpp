#include "general/xmlparser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

// <r> holds <a> (SINGLE), <b> (OPTIONAL), any number of <c>, and any number of groups <g>,
// each with one <x>. The end of every <g> moves its x into the list "gx".
std::unique_ptr<Tag> test_schema() {
    auto group_end = [](const std::string&, ScratchMap& map) { map.append("gx", map.take("x")); };
    return make_tag("r", SINGLE, {}, make_tag("a", SINGLE, parse_fn_store("a")),
                    make_tag("b", OPTIONAL, parse_fn_store("b")),
                    make_tag("c", ANY, parse_fn_store_to_list("c")),
                    make_tag("g", ANY, group_end, make_tag("x", SINGLE, parse_fn_store("x"))));
}

std::string failure_of(const std::string& xml) {
    auto schema = test_schema();
    ScratchMap map;
    try {
        parse_bytes(xml, *schema, map);
    } catch (const ValidationError& e) {
        return std::string("ValidationError: ") + e.what();
    } catch (const XmlSyntaxError& e) {
        return std::string("XmlSyntaxError: ") + e.what();
    } catch (const std::exception& e) {
        return std::string("other: ") + e.what();
    }
    return "no failure";
}

struct BadInput {
    const char* what;
    const char* xml;
    const char* failure;
};

class XmlParserRefusesTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(XmlParserRefusesTest, WithItsMessage) {
    EXPECT_EQ(failure_of(GetParam().xml), GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(
    Snippets, XmlParserRefusesTest,
    ::testing::Values(
        BadInput{"other root", "<q/>", "ValidationError: Expected <r> but got <q>."},
        BadInput{"single twice", "<r><a>1</a><a>2</a></r>", "ValidationError: Did not expect <a>."},
        BadInput{"out of order", "<r><a>1</a><c>x</c><b>2</b></r>",
                 "ValidationError: Did not expect <b>."},
        BadInput{"required missing in the middle", "<r><b>1</b></r>",
                 "ValidationError: Did not expect <b>."},
        BadInput{"required missing at the end", "<r></r>",
                 "ValidationError: <a> not read enough times."},
        BadInput{"parent's parse function meets the missing child first", "<r><a>1</a><g></g></r>",
                 "other: 'x'"},
        BadInput{"text between children", "<r><a>1</a>oops<b>2</b></r>",
                 "ValidationError: Did not expect text but got 'oops'."},
        BadInput{"text after the last child", "<r><a>1</a> tail </r>",
                 "ValidationError: Did not expect text but got ' tail '."},
        BadInput{"attribute on the root", "<r id=\"1\"><a>1</a></r>",
                 "ValidationError: Did not expect attributes on <r>."},
        BadInput{"attribute on a leaf", "<r><a x='1'>1</a></r>",
                 "ValidationError: Did not expect attributes on <a>."},
        BadInput{"element inside a leaf", "<r><a><b>1</b></a></r>",
                 "ValidationError: Did not expect <b>."},
        BadInput{"leaf nested in itself", "<r><a><a>1</a></a></r>",
                 "ValidationError: Did not expect <a>."},
        BadInput{"unknown element", "<r><a>1</a><z/></r>", "ValidationError: Did not expect <z>."},
        BadInput{"document type", "<!DOCTYPE r [<!ENTITY e \"xx\">]><r><a>&e;</a></r>",
                 "XmlSyntaxError: Did not expect a document type declaration."},
        BadInput{"not well-formed", "<r><a>1</b></r>",
                 "XmlSyntaxError: mismatched tag: line 1, column 9"},
        BadInput{"empty", "", "XmlSyntaxError: no element found: line 1, column 0"},
        BadInput{"unknown encoding", "<?xml version='1.0' encoding='klingon'?><r/>",
                 "XmlSyntaxError: unknown encoding: line 1, column 30"}),
    [](const ::testing::TestParamInfo<BadInput>& param_info) {
        std::string name;
        for (const char* p = param_info.param.what; *p != '\0'; ++p) {
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

TEST(XmlParserTest, LeavesGetTheirTextUntrimmedAndRepeatedElementsInOrder) {
    auto schema = test_schema();
    ScratchMap map;
    parse_bytes(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<r>\n  <a>  b  </a>\n  <b></b>\n  <c>1</c><c>a &amp; &lt;2&gt;</c>\n"
        "  <g><x>first</x></g>\n  <g>\n    <x>second</x>\n  </g>\n</r>\n",
        *schema, map);
    EXPECT_EQ(map.take("a"), "  b  ");
    EXPECT_EQ(map.take("b"), "");
    EXPECT_EQ(map.take_list("c"), (std::vector<std::string>{"1", "a & <2>"}));
    // Two consecutive groups of the same name: the second one starts afresh.
    EXPECT_EQ(map.take_list("gx"), (std::vector<std::string>{"first", "second"}));
}

TEST(XmlParserTest, OptionalAndAnyChildrenMayBeAbsent) {
    auto schema = test_schema();
    ScratchMap map;
    parse_bytes("<r><a>only</a></r>", *schema, map);
    EXPECT_EQ(map.take("a"), "only");
    EXPECT_FALSE(map.contains("b"));
    EXPECT_TRUE(map.take_list("c").empty());
}

TEST(XmlParserTest, AParseFunctionMayExtendTheRootWhileItsChildrenAreRead) {
    Tag* root_ptr = nullptr;
    auto root =
        make_tag("r", SINGLE, {}, make_tag("v", SINGLE, [&](const std::string&, ScratchMap&) {
                     root_ptr->add_child_tag(make_tag("w", SINGLE, parse_fn_store("w")));
                 }));
    root_ptr = root.get();
    ScratchMap map;
    parse_bytes("<r><v>1</v><w>late</w></r>", *root, map);
    EXPECT_EQ(map.take("w"), "late");

    auto again =
        make_tag("r", SINGLE, {}, make_tag("v", SINGLE, [&](const std::string&, ScratchMap&) {
                     root_ptr->add_child_tag(make_tag("w", SINGLE, parse_fn_store("w")));
                 }));
    root_ptr = again.get();
    EXPECT_THROW(
        {
            try {
                parse_bytes("<r><v>1</v></r>", *again, map);
            } catch (const ValidationError& e) {
                EXPECT_STREQ(e.what(), "<w> not read enough times.");
                throw;
            }
        },
        ValidationError);
}

struct OwnFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST(XmlParserTest, AFailureOfAParseFunctionArrivesUnchangedAndEndsTheParse) {
    int calls = 0;
    auto root = make_tag("r", SINGLE, {}, make_tag("a", ANY, [&](const std::string&, ScratchMap&) {
                             ++calls;
                             throw OwnFailure("mine");
                         }));
    ScratchMap map;
    try {
        parse_bytes("<r><a>1</a><a>2</a></r>", *root, map);
        FAIL() << "no failure";
    } catch (const OwnFailure& e) {
        EXPECT_STREQ(e.what(), "mine");
    }
    EXPECT_EQ(calls, 1);
}

TEST(XmlParserTest, ATextThatSpansBlocksArrivesWhole) {
    const std::string text(200 * 1024, 'z');
    auto schema = test_schema();
    ScratchMap map;
    std::istringstream source("<r><a>" + text + "</a></r>");
    parse(source, *schema, map);
    EXPECT_EQ(map.take("a"), text);
}

TEST(XmlParserTest, MessagesCarryAtMostAShortPieceOfTheFile) {
    const std::string text(5 * 1024 * 1024, 'y');
    const std::string failure = failure_of("<r><a>1</a>" + text + "<b/></r>");
    EXPECT_LT(failure.size(), 300u);
    EXPECT_EQ(failure.substr(failure.size() - 5), "...'.");
}

TEST(XmlParserTest, AbbreviateNeverSplitsACharacter) {
    EXPECT_EQ(abbreviate("short", 10), "short");
    EXPECT_EQ(abbreviate("abc\xC3\xA4xyz", 4), "abc...");
    EXPECT_EQ(abbreviate("abc\xC3\xA4xyz", 5), "abc\xC3\xA4...");
}

TEST(XmlParserTest, AMissingFileFailsWithTheSystemsText) {
    auto schema = test_schema();
    ScratchMap map;
    EXPECT_THROW(parse(std::filesystem::path("/nonexistent/file.chronark"), *schema, map),
                 std::system_error);
}

}  // namespace
}  // namespace chronark
