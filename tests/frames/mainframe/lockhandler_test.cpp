/*
 * Runs LockHandler against real files in a temporary directory, with the owner fixed to user "me"
 * and process 4242. The fixture supplies the view that receives warnings, a stream for diagnostics
 * and a FileOps that can be told to fail one kind of call. Most tests lock a path first, then
 * compare three things: what lies on the disk, what the stream holds and which warnings the view
 * received. A lock is the file itself, so several tests write or link that file by hand to stand
 * for another owner.
 */
#include "frames/mainframe/lockhandler.h"

#include "canvas/data/memorydb/db.h"
#include "db/db.h"
#include "db/openimports.h"
#include "support/failing_file_ops.h"
#include "support/file_contents.h"
#include "support/mock_main_frame_view.h"
#include "support/mock_storage_ui.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>
#include <string>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using ::testing::_;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::NiceMock;
using testing::read_file;
using ::testing::StrictMock;
using testing::write_file;
using Call = testing::FailingFileOps::Call;

const LockOwner me{"me", 4242};

class LockHandlerTest : public ::testing::Test {
  protected:
    // lock() writes nothing for a document that asks for no lock, so the tests that expect a lock
    // file need this flag.
    LockHandlerTest() { document.set_should_lock(true); }

    LockHandler handler(FileOps& file_ops) { return LockHandler(view, out, me, file_ops); }

    testing::TempDir dir;
    // No test creates this file: locking works on the name and does not need the document to
    // exist.
    fs::path path = dir / "x.chronark";
    fs::path lock_path = dir / "x.chronark.lock";
    MemoryDB document;
    // A strict mock fails on calls nobody expected, so a test without EXPECT_CALL also proves that
    // no warning was shown.
    StrictMock<testing::MockMainFrameView> view;
    std::ostringstream out;
    testing::FailingFileOps ops;
};

TEST_F(LockHandlerTest, WritesThreeLinesWithoutAFinalLineBreakAndRemovesThem) {
    auto lock = handler(ops);
    lock.lock(path, document);
    // MatchesRegex must match the whole text, so a line break after 4242 would fail here.
    EXPECT_THAT(
        read_file(lock_path),
        MatchesRegex("me\n[0-9]+-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]\n4242"));
    EXPECT_TRUE(lock.locked(path));
    EXPECT_TRUE(lock.the_lock_is_mine(path));
    lock.unlock(path);
    EXPECT_FALSE(fs::exists(lock_path));
    EXPECT_FALSE(lock.locked(path));
    // A second unlock finds no file and has to pass quietly.
    EXPECT_NO_THROW(lock.unlock(path));
    EXPECT_EQ(out.str(), "");
}

TEST_F(LockHandlerTest, OwnsOnlyALockFileNamingItsUserAndProcess) {
    // The first line must be the user and the third the process id, both with surrounding blanks
    // ignored. The second line may hold anything and later lines are skipped, so "me\n4242" fails:
    // its id stands on line two.
    const struct {
        const char* content;
        bool mine;
    } cases[] = {
        {"me\n2026-12-26 10:00:00\n4242", true},
        {" me \r\nanything\r\n 4242 \r\n", true},
        {"me\n\n4242\nmore", true},
        {"other\n2026-12-26 10:00:00\n4242", false},
        {"me\n2026-12-26 10:00:00\n4243", false},
        {"me\n4242", false},
        {"", false},
    };
    auto lock = handler(ops);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.content);
        write_file(lock_path, row.content);
        // Presence alone makes a lock: even the empty file counts, although it belongs to nobody.
        EXPECT_TRUE(lock.locked(path));
        EXPECT_EQ(lock.the_lock_is_mine(path), row.mine);
    }
    fs::remove(lock_path);
    EXPECT_FALSE(lock.the_lock_is_mine(path));
}

TEST_F(LockHandlerTest, DocumentsThatAskForNoLockWriteNone) {
    NiceMock<testing::MockStorageUi> ui;
    const fs::path folder = dir / "folder";
    fs::create_directory(folder);
    auto lock = handler(ops);
    for (const auto& [name, opened] :
         {std::pair{std::string(":tutorial:"), open_gregorian_tutorial_chronark(":tutorial:")},
          std::pair{folder.string(), db_open(folder.string(), ui)}}) {
        SCOPED_TRACE(name);
        lock.lock(name, *opened);
        EXPECT_FALSE(lock.locked(name));
    }
    // Counting the attempts also rules out a lock file that was created and removed again.
    EXPECT_EQ(ops.calls(Call::create_exclusive), 0);
    EXPECT_EQ(out.str(), "");
}

TEST_F(LockHandlerTest, ALinkAtTheLockNameIsALockAndItsTargetStaysUntouched) {
    const fs::path target = dir / "target";
    write_file(target, "keep me");
    fs::create_symlink(target, lock_path);
    const fs::path dangling_document = dir / "y.chronark";
    // fs::exists follows links and reports a dangling one as absent, so locked() has to notice the
    // link itself.
    fs::create_symlink(dir / "nowhere", dir / "y.chronark.lock");
    auto lock = handler(ops);
    for (const auto& document_path : {path, dangling_document}) {
        SCOPED_TRACE(document_path);
        EXPECT_TRUE(lock.locked(document_path));
        EXPECT_FALSE(lock.the_lock_is_mine(document_path));
        EXPECT_CALL(view, DisplayUnownedWarning(std::string(LOCKED_WARNING)));
        EXPECT_THROW(lock.lock(document_path, document), LockedException);
    }
    EXPECT_EQ(read_file(target), "keep me");
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

TEST_F(LockHandlerTest, AFailedWriteIsReportedAndLeavesNoLockFile) {
    const std::string warning = "Unable to take lock on " + path.string() +
                                "\nThis means you can't edit the chronark.\nCheck if you have "
                                "write access to this directory.";
    // A failed create leaves nothing behind, but after a failed write or close the file already
    // exists and must be taken away again.
    for (const Call call : {Call::create_exclusive, Call::write, Call::close}) {
        SCOPED_TRACE(static_cast<int>(call));
        testing::FailingFileOps failing;
        failing.fail(call, call == Call::create_exclusive ? std::errc::permission_denied
                                                          : std::errc::no_space_on_device);
        // Text left from the previous pass could satisfy the HasSubstr checks below.
        out.str("");
        auto lock = handler(failing);
        EXPECT_CALL(view, DisplayWarningMessage(warning));
        EXPECT_THROW(lock.lock(path, document), LockedException);
        EXPECT_FALSE(lock.locked(path));
        EXPECT_THAT(out.str(), HasSubstr(lock_path.string()));
        EXPECT_THAT(out.str(), HasSubstr(call == Call::create_exclusive ? "Permission denied"
                                                                        : "No space left"));
    }
}

TEST_F(LockHandlerTest, AFailedRemovalReachesTheCaller) {
    testing::FailingFileOps failing;
    failing.fail(Call::remove, std::errc::permission_denied);
    auto lock = handler(failing);
    lock.lock(path, document);
    EXPECT_THROW(lock.unlock(path), ChronarkError);
    // The failed removal left the file in place, so the path still counts as locked.
    EXPECT_TRUE(lock.locked(path));
}

TEST(ThisProcess, NamesTheLoginUserAndTheProcessId) {
    const LockOwner owner = this_process();
    EXPECT_EQ(owner.pid, ::getpid());
    EXPECT_FALSE(owner.login_name.empty());
}

}  // namespace
}  // namespace chronark
