/*
 * Opens tutorials, a folder and a calendar file, then checks the path, time type and flags of the
 * resulting MemoryDB objects. The calendar test also opens one file twice to show that the import
 * options are not remembered between calls.
 */
#include "db/openimports.h"

#include "calendar/clock.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "support/file_contents.h"
#include "support/mock_storage_ui.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chronark {
namespace {

namespace fs = std::filesystem;

TEST(OpenImportsTest, TutorialsAndFoldersCarryTheirKeyOrPath) {
    // The clock is pinned while the three are opened, so that nothing made from the current time
    // depends on the day of the run.
    set_clock([] { return WallClockTime{2024, 5, 17, 8, 0, 0}; });
    testing::TempDir dir;
    const auto tutorial = open_gregorian_tutorial_chronark(":tutorial:");
    const auto numeric = open_numeric_tutorial_chronark(":numtutorial:");
    const auto folder = open_directory_chronark(dir.path());
    set_clock({});

    EXPECT_EQ(tutorial->path(), ":tutorial:");
    EXPECT_EQ(tutorial->get_time_type().name(), "gregoriantime");
    EXPECT_EQ(numeric->path(), ":numtutorial:");
    EXPECT_EQ(numeric->get_time_type().name(), "numtime");
    EXPECT_EQ(folder->path(), dir.path().string());
    for (MemoryDB* db : {tutorial.get(), numeric.get(), folder.get()}) {
        EXPECT_FALSE(db->is_saved());
        EXPECT_FALSE(db->get_should_lock());
    }
    EXPECT_FALSE(tutorial->is_read_only());
    EXPECT_FALSE(numeric->is_read_only());
    // The folder differs from the tutorials here: they can be edited in memory, while its view is
    // read-only.
    EXPECT_TRUE(folder->is_read_only());
}

TEST(OpenImportsTest, ACalendarAsksForTheOptionsEveryTime) {
    testing::TempDir dir;
    const fs::path file = dir / "c.ics";
    // The alarm on 8 May at 09:00 lies before the due time on 10 May at 12:00. Taken as a start
    // time it gives the event a length; ignored, it leaves a single point in time.
    testing::write_file(file,
                        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTODO\r\nSUMMARY:T\r\n"
                        "DUE:20240510T120000\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                        "TRIGGER;VALUE=DATE-TIME:20240508T090000\r\nEND:VALARM\r\n"
                        "END:VTODO\r\nEND:VCALENDAR\r\n");
    ::testing::StrictMock<testing::MockStorageUi> ui;
    int shown = 0;
    const IcsOptionsDialog dialog = [&] {
        ++shown;
        // The counter has already been raised, so the first import gets true and the second false.
        return IcsImportOptions{.trigger_as_start_time = shown == 1};
    };

    const auto first = db_open_ics(file, ui, dialog);
    const auto second = db_open_ics(file, ui, dialog);

    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(first->get_all_events().at(0)->is_period());
    EXPECT_FALSE(second->get_all_events().at(0)->is_period());
    EXPECT_EQ(first->path(), "");
    EXPECT_TRUE(first->is_read_only());
    EXPECT_FALSE(first->is_saved());
}

}  // namespace
}  // namespace chronark
