/*
 * Checks that the locked flag of a sub-event survives reading and writing a file, even where the
 * sub-event itself answers that it is not locked. The tests build the file text with document,
 * import it, and compare the export byte for byte with the text they expect. The fixture holds the
 * two file paths and resets the process-wide strategy switch, which decides what get_locked
 * answers. The first test changes nothing between reading and writing; the second edits sub-events
 * and follows which stored flags change.
 */
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/subevent.h"
#include "dataexport/chronarkxml.h"
#include "dataimport/chronarkxml.h"
#include "features/experimental/experimentalfeatures.h"
#include "meta/version.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::write_file;

// One event of a file, in the form the writer gives it.
struct EventLines {
    // Day and hour with a blank between them: "01 08" becomes 2024-05-01 08:00:00 in the file.
    std::string start;
    std::string end;
    // The prefix sets the kind: "[1]" is a container, "(1)" a sub-event of container 1, and no
    // prefix a plain event. The text goes into the file unescaped, so it must hold no markup.
    std::string text;
    bool locked = false;
    bool ends_today = false;
};

std::string flag(bool value) {
    return value ? "True" : "False";
}

std::string event_lines(const EventLines& event) {
    // Containers are written without progress and default_color, so those two lines are left out
    // for them; otherwise the exact comparison would fail.
    const bool container = event.text.starts_with("[");
    return "    <event>\n      <start>2024-05-" + event.start +
           ":00:00</start>\n      <end>2024-05-" + event.end + ":00:00</end>\n      <text>" +
           event.text + "</text>\n" + (container ? "" : "      <progress>0</progress>\n") +
           "      <fuzzy>False</fuzzy>\n      <fuzzy_start>False</fuzzy_start>\n"
           "      <fuzzy_end>False</fuzzy_end>\n      <locked>" +
           flag(event.locked) + "</locked>\n      <ends_today>" + flag(event.ends_today) +
           "</ends_today>\n" +
           (container ? "" : "      <default_color>200,200,200</default_color>\n") +
           "    </event>\n";
}

// A whole file exactly as the writer of this build gives it.
std::string document(const std::vector<EventLines>& events) {
    // The version comes from the build, so that the expected text keeps matching what the exporter
    // writes when the version changes.
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<chronark>\n  <version>" +
                       get_full_version() +
                       "</version>\n  <timetype>gregoriantime</timetype>\n  <categories>\n"
                       "  </categories>\n  <events>\n";
    for (const EventLines& event : events) {
        text += event_lines(event);
    }
    return text +
           "  </events>\n  <view>\n    <hidden_categories>\n    </hidden_categories>\n"
           "    <collapsed_categories>\n    </collapsed_categories>\n  </view>\n</chronark>\n";
}

struct LockedCase {
    const char* name;
    std::vector<EventLines> events;
};

class LockedSubeventTest : public ::testing::Test {
  protected:
    // The switch outlives the test object. Resetting it here, which happens after a failed test
    // too, keeps the extended strategy from leaking into the next test.
    ~LockedSubeventTest() override { EXTENDED_CONTAINER_STRATEGY().set_active(false); }

    std::unique_ptr<MemoryDB> read(const std::string& text) {
        write_file(file_, text);
        return import_db_from_chronark_xml(file_);
    }
    std::string written(MemoryDB& db) {
        export_db_to_chronark_xml(db, out_);
        return read_file(out_);
    }
    // The sub-events of a read by text, and whether each answers locked.
    static std::map<std::string, bool> locked_subevents(MemoryDB& db) {
        // Keyed by text, so two sub-events with the same text would merge into one entry; the
        // cases give each its own.
        std::map<std::string, bool> locked;
        for (const auto& container : db.get_containers()) {
            for (const auto& subevent : container->subevents()) {
                locked[subevent->get_text()] = subevent->get_locked();
            }
        }
        return locked;
    }

    // Must stay ahead of the two paths, since members are initialised in the order of declaration
    // and both paths are built from it.
    testing::TempDir dir_;
    fs::path file_ = dir_ / "in.chronark";
    fs::path out_ = dir_ / "out.chronark";
};

TEST_F(LockedSubeventTest, AFileWithLockedSubeventsIsWrittenBackUnchangedUnderBothStrategies) {
    // A container spans its sub-events.
    const std::vector<LockedCase> cases = {
        {"one locked sub-event", {{"01 08", "02 08", "[1]Trip"}, {"01 08", "02 08", "(1)A", true}}},
        {"locked and unlocked siblings",
         {{"01 08", "06 08", "[1]Trip"},
          {"01 08", "02 08", "(1)A", true},
          {"03 08", "04 08", "(1)B"},
          {"05 08", "06 08", "(1)C", true}}},
        {"a locked sub-event that ends today",
         {{"01 08", "02 08", "[1]Trip"}, {"01 08", "02 08", "(1)A", true, true}}},
        {"two containers and a locked plain event",
         {{"01 08", "02 08", "[1]Trip"},
          {"03 08", "04 08", "[2]Stay"},
          {"01 08", "02 08", "(1)A", true},
          {"03 08", "04 08", "(2)B", true},
          {"05 08", "06 08", "Plain", true}}},
    };
    for (const LockedCase& row : cases) {
        for (const bool extended : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (extended ? ", extended" : ", default"));
            // Set before the import, so that reading, the answers and the export run under the
            // same strategy.
            EXTENDED_CONTAINER_STRATEGY().set_active(extended);
            const std::string text = document(row.events);
            auto db = read(text);
            // The default strategy lets its container move a sub-event, locked or not.
            std::map<std::string, bool> expected;
            for (const EventLines& event : row.events) {
                if (event.text.starts_with("(")) {
                    // Dropping three characters turns "(1)A" into "A", which works for ids of one
                    // digit. A locked A is expected to answer false by default and true under the
                    // extended strategy.
                    expected[event.text.substr(3)] = extended && event.locked;
                }
            }
            EXPECT_EQ(locked_subevents(*db), expected);
            // Under the default strategy this holds although get_locked has just answered false,
            // so the export cannot rely on that answer.
            EXPECT_EQ(written(*db), text);
        }
    }
}

// The switch is left off here, so this runs under the default strategy.
TEST_F(LockedSubeventTest, OnlyAnEditOfTheSubeventItselfChangesItsStoredFlag) {
    const std::vector<EventLines> events = {{"01 08", "04 08", "[1]Trip"},
                                            {"01 08", "02 08", "(1)A", true},
                                            {"03 08", "04 08", "(1)B"}};
    auto db = read(document(events));
    // Looks the sub-event up in the database at each call, so the second edit starts from what the
    // first save left behind.
    const auto by_text = [&](const std::string& text) {
        for (const auto& subevent : db->get_containers().at(0)->subevents()) {
            if (subevent->get_text() == text) {
                return subevent;
            }
        }
        throw std::runtime_error("no sub-event " + text);
    };

    // Saving a sibling saves every sub-event of the container.
    auto sibling = by_text("B");
    sibling->set_text("B2");
    db->save_event(sibling);
    // A stays locked in this expectation, although saving B saved A along with it. The list is
    // carried on to the second check, which therefore also expects B2.
    std::vector<EventLines> expected = events;
    expected[2].text = "(1)B2";
    EXPECT_EQ(written(*db), document(expected));

    // The editor of the default strategy shows the sub-event unlocked and stores what it
    // shows.
    auto edited = by_text("A");
    EXPECT_FALSE(edited->get_locked());
    // get_locked gives false here, so this update really passes an unlocked state, and that is
    // what clears the stored flag.
    edited->update(edited->get_start_time(), edited->get_end_time(), "A", nullptr, false,
                   edited->get_locked());
    db->save_event(edited);
    expected[1].locked = false;
    EXPECT_EQ(written(*db), document(expected));
}

}  // namespace
}  // namespace chronark
