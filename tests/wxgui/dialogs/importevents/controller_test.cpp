/*
 * Drives the import controller without a window: a fake view supplies the path and records what
 * the controller reports. A change of path drops the previous result and schedules a preview, and
 * the preview loads the source and reports a count or an error. OK imports a document that is
 * ready; otherwise it previews first and leaves the dialog open. The target is a temporary copy of
 * a test document, so imports can be saved and undone freely.
 */
#include "wxgui/dialogs/importevents/controller.h"

#include "canvas/data/memorydb/db.h"
#include "db/db.h"
#include "support/file_contents.h"
#include "support/mock_storage_ui.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::NiceMock;
using ::testing::Return;

// The prefixes "black: " and "red: " keep success and error apart in one string. SchedulePreview
// merely counts, so no timer runs and a test decides when the preview falls due.
struct FakeView : ImportEventsDialogView {
    std::string GetFilePath() const override { return path; }
    void SetSuccess(const std::string& text) override { message = "black: " + text; }
    void SetError(const std::string& text) override { message = "red: " + text; }
    void SchedulePreview() override { ++scheduled; }
    void EndModalOk() override { ended = true; }
    std::string path;
    std::string message;
    int scheduled = 0;
    bool ended = false;
};

class ImportEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy_file(data / "rich-gregorian.chronark", own_);
        db_ = db_open(own_.string(), ui_);
        // The database must be open before this call, which also produces the first message for
        // the still empty path.
        controller_.on_init(*db_);
    }
    // A path typed in, previewed once the typing rests.
    void type(const std::string& path) {
        view_.path = path;
        controller_.on_file_path_changed();
        controller_.on_preview_due();
    }

    const fs::path data = fs::path(CHRONARK_TEST_DATA_DIR) / "chronark";
    testing::TempDir dir_;
    fs::path own_ = dir_ / "own.chronark";
    NiceMock<testing::MockStorageUi> ui_;
    std::unique_ptr<MemoryDB> db_;
    FakeView view_;
    // Members are built in the order they are declared, so the view and the storage UI have to
    // stand above the controller that receives them.
    ImportEventsDialogController controller_{view_, ui_};
};

TEST_F(ImportEventsTest, OpensSayingTheEmptyPathNamesNoFile) {
    EXPECT_EQ(view_.message, "red: File does not exist.");
    controller_.on_ok_clicked();
    EXPECT_FALSE(view_.ended);
}

TEST_F(ImportEventsTest, TypedTextIsPreviewedAfterAPauseUntilItNamesAFile) {
    const std::string full = own_.string();
    // Cutting 9 characters removes ".chronark", and cutting 1 leaves ".chronar". Both are stages
    // of typing that name no file.
    for (std::size_t length : {full.size() - 9, full.size() - 1}) {
        type(full.substr(0, length));
        EXPECT_EQ(view_.message, "red: File does not exist.");
    }
    type(full);
    EXPECT_EQ(view_.message, "black: " + std::to_string(db_->get_all_events().size()) +
                                 " events will be imported.");
    // Two partial paths and the full one make three edits, each scheduling one preview. Opening
    // the dialog added none.
    EXPECT_EQ(view_.scheduled, 3);
    EXPECT_TRUE(controller_.has_document_to_import());
    // A stale success never outlives an edit of the path.
    type(full + "x");
    EXPECT_FALSE(controller_.has_document_to_import());
}

TEST_F(ImportEventsTest, AFolderIsReadOnlyAfterOk) {
    type("/");
    EXPECT_EQ(view_.message, "black: / is a folder: press OK to read the events of its files.");
    EXPECT_FALSE(controller_.has_document_to_import());

    const fs::path folder = dir_ / "photos";
    fs::create_directory(folder);
    testing::write_file(folder / "a.txt", "x");
    testing::write_file(folder / "b.txt", "y");
    type(folder.string());
    // The first OK reads the folder, giving one event for each of the two text files, and keeps
    // the dialog open so that the count can be seen. The second OK imports them.
    controller_.on_ok_clicked();
    EXPECT_FALSE(view_.ended);
    EXPECT_EQ(view_.message, "black: 2 events will be imported.");
    controller_.on_ok_clicked();
    EXPECT_TRUE(view_.ended);
}

TEST_F(ImportEventsTest, OkOnTextStillRestingPreviewsItFirst) {
    type(own_.string());
    // The path changes but on_preview_due is not called, as if OK were pressed before the pause
    // ended. The document loaded for the old path must already be gone, or OK would import the
    // wrong one.
    view_.path = ":tutorial:";
    controller_.on_file_path_changed();
    EXPECT_FALSE(controller_.has_document_to_import());
    controller_.on_ok_clicked();
    EXPECT_FALSE(view_.ended);
    EXPECT_TRUE(controller_.has_document_to_import());
}

TEST_F(ImportEventsTest, RefusesDamagedDocumentsAndOtherCalendars) {
    // Neither element is closed, so loading has to fail and be reported instead of yielding a
    // partial document.
    testing::write_file(dir_ / "damaged.chronark", "<chronark><version>");
    type((dir_ / "damaged.chronark").string());
    EXPECT_THAT(view_.message, HasSubstr("red: Unable to load events: "));
    EXPECT_FALSE(controller_.has_document_to_import());

    type((data / "rich-bosparanian.chronark").string());
    EXPECT_EQ(view_.message, "red: The selected chronark has a different time type.");
    type(":numtutorial:");
    EXPECT_EQ(view_.message, "red: The selected chronark has a different time type.");
    controller_.on_ok_clicked();
    EXPECT_FALSE(view_.ended);

    // A usable source after several refusals shows that an earlier error does not stick.
    type(":tutorial:");
    EXPECT_THAT(view_.message, HasSubstr("black: "));
}

TEST_F(ImportEventsTest, AnIcsFileAsksForItsOptionsAtEachPreview) {
    const fs::path ics = fs::path(CHRONARK_TEST_DATA_DIR) / "ics/rich.ics";
    // Three previews follow but two questions are expected: the path with a trailing blank names
    // no file and so asks nothing. Returning to the same file asks again, because the earlier
    // answer is not kept.
    EXPECT_CALL(ui_, ask_ics_import_options()).Times(2).WillRepeatedly(Return(IcsImportOptions{}));
    type(ics.string());
    EXPECT_THAT(view_.message, HasSubstr(" events will be imported."));
    type(ics.string() + " ");
    type(ics.string());
}

TEST_F(ImportEventsTest, ImportingADocumentIntoItselfDuplicatesItsEventsInOneUndoStep) {
    // The source and the target are the same file, so n events must become exactly 2n, without the
    // import picking up its own additions.
    const auto before = db_->get_all_events().size();
    type(own_.string());
    controller_.on_ok_clicked();
    EXPECT_TRUE(view_.ended);
    EXPECT_EQ(db_->get_all_events().size(), 2 * before);
    NiceMock<testing::MockStorageUi> ui;
    // A second database opened from the file shows that the import was saved and not just held in
    // memory.
    EXPECT_EQ(db_open(own_.string(), ui)->get_all_events().size(), 2 * before);
    db_->undo();
    EXPECT_EQ(db_->get_all_events().size(), before);
}

}  // namespace
}  // namespace chronark
