/*
 * Writes small chronark XML files into a temporary folder, imports them and checks either the
 * resulting document or the exact error text. FileParts and event_with build a valid file in which
 * a test replaces just the piece it is about, and the fixture's read and failure methods put that
 * text on disk and run the importer. The round-trip tests go the other way as well, exporting a
 * document, reading it back and exporting it again for each calendar. Every test gets a fresh
 * fixture and so its own folder, but calls within one test share a single file path, each
 * overwriting the last.
 */
#include "dataimport/chronarkxml.h"

#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/coptic/timetype/timetype.h"
#include "calendar/dec/timetype.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/num/timetype.h"
#include "calendar/pharaonic/timetype/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/subevent.h"
#include "dataexport/chronarkxml.h"
#include "db/base64.h"
#include "support/file_contents.h"
#include "support/rich_document.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::write_file;

// The folder comes from the build as a macro, so the tests find their data whatever the working
// directory is.
const fs::path GOLDEN = fs::path(CHRONARK_TEST_DATA_DIR) / "chronark";

// Replaces the first occurrence only. When the pattern is absent the text comes back unchanged, so
// a damage case with a stale pattern would import the valid file and show up as "no failure"
// instead of its expected cause.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A small valid file; the parts can be replaced by a test.
struct FileParts {
    // Three numbers are required: the damage table shows "2.12" being refused.
    std::string version = "2.12.0";
    // Empty by default, so a file without a time type is valid; its times are then read as
    // Gregorian ones.
    std::string head;  // after the version: timetype, eras
    std::string categories = "<category><name>Work</name><color>255,0,0</color></category>";
    std::string events =
        "<event><start>2024-05-01 08:00:00</start><end>2024-05-02 08:00:00</end>"
        "<text>A</text></event>";
    // The element may be empty but not absent; the "missing view" case removes exactly this
    // default text, so the two must stay alike.
    std::string view = "<view></view>";

    // Joins the parts in the order version, head, categories, events, view. Nothing is escaped, so
    // a test can put markup, even broken markup, into any part.
    std::string text() const {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<chronark>\n<version>" + version +
               "</version>\n" + head + "<categories>" + categories + "</categories>\n<events>" +
               events + "</events>\n" + view + "\n</chronark>\n";
    }
};

// The extra elements go after the text element, and the event always runs from 1 May 08:00 to 2
// May 08:00. Tests rely on this one-day length, for example to see a milestone lose its end.
std::string event_with(const std::string& elements, const std::string& text = "E") {
    return "<event><start>2024-05-01 08:00:00</start><end>2024-05-02 08:00:00</end><text>" + text +
           "</text>" + elements + "</event>";
}

class ChronarkXmlReaderTest : public ::testing::Test {
  protected:
    // Exceptions pass straight through to the test, so use this for files that are expected to
    // load.
    std::unique_ptr<MemoryDB> read(const std::string& text) {
        write_file(file, text);
        return import_db_from_chronark_xml(file);
    }
    // Returns the importer's message, or "no failure" so that a comparison with an expected
    // message fails readably. Only ChronarkIOError is caught; any other exception type escapes and
    // fails the test, which holds the importer to reporting through that one type.
    std::string failure(const std::string& text) {
        write_file(file, text);
        try {
            import_db_from_chronark_xml(file);
        } catch (const ChronarkIOError& e) {
            EXPECT_EQ(read_file(file), text) << "the reader changed the file";
            return e.what();
        }
        return "no failure";
    }
    // Exports to a second path so the file being read is left alone. The path is reused by each
    // call, but the bytes are returned as a string, so an earlier result stays valid for
    // comparison.
    std::string rewritten(MemoryDB& db) {
        const fs::path out = dir / "rewritten.chronark";
        export_db_to_chronark_xml(db, out);
        return read_file(out);
    }

    // Must stay declared before file, whose initializer uses it: members are initialized in
    // declaration order.
    testing::TempDir dir;
    fs::path file = dir / "d.chronark";
};

// One parameter of the round trip. The calendar is a factory because each document takes ownership
// of its own time type, and time_text turns a step number into a time string which that calendar
// can parse.
struct Calendar {
    const char* name;
    std::function<std::unique_ptr<TimeType>()> make;
    testing::TimeTextOfStep time_text;
};

// Takes the read and rewritten helpers from the reader fixture and adds only the parameter.
class ChronarkXmlRoundTripTest : public ChronarkXmlReaderTest,
                                 public ::testing::WithParamInterface<Calendar> {};

// Compares export with export instead of document with document, so whatever the writer puts out
// is covered without listing fields. What the writer itself leaves out would go unnoticed here;
// the golden file test checks single values.
TEST_P(ChronarkXmlRoundTripTest, WriteReadWriteGivesTheSameBytes) {
    auto original = testing::make_rich_document(GetParam().make(), GetParam().time_text);
    const std::string first = rewritten(*original);
    auto read_back = read(first);
    EXPECT_EQ(read_back->get_time_type().name(), original->get_time_type().name());
    EXPECT_EQ(rewritten(*read_back), first);
}

// The first four calendars share one date text; the axes without dates get their own. Step 0 on
// the numeric axis is 0 * 10 - 40 = -40 and step 4 is 0, so negative times and zero can occur,
// while decimal step 3 gives "3.25", a fraction. The last lambda names each test after its
// calendar, which works because GoogleTest accepts these unique, purely alphabetic names.
INSTANTIATE_TEST_SUITE_P(
    EveryCalendar, ChronarkXmlRoundTripTest,
    ::testing::Values(Calendar{"gregorian", [] { return std::make_unique<GregorianTimeType>(); },
                               testing::date_time_text},
                      Calendar{"bosparanian",
                               [] { return std::make_unique<BosparanianTimeType>(); },
                               testing::date_time_text},
                      Calendar{"coptic", [] { return std::make_unique<CopticTimeType>(); },
                               testing::date_time_text},
                      Calendar{"pharaonic", [] { return std::make_unique<PharaonicTimeType>(); },
                               testing::date_time_text},
                      Calendar{"numeric", [] { return std::make_unique<NumTimeType>(); },
                               [](int n) { return std::to_string(n * 10 - 40); }},
                      Calendar{"decimal", [] { return std::make_unique<DecTimeType>(); },
                               [](int n) { return std::to_string(n) + ".25"; }}),
    [](const ::testing::TestParamInfo<Calendar>& param_info) { return param_info.param.name; });

// The golden file is copied into the temporary folder before it is imported, so the stored one is
// never opened by the importer and the path expected below is the copy's.
TEST_F(ChronarkXmlReaderTest, ReadsTheRichGoldenFile) {
    auto db = read(read_file(GOLDEN / "rich-gregorian.chronark"));
    EXPECT_EQ(db->path(), file.string());
    EXPECT_EQ(db->get_time_type().name(), "gregoriantime");
    // A freshly imported document has undo switched off; a caller that wants it must enable it.
    EXPECT_FALSE(db->undo_enabled());

    const auto work = db->get_category_by_name("Work");
    // ASSERT stops the test here, since the next lines dereference the result.
    ASSERT_TRUE(work);
    ASSERT_TRUE(work->get_parent());
    EXPECT_EQ(work->get_parent()->get_name(), "Job");

    const auto containers = db->get_containers();
    ASSERT_EQ(containers.size(), 1u);
    EXPECT_EQ(containers[0]->get_text(), "Journey");
    const auto subevents = containers[0]->subevents();
    ASSERT_EQ(subevents.size(), 2u);
    EXPECT_EQ(subevents[0]->get_text(), "Day one");
    // A sub-event keeps its fuzzy flags.
    EXPECT_TRUE(subevents[0]->get_fuzzy_start());
    EXPECT_FALSE(subevents[0]->get_fuzzy_end());

    // The brackets hold no number, so this is an ordinary event and not a container such as
    // "[3]late".
    const auto events = db->search("[x] y");
    ASSERT_EQ(events.size(), 1u);
    const Event& meeting = *events[0];
    // Entities are decoded, and the line break and the indentation after it survive unchanged.
    EXPECT_EQ(meeting.get_description(), "a < b & c > d\nsecond line\n  indented");
    ASSERT_TRUE(meeting.get_alert());
    // An alert is stored as a time, a semicolon and a text. Only the first semicolon separates, so
    // those inside the text, even the last one, are kept.
    EXPECT_EQ(meeting.get_alert()->text, "call; bring keys;");
    ASSERT_TRUE(meeting.get_icon());
    EXPECT_EQ(meeting.get_icon()->width(), 2);
    EXPECT_EQ(meeting.get_icon()->height(), 3);
    // An empty link is a value of its own: an event without a hyperlink element yields no value at
    // all, as a later test checks.
    EXPECT_EQ(meeting.get_hyperlink(), "");
    ASSERT_EQ(meeting.get_categories().size(), 2u);

    ASSERT_EQ(db->get_hidden_categories().size(), 1u);
    EXPECT_EQ(db->get_hidden_categories()[0]->get_name(), "Home <sweet>");
    EXPECT_EQ(db->get_collapsed_categories().size(), 2u);
    ASSERT_TRUE(db->get_displayed_period());
}

// One row of the damage table: a label for the trace, the whole file text, and the part of the
// message that follows the fixed opening.
struct Damage {
    const char* name;
    std::string text;
    std::string cause;
};

// Each case damages one thing in an otherwise valid file, so the expected cause can come from that
// damage alone.
TEST_F(ChronarkXmlReaderTest, ADamagedFileGivesAClearErrorAndNoDocument) {
    FileParts valid;
    // Starts from fresh parts for every case, so no change leaks into the next row.
    const auto with = [&](auto change) {
        FileParts parts;
        change(parts);
        return parts.text();
    };
    // These 32 characters are eight full base64 groups of four. The "bad base64" case adds one
    // more, 33 in all, which leaves an incomplete group.
    const std::string icon_prefix = "iVBORw0KGgoAAAANSUhEUgAAAAIAAAAD";
    // Positions in parser errors count lines from 1 and columns from 0: the malformed text is 10 +
    // 9 + 6 + 10 = 35 characters long, and its missing end is reported at column 35.
    const std::vector<Damage> cases = {
        {"empty file", "", "no element found: line 1, column 0"},
        {"malformed", "<chronark><version>2.12.0</version>", "no element found: line 1, column 35"},
        {"document type", "<!DOCTYPE chronark>" + valid.text(),
         "Did not expect a document type declaration."},
        {"unknown element", replaced(valid.text(), "<view>", "<bogus/><view>"),
         "Did not expect <bogus>."},
        {"attribute", replaced(valid.text(), "<events>", "<events id=\"1\">"),
         "Did not expect attributes on <events>."},
        {"missing view", replaced(valid.text(), "<view></view>", ""),
         "<view> not read enough times."},
        {"text outside a leaf", replaced(valid.text(), "<events>", "<events>x"),
         "Did not expect text but got 'x'."},
        {"version", with([](FileParts& p) { p.version = "2.12"; }),
         "Could not parse version number from '2.12'."},
        {"time type", with([](FileParts& p) { p.head = "<timetype>klingon</timetype>"; }),
         "Invalid timetype 'klingon' found."},
        {"colour format", with([](FileParts& p) {
             // The space after the first comma is enough to break the format; numbers must follow
             // the commas directly.
             p.categories = "<category><name>W</name><color>1, 2,3</color></category>";
         }),
         "Color not on correct format, color string = '1, 2,3'"},
        {"colour range", with([](FileParts& p) {
             // 256 is the first value past the range, and it gets a different message from a
             // colour that cannot be parsed.
             p.categories = "<category><name>W</name><color>1,256,3</color></category>";
         }),
         "Color number not in range [0, 255], color string = '1,256,3'"},
        {"parent later", with([](FileParts& p) {
             // The parent does exist, but further down. Parents are looked up while categories are
             // read, so a parent has to come before its children.
             p.categories =
                 "<category><name>W</name><color>1,2,3</color><parent>Later</parent></category>"
                 "<category><name>Later</name><color>1,2,3</color></category>";
         }),
         "Parent category 'Later' not found."},
        {"unknown category",
         with([](FileParts& p) { p.events = event_with("<category>Nope</category>"); }),
         "Category 'Nope' not found."},
        {"unknown extra category", with([](FileParts& p) {
             p.events = event_with("<categories><category>Nope</category></categories>");
         }),
         "Category 'Nope' not found."},
        {"unknown hidden category", with([](FileParts& p) {
             p.view = "<view><hidden_categories><name>Ghost</name></hidden_categories></view>";
         }),
         "Category 'Ghost' not found."},
        {"link without end", with([](FileParts& p) { p.events = event_with("", "(3"); }),
         "Could not parse container link from '(3'."},
        {"sub-event before its container", with([](FileParts& p) {
             // Number 3 does appear, but only in the second event; a container must precede its
             // sub-events. A text in round brackets without a number, as in the next case, is
             // looked up as container -1.
             p.events = event_with("", "(3)early") + event_with("", "[3]late");
         }),
         "Container '3' not found."},
        {"sub-event without a number",
         with([](FileParts& p) { p.events = event_with("", "(note)"); }),
         "Container '-1' not found."},
        {"start after end", with([](FileParts& p) {
             // Both times are valid by themselves; the order is checked once the two are known,
             // and the message shows them in the calendar's own form.
             p.events =
                 "<event><start>2024-05-03 00:00:00</start><end>2024-05-02 00:00:00</end>"
                 "<text>E</text></event>";
         }),
         "Start time can't be after end time. Start:GregorianDateTime<2024-05-03 00:00:00> "
         "End:GregorianDateTime<2024-05-02 00:00:00>"},
        {"bad time", with([](FileParts& p) {
             // The shape is right but February has no 30th, so the error is "Invalid time" and not
             // the one about the format.
             p.events =
                 "<event><start>2024-02-30 00:00:00</start><end>2024-05-02 00:00:00</end>"
                 "<text>E</text></event>";
         }),
         "Invalid time, time string = '2024-02-30 00:00:00'"},
        {"time past the day", with([](FileParts& p) {
             // Hours end at 23: midnight must be written as 00:00:00 of the following day.
             p.events =
                 "<event><start>2024-05-01 24:00:00</start><end>2024-05-02 00:00:00</end>"
                 "<text>E</text></event>";
         }),
         "Invalid time, time string = '2024-05-01 24:00:00'"},
        {"time of another form", with([](FileParts& p) {
             // Without seconds the text does not match the pattern at all, hence the message about
             // the format.
             p.events =
                 "<event><start>2024-05-01 00:00</start><end>2024-05-02 00:00:00</end>"
                 "<text>E</text></event>";
         }),
         "Time not on correct format = '2024-05-01 00:00'"},
        {"missing text", with([](FileParts& p) {
             // Here the cause is a single quoted word, not a sentence, and the test pins it as it
             // is.
             p.events =
                 "<event><start>2024-05-01 00:00:00</start><end>2024-05-02 00:00:00</end>"
                 "</event>";
         }),
         "'tmp_text'"},
        {"bad progress",
         with([](FileParts& p) { p.events = event_with("<progress>ab</progress>"); }),
         "Could not parse progress from 'ab'."},
        {"bad alert", with([](FileParts& p) { p.events = event_with("<alert>soon</alert>"); }),
         "Could not parse alert from 'soon'."},
        {"bad base64",
         with([&](FileParts& p) { p.events = event_with("<icon>" + icon_prefix + "A</icon>"); }),
         "Could not parse icon from '" + icon_prefix + "A'."},
        {"undecodable icon",
         with([](FileParts& p) { p.events = event_with("<icon>R0lGODlhAQABAAAAACw=</icon>"); }),
         "Could not parse icon from 'R0lGODlhAQABAAAAACw='."},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        // The full message is compared: a fixed opening with the file's path, a blank line, then
        // the cause.
        EXPECT_EQ(failure(c.text),
                  "Unable to read chronark data from '" + file.string() + "'.\n\n" + c.cause);
    }
}

TEST_F(ChronarkXmlReaderTest, AnIconOfAbsurdSizeIsRefusedAndMessagesStayShort) {
    std::string png = testing::small_png();
    // PNG keeps the width in bytes 16 to 19, highest byte first, so the width is now at least
    // 0x7F000000 = 2,130,706,432 while the data is no longer than before.
    png[16] = 0x7F;  // the declared width becomes about two billion
    // 4,194,304 characters, a multiple of four, so neither the alphabet nor the length breaks
    // base64 form. It also makes an error that quotes the whole icon impossible to miss.
    const std::string huge_text(4 * 1024 * 1024, 'A');
    for (const std::string& icon : {base64_encode(png), huge_text}) {
        FileParts parts;
        parts.events = event_with("<icon>" + icon + "</icon>");
        const std::string message = failure(parts.text());
        EXPECT_NE(message.find("Could not parse icon from '"), std::string::npos);
        // The bound leaves room for the path and a shortened quote of the icon, but not for the
        // icon text itself.
        EXPECT_LT(message.size(), 1500u);
    }
}

// Anything after the third number is ignored, with or without a space before it. "10.0.1beta" also
// has a major number of two digits, which must not be taken for a version before 1.
TEST_F(ChronarkXmlReaderTest, TheVersionIsReadFromItsFirstThreeNumbers) {
    for (const char* version : {"2.12.0", "2.12.0 (2026-04-16 3029ae6990e6)", "10.0.1beta"}) {
        SCOPED_TRACE(version);
        FileParts parts;
        parts.version = version;
        EXPECT_NO_THROW(read(parts.text()));
    }
    // Every read wrote the same path, so one entry is expected; a second would be a backup copy,
    // which only versions before 1 get.
    EXPECT_TRUE(fs::is_empty(dir.path()) ||
                std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()) == 1);
}

// The copy takes the first free number after ".pre100bak". Number 1 is used by the first read,
// number 2 is occupied by the test, so the second read must move on to 3.
TEST_F(ChronarkXmlReaderTest, AFileBeforeVersionOneIsCopiedFirstNeverOverACopy) {
    FileParts parts;
    parts.version = "0.15.0";
    const std::string text = parts.text();
    read(text);
    EXPECT_EQ(read_file(file.string() + ".pre100bak1"), text);
    write_file(file.string() + ".pre100bak2", "someone else's");
    read(text);
    EXPECT_EQ(read_file(file.string() + ".pre100bak2"), "someone else's");
    EXPECT_EQ(read_file(file.string() + ".pre100bak3"), text);
    EXPECT_EQ(read_file(file), text);
}

TEST_F(ChronarkXmlReaderTest, FillsInWhatAnOlderFileLeavesOut) {
    FileParts parts;
    // A True in the single fuzzy element sets both ends, while fuzzy_start and the like set one.
    // Progress may have spaces and a plus sign, and is clamped to 0 to 100: " +40 " gives 40, 150
    // gives 100, -5 gives 0.
    parts.events = event_with("<fuzzy>True</fuzzy>", "both") +
                   event_with("<fuzzy>False</fuzzy><fuzzy_start>True</fuzzy_start>", "start") +
                   event_with("<progress> +40 </progress>", "forty") +
                   event_with("<progress>150</progress>", "over") +
                   event_with("<progress>-5</progress>", "under") +
                   event_with("<milestone>True</milestone>", "mile") + event_with("", " (note)");
    auto db = read(parts.text());
    // at(0) throws when nothing matches, so an event that was not read fails the test instead of
    // causing an invalid access. The event texts must stay distinct in a search.
    const auto one = [&](const char* text) { return db->search(text).at(0); };
    EXPECT_TRUE(one("both")->get_fuzzy_start());
    EXPECT_TRUE(one("both")->get_fuzzy_end());
    // The single flag is spent on setting the two ends and does not remain set itself.
    EXPECT_FALSE(one("both")->get_fuzzy());
    EXPECT_TRUE(one("start")->get_fuzzy_start());
    EXPECT_FALSE(one("start")->get_fuzzy_end());
    EXPECT_EQ(one("forty")->get_progress(), 40);
    EXPECT_EQ(one("over")->get_progress(), 100);
    EXPECT_EQ(one("under")->get_progress(), 0);
    EXPECT_EQ(one("both")->get_progress(), 0);
    // An event without a colour element gets this light grey as its default.
    EXPECT_EQ(one("both")->get_data("default_color"), EventData(Color{200, 200, 200}));
    // A milestone keeps its start as its end.
    EXPECT_TRUE(one("mile")->is_milestone());
    EXPECT_EQ(one("mile")->get_start_time(), one("mile")->get_end_time());
    // The leading space keeps the text from being read as a sub-event, which would fail for want
    // of a container; the space is then stripped from the stored text.
    EXPECT_EQ(one("(note)")->get_text(), "(note)");
    EXPECT_FALSE(one("(note)")->is_subevent());
}

// The first event sets every optional value checked below and the second sets none, so a value
// held over between events would show up in the second.
TEST_F(ChronarkXmlReaderTest, NoValueOfAnEventReachesTheNext) {
    FileParts parts;
    parts.events = event_with(
                       "<category>Work</category><description>first</description>"
                       "<alert>2024-05-01 08:00:00;ring</alert><hyperlink>h</hyperlink>"
                       "<icon>" +
                           base64_encode(testing::small_png()) + "</icon>",
                       "first") +
                   event_with("", "second");
    auto db = read(parts.text());
    const auto second = db->search("second").at(0);
    EXPECT_FALSE(second->get_category());
    EXPECT_FALSE(second->get_description());
    EXPECT_FALSE(second->get_alert());
    EXPECT_FALSE(second->get_hyperlink());
    EXPECT_FALSE(second->get_icon());
    // Shows that the icon really was read; otherwise its absence in the second event would prove
    // nothing.
    EXPECT_TRUE(db->search("first").at(0)->get_icon());
}

// Covers duplicates and values that get dropped. Of two categories with one name the first stays,
// so three elements give two categories and "Work" keeps 1,2,3.
TEST_F(ChronarkXmlReaderTest, ResolvesNamesAndPeriodsAsTheFileHasThem) {
    FileParts parts;
    parts.categories =
        "<category><name>Work</name><color>1,2,3</color></category>"
        "<category><name>Work</name><color>9,9,9</color></category>"
        "<category><name>Home</name><color>4,5,6</color></category>";
    // The extra categories list Home twice and repeat the main category; only one Home remains.
    // The CR LF pair in the description becomes a single line feed, as XML requires of a parser.
    parts.events = event_with(
        "<category>Work</category><categories><category>Home</category>"
        "<category>Work</category><category>Home</category></categories>"
        "<description>one\r\ntwo</description>");
    // Start and end are the same moment, a period of zero length.
    parts.view =
        "<view><displayed_period><start>2024-05-01 08:00:00</start><end>2024-05-01 08:00:00"
        "</end></displayed_period></view>";
    auto db = read(parts.text());
    ASSERT_EQ(db->get_categories().size(), 2u);
    EXPECT_EQ(db->get_category_by_name("Work")->get_color(), (Color{1, 2, 3}));
    const auto event = db->get_all_events().at(0);
    EXPECT_EQ(event->get_category()->get_name(), "Work");
    ASSERT_EQ(event->get_categories().size(), 1u);
    EXPECT_EQ(event->get_categories()[0]->get_name(), "Home");
    EXPECT_EQ(event->get_description(), "one\ntwo");
    // A displayed period of no length is left out, so the view starts at its default.
    EXPECT_FALSE(db->get_displayed_period());
}

}  // namespace
}  // namespace chronark
