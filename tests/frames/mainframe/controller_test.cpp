/*
 * Drives a MainFrameController through opening, editing, switching and closing documents on real
 * files, and checks the messages it sends to a mocked window. The rule under test is the edit
 * gate: a caller asks ok_to_edit, changes the document only on true, and then calls edit_ends,
 * with a lock file beside the document in between. The gate weighs the document's state, an
 * existing lock and the file's modification time against the one it knows. The fixture shares one
 * controller, window, configuration and failure injector between the steps of a test, and the last
 * test forks a child so that two processes compete for the same lock.
 */
#include "frames/mainframe/controller.h"

#include "canvas/data/category.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "config/dotfile.h"
#include "db/db.h"
#include "support/failing_file_ops.h"
#include "support/file_contents.h"
#include "support/mock_main_frame_view.h"
#include "support/mock_storage_ui.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using ::testing::_;
using ::testing::HasSubstr;
using ::testing::NiceMock;
using testing::read_file;
using ::testing::Return;
using ::testing::ReturnRef;
using testing::write_file;
using Call = testing::FailingFileOps::Call;

// Compared as a whole string by the AskYesNo expectations, so a change of a single space or line
// break in the dialog text fails both foreign rewrite tests.
const std::string SOMEONE_ELSE_CHANGED =
    "Someone else has changed the Chronark.\nYou have two choices!\n  1. Set Chronark in "
    "Read-Only mode.\n  2. Synchronize Chronark.\n\nDo you want to Synchronize?";

// A main window controller on a real temporary folder, with a mocked window.
class ControllerTest : public ::testing::Test {
  protected:
    ControllerTest() {
        // A mock has no built-in default for a reference return, so this one must be given. It
        // refers to the fixture's own object, which is how a test that hides a category in
        // view_properties changes what the controller sees.
        ON_CALL(view, GetViewProperties()).WillByDefault(ReturnRef(view_properties));
        // These sizes come back in the settings file: the exit test looks for window_width = 640
        // and sidebar_width = 180.
        ON_CALL(view, GetWindowGeometry())
            .WillByDefault(Return(WindowGeometry{640, 480, 30, 40, false}));
        ON_CALL(view, GetSidebarWidth()).WillByDefault(Return(180));
    }

    // Built on the first call and reused afterwards, so a test can prepare files before the
    // controller exists. The opener and the lock handler are both given ops, so a failure armed
    // there can hit either a document save or a lock write.
    MainFrameController& controller() {
        if (!controller_) {
            controller_.emplace(
                view,
                [this](const std::string& at, const TimeType* time_type) {
                    return db_open(at, ui, time_type, ops);
                },
                config, LockHandler(view, out, this_process(), ops));
        }
        return *controller_;
    }

    // An existing document file holding one event of the text.
    void write_document(const fs::path& at, const std::string& text) {
        // Opened without ops and apart from the controller, so an armed failure does not touch
        // this setup and the controller sees the result as somebody else's write.
        auto document = db_open(at.string(), ui);
        auto event = document->new_event({.text = text});
        document->save_event(event);
    }

    // Reads whichever document the controller holds at the moment, so after a reload it gives the
    // reloaded events. A document must be open.
    std::vector<std::string> event_texts() {
        std::vector<std::string> texts;
        for (const auto& event : controller().chronark()->get_all_events()) {
            texts.push_back(event->get_text());
        }
        return texts;
    }

    // Does not ask the gate itself: the caller brackets it with ok_to_edit and edit_ends.
    void edit(const std::string& text) {
        auto event = controller().chronark()->new_event({.text = text});
        controller().chronark()->save_event(event);
    }

    void set_mtime(const fs::path& at, fs::file_time_type time) { fs::last_write_time(at, time); }

    // Declaration order matters. The paths and the configuration are built from dir, so it comes
    // first; controller_ comes last and is therefore destroyed before the window, storage and file
    // operations it works with.
    testing::TempDir dir;
    fs::path path = dir / "plan.chronark";
    fs::path lock_path = dir / "plan.chronark.lock";
    NiceMock<testing::MockMainFrameView> view;
    NiceMock<testing::MockStorageUi> ui;
    ViewProperties view_properties;
    Config config{ApplicationArguments((dir / "settings.cfg").string(), false, {})};
    testing::FailingFileOps ops;
    std::ostringstream out;
    std::optional<MainFrameController> controller_;
};

TEST_F(ControllerTest, Row1AnEditWithoutDocumentPasses) {
    EXPECT_CALL(view, DisplayUnownedWarning(_)).Times(0);
    EXPECT_TRUE(controller().ok_to_edit());
    controller().edit_ends();
}

TEST_F(ControllerTest, Row2AReadOnlyDocumentRefusesSilently) {
    // A folder at the path is opened as a read-only document rather than reported as a failure,
    // which gives this case without touching permissions.
    fs::create_directory(dir / "folder");
    controller().open_or_create_a_chronark((dir / "folder").string());
    ASSERT_TRUE(controller().chronark()->is_read_only());
    EXPECT_CALL(view, DisplayUnownedWarning(_)).Times(0);
    EXPECT_CALL(view, AskYesNo(_)).Times(0);
    EXPECT_FALSE(controller().ok_to_edit());
}

TEST_F(ControllerTest, Row3AForeignLockRefusesWithTheWarningAndStays) {
    write_document(path, "first");
    controller().open_or_create_a_chronark(path.string());
    // Three lines: a login name, a time and a process id. None of it is this process's, so the
    // edit_ends below has to leave the file byte for byte as it is.
    write_file(lock_path, "someone\n2026-01-01 00:00:00\n1");
    EXPECT_CALL(view, DisplayUnownedWarning(std::string(LOCKED_WARNING)));
    EXPECT_FALSE(controller().ok_to_edit());
    controller().edit_ends();
    EXPECT_EQ(read_file(lock_path), "someone\n2026-01-01 00:00:00\n1");
}

TEST_F(ControllerTest, Row4ANewFileTakesTheLockAndItsOwnWriteIsNoForeignChange) {
    controller().open_or_create_a_chronark(path.string());
    // Opening a path with no file creates nothing; the first save does. The first gate therefore
    // runs with no modification time on disk to compare.
    ASSERT_FALSE(fs::exists(path));
    ASSERT_TRUE(controller().ok_to_edit());
    const std::string lock = read_file(lock_path);
    EXPECT_EQ(lock.substr(0, lock.find('\n')), this_process().login_name);
    // The line break is part of the comparison so that the whole last line must match: for process
    // 23, a lock ending in 123 would pass without it.
    EXPECT_TRUE(lock.ends_with("\n" + std::to_string(::getpid())));
    edit("first");
    ASSERT_TRUE(fs::exists(path));
    controller().edit_ends();
    EXPECT_FALSE(fs::exists(lock_path));

    // Each save moves the file's modification time forward. If the controller did not take over
    // the time of its own write, the next round would ask whether to synchronize.
    EXPECT_CALL(view, AskYesNo(_)).Times(0);
    for (const char* text : {"second", "third"}) {
        ASSERT_TRUE(controller().ok_to_edit());
        EXPECT_TRUE(fs::exists(lock_path));
        edit(text);
        controller().edit_ends();
    }
    EXPECT_FALSE(fs::exists(lock_path));
    // A fresh open reads the file from disk, showing that all three saves arrived there and not
    // just in the controller's document.
    EXPECT_EQ(db_open(path.string(), ui)->get_all_events().size(), 3u);
}

TEST_F(ControllerTest, Row4ATutorialPassesWithoutALockFile) {
    controller().open_or_create_a_chronark(":tutorial:");
    EXPECT_TRUE(controller().ok_to_edit());
    controller().edit_ends();
    // A lock is named by adding .lock to the document's path, so a lock taken for the tutorial
    // would turn up under this name in the current folder.
    EXPECT_FALSE(fs::exists(fs::current_path() / ":tutorial:.lock"));
    EXPECT_EQ(out.str(), "");
}

TEST_F(ControllerTest, Row5AForeignRewriteAnsweredYesReloadsAndRefuses) {
    write_document(path, "mine");
    controller().open_or_create_a_chronark(path.string());
    const auto opened = controller().chronark();
    const auto seen = fs::last_write_time(path);
    write_document(dir / "other.chronark", "theirs");
    fs::rename(dir / "other.chronark", path);
    // One nanosecond later is later.
    set_mtime(path, seen + std::chrono::nanoseconds(1));

    // Yes reloads the document, yet the gate still answers false, so the edit begun on the old
    // content is dropped and the caller has to ask again.
    EXPECT_CALL(view, AskYesNo(SOMEONE_ELSE_CHANGED)).WillOnce(Return(true));
    EXPECT_CALL(view, RedrawCanvas());
    EXPECT_FALSE(controller().ok_to_edit());
    EXPECT_NE(controller().chronark(), opened);
    EXPECT_EQ(event_texts(), std::vector<std::string>{"theirs"});
    EXPECT_FALSE(fs::exists(lock_path));
    // The newest matching expectation wins in gmock, so from here any question fails the test. The
    // reload must have taken over the new file time for the next request to pass.
    EXPECT_CALL(view, AskYesNo(_)).Times(0);
    EXPECT_TRUE(controller().ok_to_edit());
    controller().edit_ends();
}

TEST_F(ControllerTest, Row5AForeignRewriteAnsweredNoGoesReadOnlyAndRefuses) {
    write_document(path, "mine");
    controller().open_or_create_a_chronark(path.string());
    const std::string bytes = read_file(path);
    // The content stays the same; the later time alone makes the gate ask.
    set_mtime(path, fs::last_write_time(path) + std::chrono::seconds(10));

    EXPECT_CALL(view, AskYesNo(SOMEONE_ELSE_CHANGED)).WillOnce(Return(false));
    EXPECT_CALL(view, DisplayReadonly("read-only"));
    EXPECT_CALL(view, EnableDisableMenus());
    EXPECT_FALSE(controller().ok_to_edit());
    EXPECT_TRUE(controller().chronark()->is_read_only());
    // The question is expected exactly once, so this second refusal has to come from the read-only
    // state without asking again.
    EXPECT_FALSE(controller().ok_to_edit());
    EXPECT_EQ(read_file(path), bytes);
    EXPECT_FALSE(fs::exists(lock_path));
}

TEST_F(ControllerTest, Row6AnOlderFileTakesTheLock) {
    write_document(path, "mine");
    controller().open_or_create_a_chronark(path.string());
    // The comparison has a direction: ten seconds older passes without a question, while one
    // nanosecond newer, as in the row 5 test, asks.
    set_mtime(path, fs::last_write_time(path) - std::chrono::seconds(10));
    EXPECT_CALL(view, AskYesNo(_)).Times(0);
    EXPECT_TRUE(controller().ok_to_edit());
    EXPECT_TRUE(fs::exists(lock_path));
    controller().edit_ends();
    EXPECT_FALSE(fs::exists(lock_path));
}

TEST_F(ControllerTest, Row7AnUnreadableTimePassesWithoutLock) {
    // A dangling link is something at the path whose time cannot be read.
    fs::create_symlink(dir / "gone.chronark", path);
    controller().open_or_create_a_chronark(path.string());
    ASSERT_TRUE(controller().chronark());
    EXPECT_TRUE(controller().ok_to_edit());
    // symlink_status looks at the entry itself, so even a dangling link at the lock path would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(lock_path)));
}

TEST_F(ControllerTest, ANestedGateOfThisProcessIsRefusedAsLocked) {
    write_document(path, "mine");
    controller().open_or_create_a_chronark(path.string());
    ASSERT_TRUE(controller().ok_to_edit());
    // The gate does not count nested entries. The lock from the first request is still there, and
    // being the owner does not help: a second request needs edit_ends first.
    EXPECT_CALL(view, DisplayUnownedWarning(std::string(LOCKED_WARNING)));
    EXPECT_FALSE(controller().ok_to_edit());
}

TEST_F(ControllerTest, AFailingLockWriteRefusesTheEditAndLeavesNoLock) {
    write_document(path, "mine");
    controller().open_or_create_a_chronark(path.string());
    // The armed failure is spent on one write: the request further down succeeds with nothing
    // reset. The window names the document, while the system's reason goes to the output stream.
    ops.fail(Call::write, std::errc::no_space_on_device);
    EXPECT_CALL(view, DisplayWarningMessage(HasSubstr("Unable to take lock on " + path.string())));
    EXPECT_FALSE(controller().ok_to_edit());
    EXPECT_FALSE(fs::exists(lock_path));
    EXPECT_THAT(out.str(), HasSubstr("No space left"));
    EXPECT_TRUE(controller().ok_to_edit());
    controller().edit_ends();
}

TEST_F(ControllerTest, OpeningShowsTheDocumentTitleRecentFilesAndReadOnlyMark) {
    write_document(path, "mine");
    ::testing::InSequence order;
    // Under the sequence these calls must arrive in exactly this order, with the title last. The
    // empty read-only text clears a mark left by an earlier document.
    EXPECT_CALL(view, UpdateOpenRecentSubmenu());
    EXPECT_CALL(view, DisplayChronark(_));
    EXPECT_CALL(view, DisplayReadonly(""));
    EXPECT_CALL(view, UpdateNavigationMenuItems());
    EXPECT_CALL(view, EnableDisableMenus());
    EXPECT_CALL(view, SetTitle("plan.chronark (" + dir.path().string() + ") - Chronark"));
    controller().open_or_create_a_chronark(path.string());
    EXPECT_EQ(config.get_recently_opened(), std::vector<std::string>{path.string()});
    EXPECT_EQ(controller().chronark()->path(), path.string());
}

TEST_F(ControllerTest, AFailedOpenIsReportedAndKeepsTheShownDocument) {
    write_document(path, "mine");
    controller().open_or_create_a_chronark(path.string());
    const auto shown = controller().chronark();
    const fs::path damaged = dir / "damaged.chronark";
    // Two elements are opened and not closed, so reading fails after the file was found. The bytes
    // are compared at the end because a failed open must not rewrite the file.
    write_file(damaged, "<timeline><version>");
    const std::string damaged_bytes = read_file(damaged);
    const std::string bytes = read_file(path);

    const struct {
        std::string path;
        std::string cause;
    } cases[] = {
        {"notes.txt", "Unknown format."},
        {damaged.string(), damaged.string()},
    };
    // The expectations are verified and cleared at the end of each round, while the trace still
    // names the row, so a failure is reported against the path that caused it. The ON_CALL
    // defaults survive the clearing.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        EXPECT_CALL(view, DisplayChronark(_)).Times(0);
        EXPECT_CALL(
            view, DisplayErrorMessage(
                      ::testing::AllOf(
                          ::testing::StartsWith("Unable to open chronark '" + row.path + "'.\n\n"),
                          HasSubstr(row.cause), ::testing::EndsWith("\n\nShow more details?")),
                      true))
            .WillOnce(Return(true));
        // Follows from answering yes to the question about more details; the flag true in the call
        // above goes with that question.
        EXPECT_CALL(view, DisplayErrorInformation(_));
        controller().open_or_create_a_chronark(row.path);
        EXPECT_EQ(controller().chronark(), shown);
        ::testing::Mock::VerifyAndClearExpectations(&view);
    }
    EXPECT_EQ(read_file(damaged), damaged_bytes);
    EXPECT_EQ(config.get_recently_opened(), std::vector<std::string>{path.string()});
}

TEST_F(ControllerTest, ARecentFileThatIsGoneIsReported) {
    EXPECT_CALL(view, DisplayErrorMessage("File '" + path.string() + "' does not exist.", false));
    controller().open_chronark_if_exists(path.string());
    EXPECT_FALSE(controller().chronark());
}

TEST_F(ControllerTest, SwitchingDocumentsSavesTheViewStateOfTheShownOne) {
    write_document(path, "mine");
    controller().open_or_create_a_chronark(path.string());
    safe_locking(controller(), [this] {
        auto category = controller().chronark()->new_category();
        category->set_name("work");
        controller().chronark()->save_category(category);
    });
    EXPECT_CALL(view, AskYesNo(_)).Times(0);
    // Changes the window's state alone. The hidden category reaches the file when the controller
    // leaves the document, which is why the file is reopened after the switch and must list one
    // hidden category.
    view_properties.set_category_visible(*controller().chronark()->get_categories().front(), false);
    controller().open_or_create_a_chronark(":tutorial:");
    EXPECT_EQ(db_open(path.string(), ui)->get_hidden_categories().size(), 1u);
    EXPECT_FALSE(fs::exists(lock_path));
}

TEST_F(ControllerTest, ExitWithAForeignLockWritesTheSettingsButNotTheDocument) {
    write_document(path, "mine");
    controller().open_or_create_a_chronark(path.string());
    const std::string bytes = read_file(path);
    // Saving the view state at exit goes through the same gate, so a foreign lock blocks it with
    // the warning. The settings are still written, the window still closes and the foreign lock
    // stays.
    write_file(lock_path, "someone\nts\n1");
    ::testing::InSequence order;
    EXPECT_CALL(view, DisplayUnownedWarning(std::string(LOCKED_WARNING)));
    EXPECT_CALL(view, DestroyFrame());
    controller().exit();
    EXPECT_EQ(read_file(path), bytes);
    const std::string settings = read_file(dir / "settings.cfg");
    EXPECT_THAT(settings, HasSubstr("window_width = 640"));
    EXPECT_THAT(settings, HasSubstr("sidebar_width = 180"));
    EXPECT_TRUE(fs::exists(lock_path));
}

TEST_F(ControllerTest, ExitWithAFailingViewSaveShowsItOnceAndStillCloses) {
    write_document(path, "mine");
    controller().open_or_create_a_chronark(path.string());
    const std::string bytes = read_file(path);
    // The document's save fails at its rename and leaves the old bytes in place, and the lock
    // taken for it must still be released. The configuration is not given ops, so the settings
    // file is written regardless.
    ops.fail(Call::rename, std::errc::no_space_on_device);
    ::testing::InSequence order;
    EXPECT_CALL(view, DisplayErrorMessage(HasSubstr(path.string()), false)).Times(1);
    EXPECT_CALL(view, DestroyFrame());
    controller().exit();
    EXPECT_EQ(read_file(path), bytes);
    EXPECT_FALSE(fs::exists(lock_path));
    EXPECT_TRUE(fs::exists(dir / "settings.cfg"));
}

TEST_F(ControllerTest, VisibleCategoriesFollowTheExportSetting) {
    controller().open_or_create_a_chronark(":tutorial:");
    const auto all = controller().chronark()->get_categories();
    ASSERT_GE(all.size(), 2u);
    view_properties.set_category_visible(*all.front(), false);
    // Hiding a category has no effect on the list until the filter setting is on: with three
    // categories and one hidden, the result is 3 here and 2 after the switch.
    EXPECT_EQ(controller().get_visible_categories().size(), all.size());
    config.set_filtered_listbox_export(true);
    EXPECT_EQ(controller().get_visible_categories().size(), all.size() - 1);
}

// The edit gate of another process on the same document, run in a child process: its
// answer and the warning it showed.
int gate_in_child(const fs::path& document, bool hold_and_release) {
    // The child starts with a copy of this memory but has its own process id, so it builds its own
    // window, storage and controller. It leaves through _exit, which skips destructors and exit
    // handlers, and so does not run on into the test runner.
    const pid_t child = ::fork();
    if (child == 0) {
        NiceMock<testing::MockMainFrameView> child_view;
        NiceMock<testing::MockStorageUi> child_ui;
        ViewProperties properties;
        ON_CALL(child_view, GetViewProperties()).WillByDefault(ReturnRef(properties));
        std::string warning;
        ON_CALL(child_view, DisplayUnownedWarning(_))
            .WillByDefault([&warning](const std::string& text) { warning = text; });
        Config child_config{ApplicationArguments("", false, {})};
        std::ostringstream child_out;
        MainFrameController gate(
            child_view,
            [&child_ui](const std::string& at, const TimeType* time_type) {
                return db_open(at, child_ui, time_type);
            },
            child_config, LockHandler(child_view, child_out));
        gate.open_or_create_a_chronark(document.string());
        const bool allowed = gate.ok_to_edit();
        const fs::path lock = document.string() + ".lock";
        // Exit codes: 1 allowed, 2 refused with the locked warning, 3 refused in another way. When
        // the child holds the lock, 4 replaces 1 if the lock does not end in the child's process
        // id, and 5 if the lock outlives edit_ends.
        int status = allowed ? 1 : warning == LOCKED_WARNING ? 2 : 3;
        if (allowed && hold_and_release) {
            const std::string content = read_file(lock);
            if (!content.ends_with("\n" + std::to_string(::getpid()))) {
                status = 4;
            }
            gate.edit_ends();
            if (fs::exists(lock)) {
                status = 5;
            }
        }
        ::_exit(status);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which no exit code can equal, as those run from 0 to
    // 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ControllerTest, AnotherProcessIsRefusedWhileThisOneHoldsTheGateAndAllowedAfter) {
    write_document(path, "mine");
    controller().open_or_create_a_chronark(path.string());
    ASSERT_TRUE(controller().ok_to_edit());
    EXPECT_EQ(gate_in_child(path, false), 2) << "refused with the locked warning";
    // The refused child must leave this process's lock where it is.
    EXPECT_TRUE(controller().chronark() && fs::exists(lock_path));
    controller().edit_ends();
    EXPECT_FALSE(fs::exists(lock_path));
    EXPECT_EQ(gate_in_child(path, true), 1) << "allowed, holding its own lock";
    EXPECT_FALSE(fs::exists(lock_path));
    // The child took and released the lock without saving, so the file's time has not moved and
    // this controller may edit again without synchronizing.
    EXPECT_TRUE(controller().ok_to_edit());
    controller().edit_ends();
}

}  // namespace
}  // namespace chronark
