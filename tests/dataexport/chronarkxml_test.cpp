/*
 * Writes documents as XML into temporary folders and checks the bytes, either against stored
 * reference files or by importing the result and comparing it with the source. The small tests
 * each pin one rule of the format, the large ones cover drawing order, arranged sub-event periods
 * and writes that fail part way. An Exporter kept across edits has to produce the same bytes as a
 * fresh export at every step. Failures are injected through FailingFileOps, after which the
 * earlier file must still be there unchanged.
 */
#include "dataexport/chronarkxml.h"

#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/coptic/timetype/timetype.h"
#include "calendar/dec/timetype.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/num/timetype.h"
#include "calendar/pharaonic/timetype/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/event.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "dataimport/chronarkxml.h"
#include "support/failing_file_ops.h"
#include "support/file_contents.h"
#include "support/rich_document.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;

const fs::path GOLDEN = fs::path(CHRONARK_TEST_DATA_DIR) / "chronark";

// The file as written, with the version line of the golden files (the build's revision
// differs from build to build).
std::string written(MemoryDB& db) {
    // The folder lives as long as this call, so the file is read into a string before returning.
    testing::TempDir dir;
    export_db_to_chronark_xml(db, dir / "out.chronark");
    std::string text = testing::read_file(dir / "out.chronark");
    // 9 is the length of "<version>", so start is the first character of the number and the tags
    // themselves stay.
    const auto start = text.find("<version>") + 9;
    text.replace(start, text.find("</version>") - start, "2.12.0");
    return text;
}

TEST(ChronarkXmlWriterTest, WritesAnEmptyDocument) {
    MemoryDB db;
    EXPECT_EQ(written(db), testing::read_file(GOLDEN / "empty.chronark"));
}

struct RichDocumentCase {
    const char* reference;
    // A factory and not a ready object: test parameters have to be copyable, which a unique_ptr is
    // not, and each document takes over a calendar of its own.
    std::function<std::unique_ptr<TimeType>()> make;
};

void PrintTo(const RichDocumentCase& rich, std::ostream* os) {
    *os << rich.reference;
}

class ChronarkXmlRichDocumentTest : public ::testing::TestWithParam<RichDocumentCase> {};

// The Bosparanian document ends with its now.
TEST_P(ChronarkXmlRichDocumentTest, WritesTheReferenceBytes) {
    auto db = testing::make_rich_document(GetParam().make());
    EXPECT_EQ(written(*db), testing::read_file(GOLDEN / GetParam().reference));
}

INSTANTIATE_TEST_SUITE_P(
    DateCalendars, ChronarkXmlRichDocumentTest,
    ::testing::Values(RichDocumentCase{"rich-gregorian.chronark",
                                       [] { return std::make_unique<GregorianTimeType>(); }},
                      RichDocumentCase{"rich-bosparanian.chronark",
                                       [] { return std::make_unique<BosparanianTimeType>(); }},
                      RichDocumentCase{"rich-coptic.chronark",
                                       [] { return std::make_unique<CopticTimeType>(); }},
                      RichDocumentCase{"rich-pharaonic.chronark",
                                       [] { return std::make_unique<PharaonicTimeType>(); }}));

TEST(ChronarkXmlWriterTest, OnlyABosparanianDocumentHasANow) {
    const std::vector<std::shared_ptr<TimeType>> types = {
        std::make_shared<GregorianTimeType>(), std::make_shared<CopticTimeType>(),
        std::make_shared<PharaonicTimeType>(), std::make_shared<NumTimeType>(),
        std::make_shared<DecTimeType>(),       std::make_shared<BosparanianTimeType>()};
    for (const auto& type : types) {
        SCOPED_TRACE(type->name());
        MemoryDB db;
        db.set_time_type(type->fresh_instance());
        // Compares two truth values, so a missing <now> in the Bosparanian document fails just
        // like a surplus one elsewhere.
        EXPECT_EQ(written(db).find("\n  <now>") != std::string::npos,
                  type->name() == "bosparaniantime");
    }
}

TEST(ChronarkXmlWriterTest, WhateverTheTextsHoldTheFileReadsBack) {
    // The explicit length of 11 keeps the NUL and the blank after it, where a plain C string would
    // end early. The rest adds U+FFFF, which XML does not allow, and a lead byte \xC3 with no
    // continuation byte.
    const std::string bad = std::string("ctl\x01\x1f nul\0 ", 11) + "\xEF\xBF\xBF broken\xC3( end";
    MemoryDB db;
    auto category = db.new_category();
    category->update(bad, Color{1, 2, 3});
    db.save_category(category);
    auto event = db.new_event();
    event->set_text(bad);
    event->set_description(bad);
    event->set_category(category);
    db.save_event(event);
    db.set_hidden_categories({category});
    testing::TempDir dir;
    export_db_to_chronark_xml(db, dir / "bad.chronark");
    auto read_back = import_db_from_chronark_xml(dir / "bad.chronark");
    const auto events = read_back->get_all_events();
    ASSERT_EQ(events.size(), 1u);
    // Characters that XML forbids are dropped, and the broken byte becomes U+FFFD. The two blanks
    // in a row are those on either side of the removed U+FFFF.
    EXPECT_EQ(events[0]->get_text(), "ctl nul  broken\xEF\xBF\xBD( end");
    EXPECT_EQ(events[0]->get_category()->get_name(), "ctl nul  broken\xEF\xBF\xBD( end");
    // The view refers to its hidden category by name, so that name has to be cleaned in the same
    // way as the category's own, or the reference would find nothing on reading.
    EXPECT_EQ(read_back->get_hidden_categories().size(), 1u);
}

// The starts and ends the file holds for its events, in file order.
std::vector<std::string> written_periods(const std::string& text) {
    std::vector<std::string> periods;
    // The search starts at <events>, so a <start> further up in the file is not collected. The
    // loop condition moves on to the next <start> and ends the loop when there is none.
    for (std::size_t at = text.find("<events>"); (at = text.find("<start>", at)) != text.npos;) {
        // The piece runs from "<start>" up to, but without, "</end>". Expected strings have to be
        // cut in the same way.
        const std::size_t end = text.find("</end>", at);
        periods.push_back(text.substr(at, end - at));
        at = end;
    }
    return periods;
}

TEST(ChronarkXmlWriterTest, WritesContainersAndSubEventsAsAReadShowsThem) {
    // Two locked sub-events that overlap: the container's strategy moves them apart, and
    // lets them be moved though their stored flags stay.
    const std::string event_lines =
        "      <fuzzy>False</fuzzy>\n      <fuzzy_start>False</fuzzy_start>\n"
        "      <fuzzy_end>False</fuzzy_end>\n      <locked>True</locked>\n"
        "      <ends_today>False</ends_today>\n    </event>\n";
    // Builds one event element. The shared tail sets locked to True, so the container and both
    // sub-events come in as locked.
    const auto event = [&](const char* start, const char* end, const char* text) {
        return std::string("    <event>\n      <start>") + start + "</start>\n      <end>" + end +
               "</end>\n      <text>" + text + "</text>\n" + event_lines;
    };
    testing::TempDir dir;
    // "[1]" marks the container and "(1)" its sub-events. The sub-events run from 1 to 3 May and
    // from 2 to 4 May, so they overlap by one day.
    testing::write_file(dir / "in.chronark",
                        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<chronark>\n"
                        "  <version>2.12.0</version>\n  <timetype>gregoriantime</timetype>\n"
                        "  <categories>\n  </categories>\n  <events>\n" +
                            event("2024-05-01 00:00:00", "2024-05-02 00:00:00", "[1]Trip") +
                            event("2024-05-01 00:00:00", "2024-05-03 00:00:00", "(1)Day one") +
                            event("2024-05-02 00:00:00", "2024-05-04 00:00:00", "(1)Day two") +
                            "  </events>\n  <view>\n    <hidden_categories>\n"
                            "    </hidden_categories>\n    <collapsed_categories>\n"
                            "    </collapsed_categories>\n  </view>\n</chronark>\n");
    auto db = import_db_from_chronark_xml(dir / "in.chronark");
    // The file lists the containers first, then the other events in drawing order.
    std::vector<std::string> containers;
    std::vector<std::string> others;
    for (const auto& item : db->get_all_events()) {
        const auto& [start, end] = item->get_time_period().start_and_end_time();
        (item->is_container() ? containers : others)
            .push_back("<start>" + db->get_time_type().time_string(start) +
                       "</start>\n      <end>" + db->get_time_type().time_string(end));
        // A read shows these items as unlocked although the input says True for them.
        EXPECT_FALSE(item->get_locked());
    }
    std::vector<std::string> shown = containers;
    shown.insert(shown.end(), others.begin(), others.end());
    ASSERT_EQ(shown.size(), 3u);
    const std::string text = written(*db);
    // The file must hold the periods as the container has arranged them, not the ones that were
    // read in.
    EXPECT_EQ(written_periods(text), shown);
    const auto locked_at = text.find("<locked>True</locked>");
    ASSERT_NE(locked_at, std::string::npos);
    // A second hit is required, one for each sub-event, as their stored flags are written
    // unchanged.
    EXPECT_NE(text.find("<locked>True</locked>", locked_at + 1), std::string::npos);
    // The long pattern has to begin where the short one does. That ties <locked>False</locked> to
    // the container's own element, although the input had it locked.
    EXPECT_EQ(text.find("<text>[1]Trip</text>\n      <fuzzy>False</fuzzy>\n"
                        "      <fuzzy_start>False</fuzzy_start>\n"
                        "      <fuzzy_end>False</fuzzy_end>\n      <locked>False</locked>"),
              text.find("<text>[1]Trip</text>"));
}

TEST(ChronarkXmlWriterTest, AnEventWhosePrimaryCategoryWentTakesItsFirstExtraOne) {
    MemoryDB db;
    std::vector<std::shared_ptr<Category>> categories;
    for (const char* name : {"Gone", "Second", "Third"}) {
        auto category = db.new_category();
        category->update(name, Color{1, 2, 3});
        db.save_category(category);
        categories.push_back(category);
    }
    auto event = db.new_event();
    event->set_category(categories[0]);
    // The primary category is also in the list, so deleting it has to clean up both places.
    event->set_categories({categories[0], categories[1], categories[2]});
    db.save_event(event);
    db.delete_category(categories[0]);

    const auto read = db.get_all_events();
    ASSERT_EQ(read.size(), 1u);
    ASSERT_TRUE(read[0]->get_category());
    EXPECT_EQ(read[0]->get_category()->get_name(), "Second");
    const std::string text = written(db);
    // Second moves up to be the primary category and leaves the list, so that only Third remains
    // an extra one.
    EXPECT_NE(text.find("      <category>Second</category>\n"
                        "      <categories>\n        <category>Third</category>\n"
                        "      </categories>\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Gone"), std::string::npos);
}

// Shared by the large-document tests. The failing kept write below needs a document that stays
// under the size up to which texts are kept, so a change here can alter what that test exercises.
constexpr int kLargeEvents = 20000;

// kLargeEvents events whose sort orders run against store order, and a milestone.
void fill_large_document(MemoryDB& db) {
    const TimeType& time_type = db.get_time_type();
    const Time first = time_type.parse_time("2000-01-01 00:00:00");
    db.transact("Fill", [&](ValueUpdater&) {
        for (int n = 0; n < kLargeEvents; ++n) {
            auto event = db.new_event(
                {.time_period = TimePeriod(first, first), .text = "Event " + std::to_string(n)});
            // Event 0 gets 20000 and the last event gets 1, so drawing order is the exact reverse
            // of store order and a writer that skips sorting is caught.
            event->set_sort_order(kLargeEvents - n);
            // What the reader gives an event without them.
            event->set_progress(0);
            event->set_default_color(Color{200, 200, 200});
            event->save();
        }
        auto milestone = db.new_milestone({.time_period = TimePeriod(first, first)});
        milestone->set_text("M");
        milestone->save();
    });
}

TEST(ChronarkXmlWriterTest, ALargeDocumentIsWrittenInDrawingOrderAndReadsBackTheSame) {
    MemoryDB db;
    fill_large_document(db);
    const std::string text = written(db);
    // The milestone first, then the events by sort order: the last one saved first.
    std::size_t at = text.find("<text>M</text>");
    ASSERT_NE(at, std::string::npos);
    // Each search starts at the previous hit, so finding every text also proves the order, and the
    // large text is not scanned from the top each time. The closing tag keeps "Event 1" from
    // matching "Event 10".
    for (int n = kLargeEvents - 1; n >= 0; --n) {
        const std::size_t next = text.find("<text>Event " + std::to_string(n) + "</text>", at);
        ASSERT_NE(next, std::string::npos) << n;
        at = next;
    }
    testing::TempDir dir;
    testing::write_file(dir / "large.chronark", text);
    auto read_back = import_db_from_chronark_xml(dir / "large.chronark");
    // Compared by hand: a diff of two large texts takes more memory than the test has.
    const std::string again = written(*read_back);
    // The form with four iterators stops at the end of the shorter text, so equality needs both
    // iterators to reach their ends.
    const auto [a, b] = std::mismatch(text.begin(), text.end(), again.begin(), again.end());
    EXPECT_TRUE(a == text.end() && b == again.end())
        << "differs at byte " << (a - text.begin()) << ": "
        << std::string(a, a + std::min<std::ptrdiff_t>(80, text.end() - a));
}

// The event of the document whose text is `text`.
std::shared_ptr<Event> event_with_text(MemoryDB& db, const std::string& text) {
    // Returns the first match, so a text passed in should occur only once in the document.
    // Sub-events are also looked up through their container.
    for (const auto& event : db.get_all_events()) {
        if (event->get_text() == text) {
            return event;
        }
        if (event->is_container()) {
            for (const auto& subevent : std::static_pointer_cast<Container>(event)->subevents()) {
                if (subevent->get_text() == text) {
                    return subevent;
                }
            }
        }
    }
    ADD_FAILURE() << "no event " << text;
    return nullptr;
}

// A read document of every shape (containers whose strategy moves overlapping sub-events
// apart, an empty container, milestones, eras and categories with non-ASCII names, every
// field kind, texts that need escaping, years before 1 and after 9999), edited so that its
// store holds gaps, a container that came back by undo and items saved after the read: the
// bytes are those of the reference.
TEST(ChronarkXmlWriterTest, WritesAnEditedDocumentOfEveryShapeByteForByte) {
    auto db = import_db_from_chronark_xml(GOLDEN / "shape.chronark");
    auto second = event_with_text(*db, "Second");
    second->set_text("Second, edited");
    db->save_event(second);
    // This deletion stays, leaving a gap in the store. The one after it is the latest edit, so the
    // undo brings back the container and nothing else.
    db->delete_event(event_with_text(*db, "(note) plan"));
    db->delete_event(event_with_text(*db, "Trip \xC3\xBC"));
    db->undo();
    const TimeType& type = db->get_time_type();
    // Saved after the read, with a character outside ASCII and with '&' and '<', which have to be
    // escaped in the file.
    auto added = db->new_event({.time_period = TimePeriod(type.parse_time("2024-05-04 06:00:00"),
                                                          type.parse_time("2024-05-04 07:30:00")),
                                .text = "Neu \xE2\x9C\x93 & <fertig>"});
    added->set_default_color(Color{1, 2, 3});
    db->save_event(added);
    EXPECT_EQ(written(*db), testing::read_file(GOLDEN / "shape-edited.chronark"));
}

// Containers whose sub-events overlap, so that the strategy moves them, stored between
// plain events, with sort orders against store order: a document large enough that its
// entries are read on several threads.
TEST(ChronarkXmlWriterTest, ALargeDocumentWritesEachSubeventWithThePeriodItsContainerGivesIt) {
    // 16,800 events and sub-events.
    constexpr int kContainers = 4200;
    MemoryDB db;
    const auto day = [](int n) { return GregorianTime(BigInt(2460000 + n), 0); };
    db.transact("Fill", [&](ValueUpdater&) {
        for (int n = 0; n < kContainers; ++n) {
            auto container = db.new_container(
                {.time_period = TimePeriod(day(n), day(n)), .text = "C" + std::to_string(n)});
            // The container is saved before its sub-events are created, as they refer to it.
            container->save();
            for (int s = 0; s < 3; ++s) {
                // The three sub-events ask for the same two days, so the container's strategy has
                // to move some of them.
                auto subevent =
                    db.new_subevent({.time_period = TimePeriod(day(n), day(n + 2)),
                                     .text = "S" + std::to_string(n) + "." + std::to_string(s),
                                     .container = container});
                // The sub-events and the plain event of one round share the sort order -n. Later
                // rounds are therefore drawn first, and within a round the store order decides.
                subevent->set_sort_order(-n);
                subevent->save();
            }
            auto event = db.new_event(
                {.time_period = TimePeriod(day(n), day(n + 1)), .text = "E" + std::to_string(n)});
            event->set_sort_order(-n);
            event->save();
        }
    });
    std::map<std::string, TimePeriod> periods;
    int moved = 0;
    for (const auto& event : db.get_all_events()) {
        if (event->is_container()) {
            for (const auto& subevent : std::static_pointer_cast<Container>(event)->subevents()) {
                periods.emplace(subevent->get_text(), subevent->get_time_period());
                // The container starts with its earliest sub-event, so a different start means
                // that the strategy moved this one.
                if (subevent->get_start_time() != event->get_start_time()) {
                    ++moved;
                }
            }
        }
    }
    // emplace ignores a text it already holds, so the full count of 12,600 also shows that the
    // texts are distinct and can serve as keys.
    ASSERT_EQ(periods.size(), 3U * kContainers);
    // Else the test would not tell arranged periods from stored ones.
    ASSERT_GT(moved, 0);
    testing::TempDir dir;
    const fs::path file = dir / "large.chronark";
    export_db_to_chronark_xml(db, file);
    auto read_back = import_db_from_chronark_xml(file);
    std::size_t compared = 0;
    for (const auto& event : read_back->get_all_events()) {
        if (event->is_container()) {
            for (const auto& subevent : std::static_pointer_cast<Container>(event)->subevents()) {
                // Sub-events are matched by text. at() throws for an unknown one, and the counter
                // below catches those that went missing.
                EXPECT_EQ(subevent->get_time_period(), periods.at(subevent->get_text()))
                    << subevent->get_text();
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, periods.size());
    const std::string text = testing::read_file(file);
    // The events by sort order, the later ones first, store order between equal ones.
    EXPECT_LT(text.find(")S4199.0</text>"), text.find("<text>E4199</text>"));
    EXPECT_LT(text.find("<text>E4199</text>"), text.find(")S0.0</text>"));
    EXPECT_LT(text.find(")S0.0</text>"), text.find("<text>E0</text>"));
}

TEST(ChronarkXmlWriterTest, ALargeWriteThatFailsHalfWayLeavesTheFileAsItWas) {
    MemoryDB db;
    fill_large_document(db);
    testing::TempDir dir;
    const fs::path file = dir / "large.chronark";
    export_db_to_chronark_xml(db, file);
    const std::string before = testing::read_file(file);
    auto event = db.find_event_with_id(1);
    event->set_text("Edited");
    db.save_event(event);
    testing::FailingFileOps ops;
    // The third write call fails, so part of the new text has already gone out by then.
    ops.fail(testing::FailingFileOps::Call::write, std::errc::no_space_on_device, 3);
    try {
        export_db_to_chronark_xml(db, file, ops);
        ADD_FAILURE() << "the write did not fail";
    } catch (const ChronarkIOError& e) {
        // The message names the target first and then the temporary file, which shows that new
        // bytes go beside the target and not into it.
        EXPECT_EQ(std::string(e.what()),
                  "Unable to save chronark data to '" + file.string() +
                      "'. File left unmodified.\n\nUnable to write to temporary dbfile '" +
                      file.string() + ".tmp1'.\n\nNo space left on device");
    }
    // No write is tried again after the one that failed.
    EXPECT_EQ(ops.calls(testing::FailingFileOps::Call::write), 3);
    EXPECT_EQ(testing::read_file(file), before);
    // One entry left in the folder means that the temporary file was removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// An exporter kept for a document writes each state as a fresh exporter writes it, though it
// copies from its last write whatever it finds unchanged.
class KeptExporter {
  public:
    explicit KeptExporter(MemoryDB& db) : db_(db), exporter_(db, Exporter::Writes::every) {}

    // The bytes the kept exporter writes, after checking them against a fresh write.
    std::string write_and_compare() {
        // Both files are made from the same state of the document, with no edit in between, so a
        // difference can only come from what the kept exporter reused.
        exporter_.export_to(dir_ / "kept.chronark");
        export_db_to_chronark_xml(db_, dir_ / "fresh.chronark");
        std::string kept = testing::read_file(dir_ / "kept.chronark");
        const std::string fresh = testing::read_file(dir_ / "fresh.chronark");
        const auto [a, b] = std::mismatch(kept.begin(), kept.end(), fresh.begin(), fresh.end());
        EXPECT_TRUE(a == kept.end() && b == fresh.end())
            << "differs at byte " << (a - kept.begin()) << ": kept "
            << std::string(a, a + std::min<std::ptrdiff_t>(120, kept.end() - a)) << "\nfresh "
            << std::string(b, b + std::min<std::ptrdiff_t>(120, fresh.end() - b));
        return kept;
    }
    Exporter& exporter() { return exporter_; }
    fs::path path() const { return dir_ / "kept.chronark"; }

  private:
    MemoryDB& db_;
    Exporter exporter_;
    testing::TempDir dir_;
};

struct KeptWriteEdit {
    const char* name;
    std::function<void(MemoryDB&)> edit;
};

TEST(ChronarkXmlWriterTest, AKeptExporterWritesEveryEditAsAFreshOneDoes) {
    auto db = import_db_from_chronark_xml(GOLDEN / "shape.chronark");
    const TimeType& type = db->get_time_type();
    const auto at = [&](const char* text) { return type.parse_time(text); };
    // Looks the event up again by its text each time, since earlier edits may have replaced the
    // stored one.
    const auto set_period = [&](const char* text, const char* start, const char* end) {
        auto event = event_with_text(*db, text);
        event->set_time_period(TimePeriod(at(start), at(end)));
        db->save_event(event);
    };
    // The edits build on each other, so their order matters: "Founding" becomes "Founded" before
    // it is used as a target, "Alpha" is created before it is deleted, and the undos and the redo
    // act on the edits just before them.
    const std::vector<KeptWriteEdit> edits = {
        {"nothing", [](MemoryDB&) {}},
        {"a plain event's text",
         [&](MemoryDB& d) {
             auto event = event_with_text(d, "Founding");
             event->set_text("Founded");
             d.save_event(event);
         }},
        {"the name of a category that events and the view use",
         [&](MemoryDB& d) {
             auto category = d.get_category_by_name("Reise \xC3\xBC");
             // A fatal assertion leaves only this lambda; the loop below still compares the write
             // and goes on with the next edit.
             ASSERT_TRUE(category);
             category->set_name("Reise \xC3\xA4");
             d.save_category(category);
         }},
        {"a sub-event's period, which moves its container's end",
         [&](MemoryDB&) { set_period("Day one", "2024-06-01 00:00:00", "2024-06-09 00:00:00"); }},
        {"a sub-event moved onto its siblings, which the strategy moves apart",
         [&](MemoryDB&) { set_period("First", "2024-05-20 00:00:00", "2024-05-29 00:00:00"); }},
        {"an event deleted", [&](MemoryDB& d) { d.delete_event(event_with_text(d, "a(b)")); }},
        {"two undos",
         [](MemoryDB& d) {
             d.undo();
             d.undo();
         }},
        {"a redo", [](MemoryDB& d) { d.redo(); }},
        {"an event placed before another",
         [&](MemoryDB& d) {
             d.place_event_before_event(*event_with_text(d, "Point"),
                                        *event_with_text(d, "Founded"));
         }},
        {"a new event",
         [&](MemoryDB& d) {
             d.save_event(d.new_event(
                 {.time_period = TimePeriod(at("2024-05-04 06:00:00"), at("2024-05-05 00:00:00")),
                  .text = "Neu"}));
         }},
        {"a category deleted",
         [&](MemoryDB& d) { d.delete_category(d.get_category_by_name("Work & play")); }},
        {"two new categories",
         [&](MemoryDB& d) {
             for (const char* name : {"Alpha", "Beta"}) {
                 auto category = d.new_category();
                 category->update(name, Color{1, 2, 3});
                 d.save_category(category);
             }
         }},
        {"a category deleted by its id and saved again under it, which puts it last",
         [&](MemoryDB& d) {
             auto category = d.get_category_by_name("Alpha");
             // The category object keeps its id after the deletion, so saving it again brings it
             // back under the same id.
             d.delete_category(*category->get_id());
             d.save_category(category);
             ASSERT_EQ(d.get_categories().back()->get_name(), "Alpha");
         }},
        {"an era renamed",
         [&](MemoryDB& d) {
             auto era = d.get_all_eras().front();
             era->set_name("Era \xE2\x9C\x93");
             d.save_era(era);
         }},
        {"a container deleted",
         [&](MemoryDB& d) { d.delete_event(event_with_text(d, "Overlap")); }},
    };
    KeptExporter kept(*db);
    // This write has nothing to copy from. It gives the later ones their base and the first text
    // to compare with.
    std::string last = kept.write_and_compare();
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        edit(*db);
        const std::string now = kept.write_and_compare();
        // Every edit except "nothing" has to change the bytes, since an edit without effect would
        // prove nothing about reused text. The "nothing" row has to give the same bytes twice.
        EXPECT_EQ(now == last, std::string(name) == "nothing");
        last = now;
    }
}

// A document just below the size up to which its texts are kept: its first write is made
// by several threads, and the ones after copy what they can.
TEST(ChronarkXmlWriterTest, AKeptWriteThatFailsHalfWayLeavesTheFileAndTheNextWriteWhole) {
    MemoryDB db;
    fill_large_document(db);
    KeptExporter kept(db);
    kept.write_and_compare();
    // The second write can already copy from the first, so the failure below hits an exporter that
    // holds kept texts.
    kept.write_and_compare();
    const std::string before = testing::read_file(kept.path());
    auto event = db.find_event_with_id(7);
    event->set_text("Edited");
    db.save_event(event);
    testing::FailingFileOps ops;
    ops.fail(testing::FailingFileOps::Call::write, std::errc::no_space_on_device, 3);
    EXPECT_THROW(kept.exporter().export_to(kept.path(), ops), ChronarkIOError);
    EXPECT_EQ(ops.calls(testing::FailingFileOps::Call::write), 3);
    EXPECT_EQ(testing::read_file(kept.path()), before);
    // The failed attempt must not count as the last write. If the exporter took the edit as
    // already written, the comparison with a fresh file would show it.
    const std::string after = kept.write_and_compare();
    EXPECT_NE(after.find("<text>Edited</text>"), std::string::npos);
}

TEST(ChronarkXmlWriterTest, WritesTheBuildsFullVersion) {
    MemoryDB db;
    testing::TempDir dir;
    // Reads the file directly because written() would overwrite the version. The pattern has no
    // closing tag, so a build's own suffix may follow the number.
    export_db_to_chronark_xml(db, dir / "out.chronark");
    EXPECT_NE(testing::read_file(dir / "out.chronark").find("  <version>2.12.0"),
              std::string::npos);
}

}  // namespace
}  // namespace chronark
