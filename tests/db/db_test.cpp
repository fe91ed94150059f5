/*
 * Tests db_open, which picks the kind of document from the path it is given: a tutorial key, a
 * folder, a calendar file or a document file. For document files the tests follow the link between
 * the document and its file: opening leaves the disk alone, while each commit, undo and redo
 * writes. The fixture passes a strict mock as the user interface, so a question or warning that a
 * test did not announce fails it. FailingFileOps simulates file system errors without changing
 * real permissions. The last tests cover the helpers that read a first line and probe a folder.
 */
#include "db/db.h"

#include "calendar/gregorian/timetype/timetype.h"
#include "canvas/data/event.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "dataexport/chronarkxml.h"
#include "support/failing_file_ops.h"
#include "support/file_contents.h"
#include "support/mock_storage_ui.h"
#include "support/rich_document.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::read_file;
using testing::write_file;
using Call = testing::FailingFileOps::Call;

// Counts direct children only. Tests use it to show that no extra file, such as a temporary or
// lock file, stays behind.
std::size_t entries(const fs::path& directory) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
}

using testing::WorkingFolder;

class DbOpenTest : public ::testing::Test {
  protected:
    // Only ChronarkIOError is turned into text; another exception type escapes and fails the test.
    // The fallback text lets a successful open show up as a mismatch in the comparison.
    std::string failure(const std::string& path) {
        try {
            db_open(path, ui);
        } catch (const ChronarkIOError& e) {
            return e.what();
        }
        return "no failure";
    }
    // A saved document file with one event "A".
    void write_document() {
        MemoryDB db;
        auto event = db.new_event();
        event->set_text("A");
        db.save_event(event);
        export_db_to_chronark_xml(db, file);
    }
    // On a document from db_open, save_event is a commit and so also writes the file.
    void add_event(MemoryDB& db, const std::string& text) {
        auto event = db.new_event();
        event->set_text(text);
        db.save_event(event);
    }

    ::testing::StrictMock<testing::MockStorageUi> ui;
    testing::TempDir dir;
    // Only a path: the file does not exist until a test writes it. It is declared after dir
    // because its initialiser uses dir.
    fs::path file = dir / "plan.chronark";
};

TEST_F(DbOpenTest, RefusesPathsOfNoKnownKind) {
    write_file(dir / "notes.txt", "");
    // Extensions are matched with their case, so ".Chronark" and ".ICS" are unknown. Apart from
    // notes.txt in the folder none of these files is created, and the answer is still about the
    // format.
    for (const std::string& path :
         {std::string("notes.txt"), (dir / "notes.txt").string(), (dir / "plan.Chronark").string(),
          (dir / "plan.ICS").string()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(failure(path), "Unable to open chronark '" + path + "'.\n\nUnknown format.");
    }
}

TEST_F(DbOpenTest, DispatchesOnThePathAsGiven) {
    // The tutorial key wins over a file of that name in the working folder.
    std::unique_ptr<MemoryDB> tutorial;
    // Declared outside the block so that both documents outlive the change of working folder.
    std::unique_ptr<MemoryDB> numeric;
    {
        const WorkingFolder inside(dir.path());
        write_file(":tutorial:", "not a document");
        tutorial = db_open(":tutorial:", ui);
        numeric = db_open(":numtutorial:", ui);
    }
    EXPECT_EQ(tutorial->path(), ":tutorial:");
    EXPECT_EQ(numeric->get_time_type().name(), "numtime");
    EXPECT_FALSE(tutorial->is_saved());

    // A folder is a folder whatever its name says.
    const fs::path folder = dir / "folder.chronark";
    fs::create_directory(folder);
    const auto folder_db = db_open(folder.string(), ui);
    EXPECT_EQ(folder_db->path(), folder.string());
    EXPECT_TRUE(folder_db->is_read_only());

    write_file(dir / "calendar.ics",
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:E\r\n"
               "DTSTART:20240510T120000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    // Must be set before the open, since the strict mock rejects an unannounced question.
    EXPECT_CALL(ui, ask_ics_import_options()).WillOnce(::testing::Return(IcsImportOptions{}));
    const auto calendar = db_open((dir / "calendar.ics").string(), ui);
    EXPECT_TRUE(calendar->is_read_only());
    EXPECT_FALSE(calendar->is_saved());
    EXPECT_EQ(calendar->get_all_events().size(), 1u);
}

TEST_F(DbOpenTest, RefusesTheOldTextFormatEvenBeforeValidXml) {
    write_document();
    const std::string xml = read_file(file);
    // What follows the first line is a valid document, so the refusal can only come from looking
    // at that line before parsing the XML.
    write_file(file, "# Written by Chronark 0.21.0\n" + xml);
    EXPECT_EQ(failure(file.string()),
              "You are trying to open an old file with a new version of chronark. Please install "
              "version 0.21.1 of chronark to convert it to the new format.");
}

TEST_F(DbOpenTest, ANewPathGetsItsFileAtTheFirstCommit) {
    const testing::TempDir other;
    auto db = db_open(file.string(), ui);
    EXPECT_EQ(db->get_time_type().name(), "gregoriantime");
    EXPECT_TRUE(db->is_saved());
    EXPECT_TRUE(db->get_should_lock());
    EXPECT_FALSE(fs::exists(file));
    // The save function keeps the opened path whatever the document's path says later.
    db->set_path((other / "elsewhere.chronark").string());
    add_event(*db, "first");
    EXPECT_THAT(read_file(file), HasSubstr("<text>first</text>"));
    EXPECT_EQ(entries(other.path()), 0u);
}

TEST_F(DbOpenTest, ANewDocumentTakesTheRequestedCalendar) {
    const GregorianTimeType type;
    auto db = db_open(file.string(), ui, &type);
    EXPECT_EQ(db->get_time_type().name(), type.name());
}

TEST_F(DbOpenTest, OpeningNeverWrites) {
    write_document();
    const std::string before = read_file(file);
    // The time stamp complements the content check, as rewriting identical bytes would leave the
    // text unchanged.
    const auto mtime = fs::last_write_time(file);
    {
        // The inner block destroys the document before the checks, so closing it is covered as
        // well as opening it.
        auto db = db_open(file.string(), ui);
        EXPECT_EQ(db->get_all_events().size(), 1u);
        EXPECT_FALSE(db->is_read_only());
    }
    EXPECT_EQ(read_file(file), before);
    EXPECT_EQ(fs::last_write_time(file), mtime);
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST_F(DbOpenTest, EveryCommitUndoAndRedoRewritesTheFile) {
    write_document();
    auto db = db_open(file.string(), ui);
    EXPECT_FALSE(db->undo_enabled());
    add_event(*db, "B");
    const std::string with_b = read_file(file);
    EXPECT_THAT(with_b, HasSubstr("<text>B</text>"));
    db->undo();
    EXPECT_THAT(read_file(file), ::testing::Not(HasSubstr("<text>B</text>")));
    db->redo();
    // Redo has to restore the exact text written by the original commit, not merely the event.
    EXPECT_EQ(read_file(file), with_b);
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST_F(DbOpenTest, AFileOrFolderThatCannotBeWrittenOpensReadOnlyWithTheWarning) {
    write_document();
    const std::string before = read_file(file);
    // Either failure alone is enough for read-only mode: creating a file in the folder, or the
    // check that the document itself is writable.
    for (const Call call : {Call::create_exclusive, Call::check_writable}) {
        testing::FailingFileOps ops;
        ops.fail(call, std::errc::read_only_file_system);
        // Set anew in each pass and verified right after the open, so both failures must produce
        // their own warning.
        EXPECT_CALL(ui, display_warning_message(
                            "Since the directory of the Chronark file is not writable,\nthe "
                            "chronark is opened in read-only mode"));
        auto db = db_open(file.string(), ui, nullptr, ops);
        ::testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_TRUE(db->is_read_only());
        EXPECT_FALSE(db->is_saved());
        EXPECT_FALSE(db->get_should_lock());
        EXPECT_EQ(read_file(file), before);
    }
}

TEST_F(DbOpenTest, AFileWhoseStatusCannotBeReadIsNoNewDocument) {
    testing::FailingFileOps ops;
    // An unreadable status must not be taken for an absent file. A path treated as new gets an
    // empty document, whose first commit would then write over whatever is there.
    ops.fail(Call::mode_of, std::errc::permission_denied);
    try {
        db_open(file.string(), ui, nullptr, ops);
        FAIL() << "opened";
    } catch (const ChronarkIOError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to read data from '" + file.string() + "'.\n\nPermission denied");
    }
}

TEST_F(DbOpenTest, ADamagedFileFailsWithTheReadersError) {
    write_file(file, "<chronark>");
    // Only the beginning is compared; the rest of the message is left open.
    EXPECT_THAT(failure(file.string()),
                ::testing::StartsWith("Unable to read chronark data from '" + file.string()));
}

TEST(FirstLineTest, ReadsNoMoreThanAskedFor) {
    testing::TempDir dir;
    // Four mebibytes without a line break: the limit of 22 has to end the read, as no newline
    // will.
    write_file(dir / "long", std::string(4 * 1024 * 1024, 'x'));
    EXPECT_EQ(read_first_line(dir / "long", 22), std::string(22, 'x'));
    write_file(dir / "short", "ab\ncd");
    // The newline belongs to the returned line.
    EXPECT_EQ(read_first_line(dir / "short", 22), "ab\n");
    // The comparison stops at the end of the first line, so a prefix that spans two lines does not
    // match even though the file contains it.
    EXPECT_FALSE(file_starts_with(dir / "short", "ab\ncd"));
    EXPECT_TRUE(file_starts_with(dir / "short", "ab"));
    EXPECT_THROW(read_first_line(dir / "missing", 22), ChronarkIOError);
}

TEST(DirectoryProbeTest, LeavesNothingBehind) {
    testing::TempDir dir;
    // The argument is the path of a file that need not exist; its parent folder is what gets
    // probed.
    EXPECT_FALSE(dir_is_read_only(dir / "x.chronark"));
    EXPECT_EQ(entries(dir.path()), 0u);
    // A folder that does not exist is reported as read-only instead of raising an error.
    EXPECT_TRUE(dir_is_read_only(dir / "missing" / "x.chronark"));
}

}  // namespace
}  // namespace chronark
