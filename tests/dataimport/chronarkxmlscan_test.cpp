/*
 * Checks scan_plain_events against the XML parser. One test gives the same bytes to both and wants
 * equal events, the other wants the scanner to turn down whatever lies outside its plain form.
 * scanned() and parsed() each reduce a part to a list of EventTexts, or to nothing when it is
 * refused, so that the results compare with ==. Both fill a single EventLeaves again for each
 * event, and taken() empties it in the callback at the event's end.
 */
#include "dataimport/chronarkxmlscan.h"

#include "general/xmlparser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace chronark {
namespace {

// What one event's leaves held at its end tag.
struct EventTexts {
    // One entry for each row of EVENT_LEAVES that has a member, in the order of that table. A leaf
    // that gave no text is nullopt, which differs from an empty one.
    std::vector<std::optional<std::string>> leaves;
    std::vector<std::string> categories;
    bool operator==(const EventTexts&) const = default;
};

// The texts are taken rather than read because the same leaves serve the next event; a text left
// behind would turn up there.
EventTexts taken(EventLeaves& leaves) {
    EventTexts texts;
    for (const EventLeaf& leaf : EVENT_LEAVES) {
        // A row without a member has no single text to take. Category names can occur several
        // times in an event, so they are taken from their own list below.
        if (leaf.member != nullptr) {
            const auto text = (leaves.*leaf.member).take_optional();
            // The copy into an owned string lets the result outlive both the leaves and the part
            // that was read.
            texts.leaves.push_back(text ? std::optional<std::string>(*text) : std::nullopt);
        }
    }
    for (const std::string& name : leaves.categories.take()) {
        texts.categories.push_back(name);
    }
    return texts;
}

// A refusal gives nothing at all, even when the callback has already pushed events that stood
// before the offending bytes.
std::optional<std::vector<EventTexts>> scanned(std::string_view part) {
    EventLeaves leaves;
    std::vector<EventTexts> events;
    if (!scan_plain_events(part, leaves, [&] { events.push_back(taken(leaves)); })) {
        return std::nullopt;
    }
    return events;
}

// The part read by the XML parser as the reader reads a part.
std::optional<std::vector<EventTexts>> parsed(std::string_view part) {
    EventLeaves leaves;
    std::vector<EventTexts> events;
    // The root element is added here because a part may hold several events, or only white space,
    // and so is no XML document by itself.
    auto schema =
        make_tag("events", SINGLE, {},
                 event_tag(leaves, [&](const auto&, auto&) { events.push_back(taken(leaves)); }));
    ScratchMap map;
    try {
        parse_pieces({"<events>", part, "</events>"}, *schema, map);
    } catch (const std::exception&) {
        // Whatever the parser throws counts as a refusal; the tests do not compare its message.
        return std::nullopt;
    }
    return events;
}

// Builds an event with its first three leaves. The text goes in unescaped, so a case can place raw
// markup or broken bytes there, and more follows the text, where the later leaves belong.
std::string event_of(const std::string& text, const std::string& more = "") {
    return "<event><start>2024-05-01 08:00:00</start><end>2024-05-02 08:00:00</end><text>" + text +
           "</text>" + more + "</event>";
}

struct Part {
    const char* name;
    std::string bytes;
};

TEST(ScanPlainEventsTest, TakesThePlainFormAsTheParserReadsIt) {
    // Entities are decoded once only: "&amp;amp;" has to come out as "&amp;", not as "&". The last
    // part has a description in its first event alone, which shows a leaf that was not cleared.
    const std::vector<Part> parts = {
        {"as the writer writes them", "\n    " +
                                          event_of("Event 0", "\n      <progress>0</progress>\n") +
                                          "\n    " + event_of("Event 1") + "\n  "},
        {"nothing but white space", " \t\n"},
        {"every leaf, in order",
         event_of("T",
                  "<progress>5</progress><fuzzy>True</fuzzy><fuzzy_start>False</fuzzy_start>"
                  "<fuzzy_end>True</fuzzy_end><locked>True</locked><ends_today>False</ends_today>"
                  "<category>Work</category><categories><category>Home</category>\n"
                  "\t<category>Work</category></categories><description>d</description>"
                  "<labels>a, b</labels><alert>2024-05-01 08:00:00;wake</alert>"
                  "<hyperlink>https://example.org/</hyperlink><icon>iVBO</icon>"
                  "<default_color>1,2,3</default_color><milestone>True</milestone>")},
        {"the entities in texts",
         event_of("a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos; &amp;amp;",
                  "<description>&lt;/description&gt;</description>")},
        {"characters of two, three and four bytes at the edges of what XML allows",
         event_of("\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBD "
                  "\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF")},
        {"empty leaves and an empty list of categories",
         event_of("", "<categories></categories><description></description>")},
        {"blanks kept inside a leaf", event_of("  two\n  lines\t")},
        {"the leaves of one event not reaching the next",
         event_of("A", "<description>only A</description>") + event_of("B")},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        const auto by_scanner = scanned(part.bytes);
        // An assertion rather than an expectation, since the optional is dereferenced below.
        ASSERT_TRUE(by_scanner);
        const auto by_parser = parsed(part.bytes);
        ASSERT_TRUE(by_parser);
        EXPECT_EQ(*by_scanner, *by_parser);
    }
    // Comparing the two readers would not show a mistake they share, so one decoded text is also
    // checked literally. Index 2 is the text, after start and end.
    EXPECT_EQ(scanned(event_of("a &amp; b"))->front().leaves[2], "a & b");
}

TEST(ScanPlainEventsTest, LeavesAnythingElseToTheParser) {
    // Two parts are cut by length. substr(7) drops the seven characters of "<event>" so that a tag
    // with an attribute can replace it. substr(0, 60) ends within the end time: 41 characters
    // reach past "</start>", "<end>" makes 46, and 14 of the time's 19 characters remain. The NUL
    // case gives its length explicitly, because a plain literal would end at the NUL.
    const std::vector<Part> parts = {
        // Read by the parser, but not in the plain form.
        {"a carriage return", event_of("a\r\nb")},
        {"a comment", "<!-- x -->" + event_of("A")},
        {"a character section", event_of("<![CDATA[a]]>")},
        {"a character reference", event_of("&#65;")},
        {"an attribute", "<event id=\"1\">" + event_of("A").substr(7)},
        {"an empty-element tag", event_of("A", "<description/>")},
        {"a blank in a tag", event_of("A", "<labels >x</labels >")},
        {"a raw greater-than sign", event_of("a > b")},
        {"a processing instruction", "<?x y?>" + event_of("A")},
        // Damaged; the parser tells why.
        {"an unknown leaf", event_of("A", "<colour>1,2,3</colour>")},
        {"leaves out of order", event_of("A", "<locked>True</locked><progress>5</progress>")},
        {"a leaf twice", event_of("A", "<labels>x</labels><labels>y</labels>")},
        {"a required leaf left out",
         "<event><start>2024-05-01 08:00:00</start><text>A</text></event>"},
        {"an element inside a leaf", event_of("<b>A</b>")},
        {"text between leaves", event_of("A", "stray")},
        {"text between events", event_of("A") + "stray" + event_of("B")},
        {"an element other than events", "<era></era>"},
        {"a mismatched end tag", event_of("A", "<labels>x</hyperlink>")},
        {"an event left open at the end", event_of("A").substr(0, 60)},
        {"an unknown entity", event_of("&nbsp;")},
        {"an ampersand alone", event_of("a & b")},
        {"a control character", event_of("a\x01")},
        {"a delete character", event_of("a\x7F")},
        {"a NUL byte", event_of(std::string("a\0b", 3))},
        {"an overlong form", event_of("\xC0\x80")},
        {"a surrogate", event_of("\xED\xA0\x80")},
        {"U+FFFE", event_of("\xEF\xBF\xBE")},
        {"U+FFFF", event_of("\xEF\xBF\xBF")},
        {"beyond U+10FFFF", event_of("\xF4\x90\x80\x80")},
        {"a sequence cut short", event_of("\xE2\x82")},
        {"a stray continuation byte", event_of("\x80")},
        {"a sequence cut by the end of the part", "<event><text>\xE2\x82"},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        // Only the scanner is asked here, so the table may mix parts the parser accepts with parts
        // it rejects.
        EXPECT_FALSE(scanned(part.bytes));
    }
}

}  // namespace
}  // namespace chronark
