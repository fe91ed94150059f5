/*
 * Tests the File menu's controller without a window. The frame is a mock, the file dialog is a
 * callback with a fixed answer and the edit gate counts its calls, while the database and the
 * files are real. Each test builds a controller around the answer it needs, runs one or more
 * commands, then checks the calls made to the frame and the text left on disk.
 */
#include "wxgui/frames/mainframe/menus/filemenucontroller.h"

#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "db/chosenpath.h"
#include "db/db.h"
#include "db/utils.h"
#include "support/file_contents.h"
#include "support/gregorian_dates.h"
#include "support/mock_storage_ui.h"
#include "support/temp_dir.h"
#include "wxgui/support/mock_file_menu_frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using ::testing::_;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Return;

using MockFileMenuFrame = testing::MockFileMenuFrame;

// Stands in for the edit lock. With allow set to false it plays a document that may not be edited
// now, and the two counters show whether an edit was begun and ended.
struct CountingGate : EditController {
    bool ok_to_edit() override {
        ++asked;
        return allow;
    }
    void edit_ends() override { ++ended; }
    bool allow = true;
    int asked = 0;
    int ended = 0;
};

class FileMenuControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy_file(fs::path(CHRONARK_TEST_DATA_DIR) / "chronark/rich-gregorian.chronark",
                      old_path_);
        db_ = db_open(old_path_.string(), ui_);
        // This period is not in the copied document, so its start date in a file proves that the
        // current view was stored there.
        view_.set_displayed_period(
            TimePeriod(testing::gregorian(1999, 12, 1), testing::gregorian(2000, 1, 1)), false);
        // These are defaults and not expectations, so a test may add EXPECT_CALL for just the
        // calls it is about.
        ON_CALL(frame_, chronark()).WillByDefault(Return(db_.get()));
        ON_CALL(frame_, GetChronarkPath()).WillByDefault(Return(old_path_.string()));
        ON_CALL(frame_, view_properties()).WillByDefault(::testing::ReturnRef(view_));
        ON_CALL(frame_, edit_controller()).WillByDefault(::testing::ReturnRef(gate_));
    }
    // An empty answer plays a cancelled dialog. The callback copies the answer but notes its
    // arguments in the fixture, so the controller must not outlive the test.
    FileMenuController controller_with(std::optional<std::string> answer) {
        return FileMenuController(frame_, [this, answer](int func, const std::string& current) {
            asked_.emplace_back(func, current);
            return answer;
        });
    }

    testing::TempDir dir_;
    fs::path old_path_ = dir_ / "old.chronark";
    ::testing::NiceMock<testing::MockStorageUi> ui_;
    // Declared after ui_, with which it is opened, and before frame_, which hands out its address.
    std::unique_ptr<MemoryDB> db_;
    ViewProperties view_;
    CountingGate gate_;
    ::testing::NiceMock<MockFileMenuFrame> frame_;
    std::vector<std::pair<int, std::string>> asked_;
};

TEST_F(FileMenuControllerTest, OpenAsksInTheShownDocumentsFolderAndOpensTheAnswer) {
    const std::string chosen = (dir_ / "other.chronark").string();
    EXPECT_CALL(frame_, open_or_create_a_chronark(chosen, nullptr, true));
    controller_with(chosen).open();
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0], std::pair(FUNC_OPEN, old_path_.string()));
}

TEST_F(FileMenuControllerTest, CancelledDialogsChangeNothing) {
    const std::string before = testing::read_file(old_path_);
    // The mock is a NiceMock and would accept an unwanted call silently, hence the explicit zero.
    EXPECT_CALL(frame_, open_or_create_a_chronark(_, _, _)).Times(0);
    controller_with(std::nullopt).open();
    controller_with(std::nullopt).save_as();
    EXPECT_EQ(testing::read_file(old_path_), before);
    // A cancelled Save As ends before the gate is asked, so no edit is begun just to be dropped.
    EXPECT_EQ(gate_.asked, 0);
    EXPECT_EQ(fs::directory_iterator(dir_.path())->path(), old_path_);
}

TEST_F(FileMenuControllerTest, SaveAsStoresTheViewInTheOldFileThenWritesAndShowsTheNewOne) {
    const fs::path target = dir_ / "plan.chronark";
    // The last argument is false here, where Open passes true.
    EXPECT_CALL(frame_, open_or_create_a_chronark(target.string(), nullptr, false));
    controller_with(target.string()).save_as();

    EXPECT_EQ(asked_.at(0).first, FUNC_SAVE_AS);
    EXPECT_EQ(gate_.asked, 1);
    // At least one end is required, so that the edit does not stay open; the exact number is left
    // free.
    EXPECT_GE(gate_.ended, 1);
    EXPECT_THAT(testing::read_file(old_path_), HasSubstr("<start>1999-12-01 00:00:00</start>"));
    const std::string written = testing::read_file(target);
    EXPECT_THAT(written, HasSubstr("<start>1999-12-01 00:00:00</start>"));
    ::testing::NiceMock<testing::MockStorageUi> ui;
    EXPECT_EQ(db_open(target.string(), ui)->get_all_events().size(), db_->get_all_events().size());
}

TEST_F(FileMenuControllerTest, SaveAsWithTheGateRefusedStillWritesTheStoredView) {
    gate_.allow = false;
    const std::string before = testing::read_file(old_path_);
    const fs::path target = dir_ / "plan.chronark";
    controller_with(target.string()).save_as();
    EXPECT_EQ(testing::read_file(old_path_), before);
    // The marker date is absent, so the copy was made from the stored view and not from the one
    // now displayed.
    EXPECT_THAT(testing::read_file(target), Not(HasSubstr("1999-12-01")));
}

TEST_F(FileMenuControllerTest, SaveAsIntoAMissingFolderFailsAndKeepsTheShownDocument) {
    EXPECT_CALL(frame_, open_or_create_a_chronark(_, _, _)).Times(0);
    auto controller = controller_with((dir_ / "missing" / "plan.chronark").string());
    // The error leaves save_as() for the caller to report, and the frame is not told to open
    // anything.
    EXPECT_THROW(controller.save_as(), ChronarkIOError);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    ::testing::NiceMock<testing::MockStorageUi> ui;
    EXPECT_EQ(db_open(old_path_.string(), ui)->get_all_events().size(),
              db_->get_all_events().size());
}

TEST_F(FileMenuControllerTest, RecentAndExitGoToTheFrame) {
    // The controller passes the path on as it is, even though no such file exists; the check is
    // left to the frame.
    EXPECT_CALL(frame_, open_chronark_if_exists("/gone/x.chronark"));
    EXPECT_CALL(frame_, close_window());
    auto controller = controller_with(std::nullopt);
    controller.open_recent("/gone/x.chronark");
    controller.exit();
}

}  // namespace
}  // namespace chronark
