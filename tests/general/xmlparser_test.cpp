/*
 * Drives a parser that checks an XML document against a tree of Tag objects while reading it. A
 * test builds the tree, passes it to parse or parse_bytes with a ScratchMap, and then takes the
 * collected texts from leaf objects that the tree writes into and that must stay alive during the
 * parse. Breaches of the schema arrive as ValidationError, malformed XML as XmlSyntaxError, and
 * exceptions from parse functions pass through as they are.
 */
#include "general/xmlparser.h"

#include "general/leaftexts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

// What the test schema keeps of a document.
struct TestLeaves {
    LeafText a{"a"}, b{"b"}, x{"x"};
    LeafTexts c;
    std::vector<std::string> gx;

    std::vector<std::string> take_c() {
        const auto texts = c.take();
        return {texts.begin(), texts.end()};
    }
};

// <r> holds <a> (SINGLE), <b> (OPTIONAL), any number of <c>, and any number of groups <g>,
// each with one <x>. The end of every <g> moves its x into the list gx.
std::unique_ptr<Tag> test_schema(TestLeaves& leaves) {
    // Runs when a <g> closes, before the parser reports children missing from that group. For an
    // empty <g></g> it is therefore take that fails, with the text 'x', and no ValidationError is
    // raised.
    auto group_end = [&leaves](const std::string&, ScratchMap&) {
        leaves.gx.emplace_back(leaves.x.take());
    };
    return make_tag("r", SINGLE, {}, leaf_tag("a", SINGLE, leaves.a),
                    leaf_tag("b", OPTIONAL, leaves.b), leaf_list_tag("c", leaves.c),
                    make_tag("g", ANY, group_end, leaf_tag("x", SINGLE, leaves.x)));
}

// Parses with a fresh schema and turns the outcome into one string, so that the type and the
// message of a failure are compared together. The general handler stands last and labels only what
// the two parser types did not catch.
std::string failure_of(const std::string& xml) {
    TestLeaves leaves;
    auto schema = test_schema(leaves);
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

// The field what becomes part of the test name, and failure is the full text from failure_of,
// including its type prefix.
struct BadInput {
    const char* what;
    const char* xml;
    const char* failure;
};

class XmlParserRefusesTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(XmlParserRefusesTest, WithItsMessage) {
    EXPECT_EQ(failure_of(GetParam().xml), GetParam().failure);
}

// Children must follow the order of the schema: once <c> has been read, <b> is refused, and <b>
// cannot come first because <a> is required before it. Columns in syntax errors count from 0. In
// <r><a>1</b></r> the wrong closing tag starts at column 7 and its name at column 9, which is the
// one reported; likewise column 30 is the first letter of the unknown encoding's name.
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
            // Test names may hold only letters, digits and underscores, so spaces, hyphens and
            // apostrophes are replaced; the names must still differ afterwards. The cast is needed
            // because isalnum is undefined for negative char values.
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

TEST(XmlParserTest, LeavesGetTheirTextUntrimmedAndRepeatedElementsInOrder) {
    TestLeaves leaves;
    auto schema = test_schema(leaves);
    ScratchMap map;
    parse_bytes(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<r>\n  <a>  b  </a>\n  <b></b>\n  <c>1</c><c>a &amp; &lt;2&gt;</c>\n"
        "  <g><x>first</x></g>\n  <g>\n    <x>second</x>\n  </g>\n</r>\n",
        *schema, map);
    // Blanks inside a leaf belong to its text, whereas the line breaks and indents between
    // children are accepted and dropped.
    EXPECT_EQ(leaves.a.take(), "  b  ");
    EXPECT_EQ(leaves.b.take(), "");
    EXPECT_EQ(leaves.take_c(), (std::vector<std::string>{"1", "a & <2>"}));
    // Two consecutive groups of the same name: the second one starts afresh.
    EXPECT_EQ(leaves.gx, (std::vector<std::string>{"first", "second"}));
}

TEST(XmlParserTest, OptionalAndAnyChildrenMayBeAbsent) {
    TestLeaves leaves;
    auto schema = test_schema(leaves);
    ScratchMap map;
    parse_bytes("<r><a>only</a></r>", *schema, map);
    EXPECT_EQ(leaves.a.take(), "only");
    // An absent optional element can be told from an empty one: there is no value here, while
    // <b></b> in the test above gave an empty string.
    EXPECT_FALSE(leaves.b.take_optional());
    EXPECT_TRUE(leaves.take_c().empty());
}

TEST(XmlParserTest, AParseFunctionMayExtendTheRootWhileItsChildrenAreRead) {
    // The parse function needs the root, but the root is built from a tag that already holds the
    // function. The pointer breaks this circle and must be set before parsing starts.
    Tag* root_ptr = nullptr;
    LeafText w("w");
    const auto extend = [&](const std::string&, ScratchMap&) {
        root_ptr->add_child_tag(leaf_tag("w", SINGLE, w));
    };
    auto root = make_tag("r", SINGLE, {}, make_tag("v", SINGLE, extend));
    root_ptr = root.get();
    ScratchMap map;
    parse_bytes("<r><v>1</v><w>late</w></r>", *root, map);
    EXPECT_EQ(w.take(), "late");

    // A fresh tree is needed because the first root has already gained its <w>. Here the added tag
    // is required but never arrives, which shows that a child added during the parse is also
    // checked at the end.
    auto again = make_tag("r", SINGLE, {}, make_tag("v", SINGLE, extend));
    root_ptr = again.get();
    EXPECT_THROW(
        {
            try {
                // EXPECT_THROW looks only at the type, so the message is compared in an inner
                // handler that then throws the exception on.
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
    // The tag is ANY, so a second <a> would be valid and would run the function again if the parse
    // went on. A count of 1 proves that it stopped.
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
    // Long enough that the stream is not read in one block, so the pieces have to be joined before
    // the leaf gets its text.
    const std::string text(200 * 1024, 'z');
    TestLeaves leaves;
    auto schema = test_schema(leaves);
    ScratchMap map;
    std::istringstream source("<r><a>" + text + "</a></r>");
    parse(source, *schema, map);
    EXPECT_EQ(leaves.a.take(), text);
}

TEST(XmlParserTest, MessagesCarryAtMostAShortPieceOfTheFile) {
    const std::string text(5 * 1024 * 1024, 'y');
    const std::string failure = failure_of("<r><a>1</a>" + text + "<b/></r>");
    EXPECT_LT(failure.size(), 300u);
    // The ending is the mark of a shortened text followed by the closing quote and full stop of
    // the message.
    EXPECT_EQ(failure.substr(failure.size() - 5), "...'.");
}

TEST(XmlParserTest, AbbreviateNeverSplitsACharacter) {
    EXPECT_EQ(abbreviate("short", 10), "short");
    // The two escaped bytes form one UTF-8 character at positions 3 and 4. A limit of 4 would
    // split it, so the cut moves back to 3, while 5 keeps it whole. The dots come on top of the
    // limit.
    EXPECT_EQ(abbreviate("abc\xC3\xA4xyz", 4), "abc...");
    EXPECT_EQ(abbreviate("abc\xC3\xA4xyz", 5), "abc\xC3\xA4...");
}

TEST(XmlParserTest, AMissingFileFailsWithTheSystemsText) {
    TestLeaves leaves;
    auto schema = test_schema(leaves);
    ScratchMap map;
    EXPECT_THROW(parse(std::filesystem::path("/nonexistent/file.chronark"), *schema, map),
                 std::system_error);
}

}  // namespace
}  // namespace chronark
