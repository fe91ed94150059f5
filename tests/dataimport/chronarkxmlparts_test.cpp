/*
 * Checks that importing a file in several parts gives the same result as importing it in one
 * piece, for good files and for damaged ones. The one-piece import is the reference: the tests
 * compare exported bytes, event ids and error messages with it. import_db_in_parts is also called
 * directly, where an empty result means that it declined the file, and the full import must still
 * end exactly like the reference. The last two tests cover the groundwork, finding event starts at
 * any offset and splitting a file into head, body and tail.
 */
#include "dataimport/chronarkxmlparts.h"

#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/num/timetype.h"
#include "canvas/data/event.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "dataexport/chronarkxml.h"
#include "dataimport/chronarkxml.h"
#include "support/file_contents.h"
#include "support/rich_document.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::write_file;

// The reference plan, with a single part.
const ReadPlan IN_ONE_PIECE{1, 0};
// With a limit of 0 no file counts as small, so even these short test files are shared out among
// threads.
const ReadPlan IN_PARTS{4, 0};
// In parts, but all of them on the calling thread, as a small file is read.
const ReadPlan IN_PARTS_ALONE{4, std::size_t{1} << 30};

// Replaces the first occurrence and fails the test when there is none, so a pattern that no longer
// fits cannot quietly leave a file undamaged. EXPECT is used because ASSERT cannot appear in a
// function that returns a value.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The extra elements follow the text, as in the files above, and each event ends with a line feed,
// so joined events stand on separate lines.
std::string event_of(const std::string& text, const std::string& more = "") {
    return "<event><start>2024-05-01 08:00:00</start><end>2024-05-02 08:00:00</end><text>" + text +
           "</text>" + more + "</event>\n";
}

// A file whose events are the given ones, after a category "Work".
std::string file_of(const std::string& events, const std::string& categories = "") {
    // Further categories go into the same element after "Work", which therefore exists in every
    // file. With no events the body is still one line feed, not nothing.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<chronark>\n<version>2.12.0</version>\n"
           "<categories><category><name>Work</name><color>1,2,3</color></category>" +
           categories + "</categories>\n<events>\n" + events +
           "</events>\n<view></view>\n</chronark>\n";
}

// Names the events E0 up to E(count - 1). Calls do not continue the numbering, so a file built
// from two calls holds each name twice and only order and id tell those events apart.
std::string plain_events(int count) {
    std::string events;
    for (int i = 0; i < count; ++i) {
        events += event_of("E" + std::to_string(i));
    }
    return events;
}

class ReadInPartsTest : public ::testing::Test {
  protected:
    // Leaves the text on disk, so a test can go on to call import_db_in_parts on the same file.
    std::unique_ptr<MemoryDB> read(const std::string& text, const ReadPlan& plan) {
        write_file(file, text);
        return import_db_from_chronark_xml(file, plan);
    }
    // Writes the file, takes the message, then makes sure that the import left the bytes alone,
    // whether it failed or not.
    std::string failure(const std::string& text, const ReadPlan& plan) {
        write_file(file, text);
        const std::string message = failure_at(file, plan);
        EXPECT_EQ(read_file(file), text) << "the reader changed the file";
        return message;
    }
    // Kept apart from the writing so that it also works for paths where no file can be written. It
    // returns "no failure" when the import succeeds; callers rule that out for the reference
    // first, or two successes would compare as equal.
    static std::string failure_at(const fs::path& path, const ReadPlan& plan) {
        try {
            import_db_from_chronark_xml(path, plan);
        } catch (const ChronarkIOError& e) {
            return e.what();
        }
        return "no failure";
    }
    // What a document holds: its file as the writer writes it, and its events' ids.
    std::pair<std::string, std::vector<Id>> contents(MemoryDB& db) {
        // Exporting covers the content, and the ids show that events were numbered in file order
        // even when threads read them. The id is dereferenced unchecked, so each event of the
        // document must have one.
        const fs::path out = dir / "rewritten.chronark";
        export_db_to_chronark_xml(db, out);
        std::vector<Id> ids;
        for (const auto& event : db.get_all_events()) {
            ids.push_back(*event->get_id());
        }
        return {read_file(out), ids};
    }

    // Declared before file because the initializer of file needs it.
    testing::TempDir dir;
    fs::path file = dir / "d.chronark";
};

TEST_F(ReadInPartsTest, ReadsWhatItReadsInOnePiece) {
    // The rich events many times over, so that containers and their sub-events, milestones
    // and events of every kind fall on each side of the parts' borders.
    const auto large = [&](std::unique_ptr<TimeType> time_type,
                           const testing::TimeTextOfStep& time_text = testing::date_time_text) {
        // Builds one rich document, exports it and repeats everything between the events tags,
        // giving a long file in the writer's own form.
        auto rich = testing::make_rich_document(std::move(time_type), time_text);
        const fs::path rich_file = dir / "rich.chronark";
        export_db_to_chronark_xml(*rich, rich_file);
        const std::string text = read_file(rich_file);
        // 8 is the length of "<events>", so the body starts right behind the tag. The end is
        // searched from the back, and the text from there on still begins with the end tag.
        const auto body_start = text.find("<events>") + 8;
        const auto body_end = text.rfind("</events>");
        const std::string body = text.substr(body_start, body_end - body_start);
        std::string many;
        // Twelve copies of the body make the borders of four parts fall at varied places among the
        // events.
        for (int i = 0; i < 12; ++i) {
            many += body;
        }
        return text.substr(0, body_start) + many + text.substr(body_end);
    };
    // By default a file must be accepted for reading in parts; false means that it must be
    // declined, and no value leaves it open.
    struct Case {
        const char* name;
        std::string text;
        // Whether the parts road takes it (nothing: either, as the parts fall).
        std::optional<bool> in_parts = true;
    };
    // In the last file the first "<events>" stands inside character data of a category name, while
    // the real element is "<events/>". A plain search for the tags would import the "Hidden"
    // event, so this file must be declined. The letter e in the script text is written as \x65
    // because a bare e after \x9F would be taken as another digit of that escape.
    const std::vector<Case> files = {
        {"rich events", large(std::make_unique<GregorianTimeType>())},
        // The threads read the times with the calendar the head names.
        {"rich events of the numeric axis",
         large(std::make_unique<NumTimeType>(), [](int n) { return std::to_string(n * 10 - 40); })},
        {"rich events of the Bosparanian calendar", large(std::make_unique<BosparanianTimeType>())},
        // Parts in the form the writer writes, and parts that hold more than it writes.
        {"texts of many scripts and the entities",
         file_of(plain_events(20) +
                 event_of("Stra\xC3\x9F\x65 \xE2\x82\xAC &amp; &lt;&gt; \xF0\x9F\x8E\x89",
                          "<description>&quot;&apos;</description>") +
                 plain_events(20))},
        {"line ends and character references",
         file_of(plain_events(20) + event_of("a\r\nb\rc &#x41;&#66;") + plain_events(20))},
        {"a comment holding an event start between events",
         file_of(plain_events(20) + "<!-- <event> -->\n" + plain_events(20)), std::nullopt},
        {"an event start inside character data of a description",
         file_of(plain_events(20) +
                 event_of("C", "<description><![CDATA[<event> & ]]></description>") +
                 plain_events(20)),
         std::nullopt},
        {"the events' start and end tags inside a category's name, the events empty",
         replaced(file_of("", "<category><name><![CDATA[<events>" + event_of("Hidden") +
                                  "</events>]]></name><color>1,2,3</color></category>"),
                  "<events>\n</events>", "<events/>"),
         false},
    };
    for (const Case& c : files) {
        SCOPED_TRACE(c.name);
        // Must come first: it writes the file which the direct call on the next line reads.
        auto in_one_piece = read(c.text, IN_ONE_PIECE);
        auto in_parts = import_db_in_parts(file, IN_PARTS);
        if (c.in_parts) {
            ASSERT_EQ(in_parts != nullptr, *c.in_parts);
        }
        // Also runs for files that were declined, which shows that the full import still delivers
        // the whole document for them.
        EXPECT_EQ(contents(*read(c.text, IN_PARTS)), contents(*in_one_piece));
        EXPECT_EQ(contents(*read(c.text, IN_PARTS_ALONE)), contents(*in_one_piece));
    }
}

// Thirty sound events stand before most of the damage and usually thirty after it, so that the
// parts hold good events too and a failure cannot depend on being at the very start.
TEST_F(ReadInPartsTest, ADamagedFileFailsAsInOnePiece) {
    const std::string before = plain_events(30);
    const std::string after = plain_events(30);
    // Replacing the first "08:00:00" hits the start time, and changing 2024-05-02 to 2024-04-02
    // moves the end before the start of 1 May. One event has two faults, so the parts must agree
    // with the reference on which is reported. The text with \xFF is split into two literals since
    // the following b would otherwise join the escape.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"a bad time in the middle",
         file_of(before + replaced(event_of("X"), "08:00:00", "25:00:00") + after)},
        {"an unknown element in the last part", file_of(before + after + "<bogus/>\n")},
        {"an unclosed element", file_of(before + "<event><start>\n" + after)},
        {"text between events", file_of(before + "stray\n" + after)},
        {"an event without a text",
         file_of(before +
                 "<event><start>2024-05-01 08:00:00</start><end>2024-05-02 "
                 "08:00:00</end></event>\n" +
                 after)},
        {"an unknown category late",
         file_of(before + after + event_of("X", "<category>No</category>"))},
        {"a sub-event of no container", file_of(before + event_of("(7)sub") + after)},
        {"a start after the end",
         file_of(before + replaced(event_of("X"), "2024-05-02", "2024-04-02") + after)},
        {"a container's start after its end",
         file_of(before + replaced(event_of("[1]X"), "2024-05-02", "2024-04-02") + after)},
        {"a damaged icon and a bad category in one event",
         file_of(before + event_of("X", "<category>No</category><icon>iVBO</icon>") + after)},
        {"a colour out of range late",
         file_of(before + after + event_of("X", "<default_color>1,2,256</default_color>"))},
        {"the element standing for the parts",
         file_of(before + "<events_read_in_parts/>\n" + after)},
        {"a character section left open", file_of(before + "<![CDATA[\n" + after)},
        {"a byte that is not UTF-8 in a text", file_of(before +
                                                       event_of("a\xFF"
                                                                "b") +
                                                       after)},
        {"a control character in a text", file_of(before + event_of("a\x01") + after)},
        {"an unknown entity in a text", file_of(before + event_of("&nbsp;") + after)},
        {"a mismatched end tag", file_of(before + event_of("A</start>") + after)},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        const std::string in_one_piece = failure(text, IN_ONE_PIECE);
        EXPECT_NE(in_one_piece, "no failure");
        // Reading in parts reports no error of its own; it returns nothing, and the message comes
        // from the full import. That is what keeps the messages equal.
        EXPECT_FALSE(import_db_in_parts(file, IN_PARTS));
        EXPECT_EQ(failure(text, IN_PARTS), in_one_piece);
        EXPECT_EQ(failure(text, IN_PARTS_ALONE), in_one_piece);
    }
}

// Covers a missing file, a missing folder and a folder in place of a file. failure_at is used
// since failure would first write to the path.
TEST_F(ReadInPartsTest, AMissingOrUnreadableFileFailsAsInOnePiece) {
    for (const fs::path& path :
         {dir / "missing.chronark", dir / "no folder" / "d.chronark", dir.path()}) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(import_db_in_parts(path, IN_PARTS));
        const std::string in_one_piece = failure_at(path, IN_ONE_PIECE);
        EXPECT_NE(in_one_piece, "no failure");
        EXPECT_EQ(failure_at(path, IN_PARTS), in_one_piece);
    }
}

// The import may try the parts first and then read in one piece, so the copy must be made on just
// one of these ways.
TEST_F(ReadInPartsTest, AFileBeforeVersionOneIsCopiedOnce) {
    const std::string text = replaced(file_of(plain_events(40)), "2.12.0", "0.15.0");
    read(text, IN_PARTS);
    EXPECT_EQ(read_file(file.string() + ".pre100bak1"), text);
    fs::remove(file.string() + ".pre100bak1");
    // A direct call declines the old version and must leave no copy behind. The check for number 2
    // also covers the first read: had both ways made a copy there, it would still be lying here.
    EXPECT_FALSE(import_db_in_parts(file, IN_PARTS));
    EXPECT_FALSE(fs::exists(file.string() + ".pre100bak1"));
    EXPECT_FALSE(fs::exists(file.string() + ".pre100bak2"));
}

TEST(EventStartFromTest, FindsTheFirstEventStartFromAPlaceOn) {
    testing::TempDir dir;
    const fs::path path = dir / "d.chronark";
    // Events across several of the steps the search reads, so that start tags fall on the
    // steps' edges, and an event longer than the first steps.
    const std::string text =
        file_of(plain_events(60) +
                event_of("Long", "<description>" + std::string(20000, 'x') + "</description>") +
                plain_events(60));
    write_file(path, text);
    const ReadOnlyFile file(path);
    const std::size_t end = text.rfind("</events>");
    // Handed to every call and reused, so what one search leaves in it must not affect the next.
    std::string buffer;
    // Tries every offset up to and including the end, so searches also begin inside tags, inside
    // the long text and within the head. "<events>" does not match, because an s stands where
    // "<event>" has its bracket.
    for (std::size_t at = 0; at <= end; ++at) {
        // With no further event, find gives npos, the largest value, and min turns it into the
        // end, the value which the search returns for "none".
        const auto expected = std::min(text.find("<event>", at), end);
        ASSERT_EQ(event_start_from(file, at, end, buffer), expected) << at;
    }
    // A start tag that would end beyond the end is not one.
    const std::size_t last = text.rfind("<event>");
    // "<event>" has seven characters; an end six past its start cuts off the closing bracket, so
    // the answer is the end itself.
    EXPECT_EQ(event_start_from(file, last, last + 6, buffer), last + 6);
}

TEST(SplitAtEventsTest, TakesOnlyFilesThatStartAsTheWriterStartsThem) {
    testing::TempDir dir;
    const fs::path path = dir / "d.chronark";
    // The file object is gone once the lambda returns, while the split is used afterwards, so its
    // head and tail must not depend on the open file.
    const auto split_of = [&](const std::string& text) {
        write_file(path, text);
        return split_at_events(ReadOnlyFile(path));
    };
    // Heads and tails beyond the first window the split reads.
    std::string categories;
    std::string hidden;
    // Gives roughly 176,000 bytes of categories for the head and 106,000 bytes of hidden names for
    // the tail.
    for (int i = 0; i < 3000; ++i) {
        categories +=
            "<category><name>C" + std::to_string(i) + "</name><color>1,2,3</color></category>";
        hidden += "<name>C" + std::to_string(i) + "</name><name>C" + std::to_string(i) + "</name>";
    }
    const std::string large =
        replaced(file_of(plain_events(2), categories), "<view></view>",
                 "<view><hidden_categories>" + hidden + "</hidden_categories></view>");
    // The text without events is accepted too; its body is the single line feed between the two
    // tags.
    for (const std::string& text : {file_of(plain_events(2)), large, file_of("")}) {
        const auto split = split_of(text);
        ASSERT_TRUE(split);
        EXPECT_TRUE(split->head.ends_with("<events>"));
        EXPECT_TRUE(split->tail.starts_with("</events>"));
        EXPECT_EQ(split->head.size(), split->body_begin);
        // Head, body and tail put together must give the file byte for byte, so nothing is lost or
        // counted twice at the two borders.
        EXPECT_EQ(split->head +
                      text.substr(split->body_begin, split->body_end - split->body_begin) +
                      split->tail,
                  text);
    }
    const std::string text = file_of(plain_events(2));
    // Another encoding, and in the next line a byte order mark, are declined: both differ from the
    // way the writer starts its files.
    EXPECT_FALSE(split_of(replaced(text, "utf-8", "iso-8859-1")));
    EXPECT_FALSE(split_of("\xEF\xBB\xBF" + text));
    EXPECT_FALSE(split_of(replaced(text, "</events>", "")));
    // Twenty characters end inside the XML declaration, before any tag.
    EXPECT_FALSE(split_of(text.substr(0, 20)));
    // The last end tag counts, and none before the start tag.
    EXPECT_FALSE(
        split_of(replaced(replaced(text, "</events>", ""), "<version>", "<version></events>")));
    // Opening a folder throws from the constructor, so no object exists that could be read from.
    EXPECT_THROW(ReadOnlyFile(dir.path()), std::system_error);
}

}  // namespace
}  // namespace chronark
