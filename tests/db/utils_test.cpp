/*
 * Tests the file helpers, above all safe_write, which writes a temporary file beside the target,
 * takes a backup, renames the temporary file over the target and then deletes the backup.
 * FailingFileOps counts the file operations and makes chosen ones fail, so the tests can check
 * both the message and which content is left on disk. Further tests cover side file names,
 * modification dates, the gate around edits and the request for a new path. Most work on real
 * files in a temporary directory.
 */
#include "db/utils.h"

#include "canvas/data/exceptions.h"
#include "support/failing_file_ops.h"
#include "support/file_contents.h"
#include "support/mock_storage_ui.h"
#include "support/small_file_system.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using testing::FailingFileOps;
using testing::read_file;
using testing::write_file;
using Call = FailingFileOps::Call;

// Any other exception type passes through and fails the test. The text "no failure" makes a
// missing error show up in the comparison.
std::string failure_text(const std::function<void()>& action) {
    try {
        action();
    } catch (const ChronarkIOError& e) {
        return e.what();
    }
    return "no failure";
}

class SafeWriteTest : public ::testing::Test {
  protected:
    std::string side(const char* suffix) const { return file.string() + "." + suffix; }
    // The message expected when the new content has not reached the path, which covers failures up
    // to and including the rename.
    std::string unmodified(const std::string& step, const std::string& cause) const {
        return "Unable to save chronark data to '" + file.string() +
               "'. File left unmodified.\n\n" + step + "\n\n" + cause;
    }

    testing::TempDir dir;
    // Built from dir, which must therefore stay declared before it.
    fs::path file = dir / "plan.chronark";
};

TEST_F(SafeWriteTest, ReplacesTheFileAndLeavesNoSideFiles) {
    write_file(file, "old");
    safe_write(file, "new content\n");
    EXPECT_EQ(read_file(file), "new content\n");
    // One directory entry means that the temporary file and the backup are both gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(SafeWriteTest, ANewFileNeedsNoBackup) {
    FailingFileOps ops;
    safe_write(file, "first", ops);
    EXPECT_EQ(read_file(file), "first");
    // Nothing exists to be linked, and the temporary file vanishes through its rename, so no
    // removal is needed either.
    EXPECT_EQ(ops.calls(Call::link), 0);
    EXPECT_EQ(ops.calls(Call::remove), 0);
}

TEST_F(SafeWriteTest, ALeftOverTemporaryFileOrPlantedLinkTakesTheNextNumber) {
    write_file(file, "old");
    write_file(side("tmp1"), "left over");
    const fs::path victim = dir / "victim";
    write_file(victim, "keep me");
    // Writing through this link would overwrite the victim, so a name taken by a link has to count
    // as used, just like the plain file at tmp1.
    fs::create_symlink(victim, side("tmp2"));

    FailingFileOps ops;
    // The forced failure at the rename puts the chosen name, tmp3, into the message and leaves the
    // backup in place to be looked at.
    ops.fail(Call::rename, std::errc::io_error);
    EXPECT_EQ(failure_text([&] { safe_write(file, "new", ops); }),
              unmodified("Unable to rename temporary dbfile '" + side("tmp3") + "' to original.",
                         "Input/output error"));
    EXPECT_EQ(read_file(victim), "keep me");
    EXPECT_EQ(read_file(side("tmp1")), "left over");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(side("tmp2"))));
    // The status of the link itself is read, so even a dangling link at this name would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(side("tmp3"))));
    EXPECT_EQ(read_file(side("bak1")), "old");
    EXPECT_EQ(read_file(file), "old");
}

TEST_F(SafeWriteTest, KeepsThePermissionsOfTheFile) {
    for (const mode_t mode : {0600, 0640, 0664}) {
        write_file(file, "old");
        // The mode is set explicitly because the mode of a newly created file depends on the
        // process's umask. With a umask of 022, for example, a request for 0664 yields 0644.
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        safe_write(file, "new");
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        // The mask keeps the permission bits and drops the file type, which st_mode also holds.
        EXPECT_EQ(status.st_mode & 07777, mode);
    }
}

TEST_F(SafeWriteTest, ALinkAtThePathStaysALinkAndItsTargetIsReplaced) {
    const fs::path target = dir / "real.chronark";
    write_file(target, "old");
    fs::create_symlink(target, file);
    // Renaming over the link itself would replace it with a plain file and leave the target old,
    // so the save has to go to the file behind the link.
    safe_write(file, "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_EQ(read_file(target), "new");
}

TEST_F(SafeWriteTest, WhereHardLinksAreRefusedTheBackupIsACopy) {
    write_file(file, "old");
    FailingFileOps ops;
    ops.fail(Call::link, std::errc::operation_not_permitted);
    safe_write(file, "new", ops);
    EXPECT_EQ(read_file(file), "new");
    // The single copy proves that the fallback ran; the backup it made is deleted after the
    // successful save like a linked one.
    EXPECT_EQ(ops.calls(Call::copy_exclusive), 1);
    EXPECT_FALSE(fs::exists(side("bak1")));
}

// One failing operation and the report it must lead to. The step text holds tmp1, bak1 or DIR in
// place of real paths, because the temporary directory is known only when the test runs.
struct Fault {
    const char* name;
    Call call;
    std::errc error;
    bool replaced;  // whether the new content is at the path after the failure
    const char* step;
    const char* cause;
};

class SafeWriteFaultTest : public SafeWriteTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(SafeWriteFaultTest, LeavesACompleteFileAndSaysWhichOne) {
    const Fault& fault = GetParam();
    write_file(file, "old content");
    FailingFileOps ops;
    ops.fail(fault.call, fault.error);
    // The copy is reached only when the hard link is refused, so the link has to fail as well.
    if (fault.call == Call::copy_exclusive) {
        ops.fail(Call::link, std::errc::operation_not_supported);
    }
    std::string step = fault.step;
    for (const char* suffix : {"tmp1", "bak1"}) {
        const auto at = step.find(suffix);
        if (at != std::string::npos) {
            step.replace(at, std::string(suffix).size(), side(suffix));
        }
    }
    const auto at_dir = step.find("DIR");
    if (at_dir != std::string::npos) {
        step.replace(at_dir, 3, dir.path().string());
    }
    // Once the rename is done the new content is in place, so the message must say that the data
    // was saved, not that the file is unmodified.
    const std::string expected = fault.replaced ? "Chronark data saved to '" + file.string() +
                                                      "', but the save could not be finished.\n\n" +
                                                      step + "\n\n" + fault.cause
                                                : unmodified(step, fault.cause);

    EXPECT_EQ(failure_text([&] { safe_write(file, "new content", ops); }), expected);
    EXPECT_EQ(read_file(file), fault.replaced ? "new content" : "old content");
    // No temporary file is left; a backup stays where the failure left it.
    EXPECT_FALSE(fs::exists(side("tmp1")));
    // A backup exists from just before the rename until its deletion. Failures in between, or of
    // the deletion itself, leave it; a failure while taking it leaves none.
    const bool backup_taken = fault.call == Call::rename || fault.call == Call::sync_directory ||
                              fault.call == Call::remove;
    EXPECT_EQ(fs::exists(side("bak1")), backup_taken);
}

// The cases from status to rename expect the old content. The last two, directory_sync and
// backup_delete, fail after the rename and expect the new one.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, SafeWriteFaultTest,
    ::testing::Values(
        Fault{"status", Call::mode_of, std::errc::permission_denied, false,
              "Unable to write to temporary dbfile 'tmp1'.", "Permission denied"},
        Fault{"create", Call::create_exclusive, std::errc::no_space_on_device, false,
              "Unable to write to temporary dbfile 'tmp1'.", "No space left on device"},
        Fault{"write", Call::write, std::errc::no_space_on_device, false,
              "Unable to write to temporary dbfile 'tmp1'.", "No space left on device"},
        Fault{"sync", Call::sync, std::errc::io_error, false,
              "Unable to write to temporary dbfile 'tmp1'.", "Input/output error"},
        Fault{"permissions", Call::set_mode, std::errc::operation_not_permitted, false,
              "Unable to write to temporary dbfile 'tmp1'.", "Operation not permitted"},
        Fault{"close", Call::close, std::errc::io_error, false,
              "Unable to write to temporary dbfile 'tmp1'.", "Input/output error"},
        Fault{"backup", Call::link, std::errc::io_error, false, "Unable to take backup to 'bak1'.",
              "Input/output error"},
        Fault{"backup_copy", Call::copy_exclusive, std::errc::no_space_on_device, false,
              "Unable to take backup to 'bak1'.", "No space left on device"},
        Fault{"rename", Call::rename, std::errc::io_error, false,
              "Unable to rename temporary dbfile 'tmp1' to original.", "Input/output error"},
        Fault{"directory_sync", Call::sync_directory, std::errc::io_error, true,
              "Unable to sync the directory 'DIR'.", "Input/output error"},
        Fault{"backup_delete", Call::remove, std::errc::io_error, true,
              "Unable to delete backup dbfile 'bak1'.", "Input/output error"}),
    [](const ::testing::TestParamInfo<Fault>& param_info) { return param_info.param.name; });

TEST_F(SafeWriteTest, AFailingWriteOperationLeavesTheFileAndNoTemporaryFile) {
    write_file(file, "old");
    // The writer fails after producing some text. Its own message becomes the cause, under a step
    // that speaks of writing chronark data and not of a file operation.
    const auto failing = [](TextSink& out) {
        out += "partial";
        throw std::runtime_error("bad time");
    };
    EXPECT_EQ(failure_text([&] { safe_write(file, failing); }),
              unmodified("Unable to write chronark data.", "bad time"));
    EXPECT_EQ(read_file(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(SafeWriteTest, AWriteRefusedPartWayLeavesTheOldFileComplete) {
    write_file(file, "old");
    FailingFileOps ops;
    // The first block goes through and the second is refused, so the temporary file is incomplete
    // at the moment of the failure.
    ops.fail(Call::write, std::errc::no_space_on_device, 2);
    const auto large = [](TextSink& out) {
        // Each piece has 8 bytes, so this makes three blocks of text. Two counted writes thus show
        // that the save stopped at the failure.
        for (std::size_t i = 0; i < 3 * TextSink::BLOCK_SIZE / 8; ++i) {
            out += "<event>\n";
        }
    };
    EXPECT_EQ(failure_text([&] { safe_write(file, large, ops); }),
              unmodified("Unable to write to temporary dbfile '" + side("tmp1") + "'.",
                         "No space left on device"));
    EXPECT_EQ(ops.calls(Call::write), 2);
    EXPECT_EQ(ops.calls(Call::rename), 0);
    EXPECT_EQ(read_file(file), "old");
    EXPECT_FALSE(fs::exists(side("tmp1")));
}

TEST_F(SafeWriteTest, ATemporaryFileThatCannotBeRemovedChangesNothingOfTheReport) {
    write_file(file, "old");
    FailingFileOps ops;
    ops.fail(Call::sync, std::errc::io_error);
    // The failed sync leads to a removal of the temporary file, which fails too. The report must
    // keep the first error, and the removal is tried once.
    ops.fail(Call::remove, std::errc::io_error);
    EXPECT_EQ(failure_text([&] { safe_write(file, "new", ops); }),
              unmodified("Unable to write to temporary dbfile '" + side("tmp1") + "'.",
                         "Input/output error"));
    EXPECT_EQ(ops.calls(Call::remove), 1);
    EXPECT_EQ(read_file(file), "old");
}

std::string folder_listing(const fs::path& folder) {
    std::string names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Each name gets a space in front, so a folder holding just the plan file gives "
        // plan.chronark" and any further file changes the text.
        names += " " + entry.path().filename().string();
    }
    return names;
}

// On a full disk a failed save takes no space, so once the user frees some, a save fits.
TEST(SafeWriteFullDiskTest, FailedSavesLeaveNothingBehindAndASaveThatFitsSucceeds) {
    testing::TempDir dir;
    const fs::path folder = dir / "small";
    fs::create_directory(folder);
    // The body reports a failure by returning its text and success by returning an empty one. Of
    // the 64 KiB, the old file takes 20, so 96 more cannot fit, while 30 fit beside it.
    const auto run = testing::run_on_small_file_system(folder, 64 * 1024, [&]() -> std::string {
        const fs::path file = folder / "plan.chronark";
        const std::string old(20 * 1024, 'o');
        safe_write(file, old);
        for (int attempt = 1; attempt <= 3; ++attempt) {
            const std::string text =
                failure_text([&] { safe_write(file, std::string(96 * 1024, 'n')); });
            // The name tmp1 is expected in each attempt. A temporary file left by an earlier
            // attempt would push the number up and show here.
            const std::string expected = "Unable to save chronark data to '" + file.string() +
                                         "'. File left unmodified.\n\nUnable to write to temporary "
                                         "dbfile '" +
                                         file.string() + ".tmp1'.\n\nNo space left on device";
            if (text != expected) {
                return "attempt " + std::to_string(attempt) + ": " + text;
            }
            if (read_file(file) != old || folder_listing(folder) != " plan.chronark") {
                return "attempt " + std::to_string(attempt) + " left:" + folder_listing(folder);
            }
        }
        const std::string fits(30 * 1024, 'f');
        safe_write(file, fits);
        if (read_file(file) != fits || folder_listing(folder) != " plan.chronark") {
            return "the save that fits left:" + folder_listing(folder);
        }
        return "";
    });
    // Where such a file system cannot be set up, the test is skipped, since that says nothing
    // about saving.
    if (run.outcome == testing::SmallFileSystemRun::Outcome::unavailable) {
        GTEST_SKIP() << "no small file system here: " << run.message;
    }
    EXPECT_EQ(run.outcome, testing::SmallFileSystemRun::Outcome::passed) << run.message;
}

TEST(SideFileTest, NamesTheFirstFreeNumberAndCountsADanglingLink) {
    testing::TempDir dir;
    const fs::path base = dir / "a.chronark";
    EXPECT_EQ(create_non_exising_path(base, "tmp"), dir / "a.chronark.tmp1");
    write_file(dir / "a.chronark.tmp1", "");
    // The target does not exist, so a check that follows links would call this name free. It must
    // count as taken, which makes tmp3 the next one.
    fs::create_symlink(dir / "nowhere", dir / "a.chronark.tmp2");
    EXPECT_EQ(create_non_exising_path(base, "tmp"), dir / "a.chronark.tmp3");
    // Numbers are counted for each suffix separately.
    EXPECT_EQ(create_non_exising_path(base, "bak"), dir / "a.chronark.bak1");
}

TEST(SideFileTest, ACopyNeverReplacesAnExistingFile) {
    testing::TempDir dir;
    const fs::path base = dir / "old.chronark";
    write_file(base, "version 0");
    write_file(dir / "old.chronark.pre100bak1", "earlier copy");
    EXPECT_EQ(copy_to_side_file(base, "pre100bak"), dir / "old.chronark.pre100bak2");
    EXPECT_EQ(read_file(dir / "old.chronark.pre100bak1"), "earlier copy");
    EXPECT_EQ(read_file(dir / "old.chronark.pre100bak2"), "version 0");
    // This helper lets the system error through and does not turn it into a ChronarkIOError as
    // safe_write does.
    EXPECT_THROW(copy_to_side_file(dir / "missing", "pre100bak"), std::system_error);
}

TEST(ModificationDateTest, KeepsTheFractionAndIsZeroForAMissingFile) {
    testing::TempDir dir;
    const fs::path file = dir / "f";
    write_file(file, "x");
    // The first entry is the access time, the second the modification time. Their different
    // fractions show which one is read: 750000 microseconds give .75.
    const timeval times[2] = {{1700000000, 250000}, {1700000000, 750000}};
    ASSERT_EQ(utimes(file.c_str(), times), 0);
    EXPECT_DOUBLE_EQ(get_modification_date(file), 1700000000.75);
    EXPECT_EQ(get_modification_date(dir / "missing"), 0);
}

// The edit and the failure handler of the test write to the same log, so it shows the order of all
// the steps.
class RecordingController : public EditController {
  public:
    explicit RecordingController(bool allow) : allow_(allow) {}
    bool ok_to_edit() override {
        log.push_back("ok_to_edit");
        return allow_;
    }
    void edit_ends() override { log.push_back("edit_ends"); }
    std::vector<std::string> log;

  private:
    bool allow_;
};

TEST(SafeLockingTest, RunsTheEditInsideTheGate) {
    struct Case {
        const char* name;
        bool allow;
        bool edit_fails;
        bool with_handler;
        std::vector<std::string> log;
        bool propagates;
    };
    // A refused edit runs nothing further, not even edit_ends. When an edit fails with a handler,
    // edit_ends is called twice: once before the handler and once after it. Without a handler it
    // is called once and the exception goes on to the caller.
    const std::vector<Case> cases = {
        {"refused", false, false, false, {"ok_to_edit"}, false},
        {"normal", true, false, true, {"ok_to_edit", "edit", "edit_ends"}, false},
        {"fails without handler", true, true, false, {"ok_to_edit", "edit", "edit_ends"}, true},
        {"fails with handler",
         true,
         true,
         true,
         {"ok_to_edit", "edit", "edit_ends", "handler: broken", "edit_ends"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingController controller(c.allow);
        const auto edit = [&] {
            controller.log.push_back("edit");
            if (c.edit_fails) {
                throw std::runtime_error("broken");
            }
        };
        // Left empty, this stands for having no handler.
        EditFailureHandler handler;
        if (c.with_handler) {
            handler = [&](std::exception_ptr failure) {
                try {
                    // An exception_ptr cannot be read directly; rethrowing it gives access to the
                    // message.
                    std::rethrow_exception(failure);
                } catch (const std::exception& e) {
                    controller.log.push_back(std::string("handler: ") + e.what());
                }
            };
        }
        bool propagated = false;
        try {
            safe_locking(controller, edit, handler);
        } catch (const std::runtime_error&) {
            propagated = true;
        }
        EXPECT_EQ(controller.log, c.log);
        EXPECT_EQ(propagated, c.propagates);
    }
}

TEST(NewPathTest, AsksForADirectoryOrANewFile) {
    testing::MockStorageUi ui;
    // The directory chooser takes no suggestion, whereas the file chooser receives the given path.
    EXPECT_CALL(ui, choose_directory()).WillOnce(::testing::Return(fs::path("/docs")));
    EXPECT_CALL(ui, choose_new_file(fs::path("/docs/a.chronark")))
        .WillOnce(::testing::Return(std::nullopt));
    EXPECT_EQ(get_new_path_from_user(ui, NewPathKind::directory, "/docs/a.chronark"),
              fs::path("/docs"));
    // A dialog left without a choice gives nullopt, which must reach the caller unchanged.
    EXPECT_EQ(get_new_path_from_user(ui, NewPathKind::file, "/docs/a.chronark"), std::nullopt);
}

}  // namespace
}  // namespace chronark
