/*
 * Runs the path chooser with a scripted file dialog, and with a scripted message box where one is
 * due, then checks the path that comes back. A typed name first gets its extension, and the
 * completed path is then examined for locks, folders and existing files. An empty optional means
 * that the user cancelled or that the path was refused or not confirmed. The tests work in a
 * temporary folder that already holds plan.chronark.
 */
#include "wxgui/dialogs/getfilepath/view.h"

#include "db/chosenpath.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "wxgui/support/file_dialog.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/message_box.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/testing.h>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using testing::ExpectFileDialog;
using testing::ExpectMessageBox;
using testing::SeenMessageBox;

class GetFilePathTest : public ::testing::Test {
  protected:
    // The known content lets a later test show that confirming an overwrite does not itself touch
    // the file.
    void SetUp() override { testing::write_file(dir_ / "plan.chronark", "<chronark/>"); }
    // Fits cases without a message box: wxTEST_DIALOG fails the test when a modal dialog appears
    // that was not announced, or when an announced one never does.
    std::optional<std::string> choose(int func, const fs::path& typed) {
        std::optional<std::string> path;
        wxTEST_DIALOG(path = open_get_file_path_dialog(func), ExpectFileDialog(typed.string()));
        return path;
    }
    testing::TempDir dir_;
};

TEST_F(GetFilePathTest, AppendsThePurposesFirstExtension) {
    // The open chooser picks only what exists.
    testing::write_file(dir_ / "events", "");
    // With both files present, a result of "events.ics" for the typed name "events" would show
    // that the wrong extension was tried first.
    testing::write_file(dir_ / "events.ics", "");
    EXPECT_EQ(choose(FUNC_OPEN, dir_ / "events"), (dir_ / "events.chronark").string());
    EXPECT_EQ(choose(FUNC_OPEN, dir_ / "events.ics"), (dir_ / "events.ics").string());
    // Opening accepts .ics as it stands, but saving does not, so the same typed name becomes
    // events.ics.chronark here.
    EXPECT_EQ(choose(FUNC_SAVE_AS, dir_ / "events.ics"), (dir_ / "events.ics.chronark").string());
    EXPECT_EQ(choose(FUNC_NEW, dir_ / "fresh"), (dir_ / "fresh.chronark").string());
}

TEST_F(GetFilePathTest, SaveAsAsksBeforeANameWithTheExtensionAppendedReplacesAFile) {
    SeenMessageBox seen;
    std::optional<std::string> path;
    // The typed name "plan" does not exist, so the file dialog's own overwrite prompt has nothing
    // to ask about. The clash appears once the extension makes it plan.chronark, and a second
    // question is needed then.
    wxTEST_DIALOG(path = open_get_file_path_dialog(FUNC_SAVE_AS),
                  ExpectFileDialog((dir_ / "plan").string()), ExpectMessageBox(wxID_NO, &seen));
    EXPECT_EQ(path, std::nullopt);
    EXPECT_EQ(seen.title, "Question");
    EXPECT_EQ(seen.message, "File '" + (dir_ / "plan.chronark").string() + "' exists. Overwrite?");
    EXPECT_TRUE(seen.style & wxNO_DEFAULT);

    wxTEST_DIALOG(path = open_get_file_path_dialog(FUNC_SAVE_AS),
                  ExpectFileDialog((dir_ / "plan").string()), ExpectMessageBox(wxID_YES, &seen));
    EXPECT_EQ(path, (dir_ / "plan.chronark").string());
    // Yes merely hands back the path. Replacing the content is left to the caller.
    EXPECT_EQ(testing::read_file(dir_ / "plan.chronark"), "<chronark/>");
}

TEST_F(GetFilePathTest, RefusedPathsAreExplainedAndGiveNothing) {
    // The lock file's name is the document's full name plus ".lock", and its first line supplies
    // the name shown in the warning.
    testing::write_file(dir_ / "busy.chronark.lock", "someone\n1\n2");
    fs::create_directory(dir_ / "folder.chronark");
    struct Case {
        fs::path typed;
        std::string title, message;
    };
    for (const Case& c : {
             // The three cases are a locked document, a name ending in a dot, and a folder that is
             // met only after "folder" has become "folder.chronark".
             Case{dir_ / "busy", "Warning",
                  "The Chronark is Locked by someone else.\nTry again later"},
             Case{dir_ / "plan.", "Error", "The file name 'plan.' ends in a dot or a blank."},
             Case{dir_ / "folder", "Error",
                  "'" + (dir_ / "folder.chronark").string() + "' is a folder."},
         }) {
        SCOPED_TRACE(c.typed.string());
        SeenMessageBox seen;
        // Starting from a value makes the later check meaningful: the empty result has to come
        // from the call.
        std::optional<std::string> path = "unchanged";
        wxTEST_DIALOG(path = open_get_file_path_dialog(FUNC_SAVE_AS),
                      ExpectFileDialog(c.typed.string()), ExpectMessageBox(wxID_OK, &seen));
        EXPECT_EQ(path, std::nullopt);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.message, c.message);
    }
    EXPECT_FALSE(fs::exists(dir_ / "busy.chronark"));
}

TEST_F(GetFilePathTest, NewOntoAnExistingDocumentSaysItOpensThatOne) {
    SeenMessageBox seen;
    std::optional<std::string> path;
    wxTEST_DIALOG(path = open_get_file_path_dialog(FUNC_NEW),
                  ExpectFileDialog((dir_ / "plan").string()), ExpectMessageBox(wxID_OK, &seen));
    // Unlike a refusal, this message still yields the path, so the caller goes on with the
    // existing document.
    EXPECT_EQ(path, (dir_ / "plan.chronark").string());
    EXPECT_EQ(seen.title, "Information");
    EXPECT_EQ(seen.message,
              "The specified chronark already exists.\n\nOpening chronark instead of creating new.");
}

TEST_F(GetFilePathTest, CancelGivesNothing) {
    std::optional<std::string> path = "unchanged";
    wxTEST_DIALOG(path = open_get_file_path_dialog(FUNC_OPEN),
                  ExpectFileDialog((dir_ / "plan.chronark").string(), wxID_CANCEL));
    EXPECT_EQ(path, std::nullopt);
}

TEST_F(GetFilePathTest, TheDialogStartsInTheFolderOfTheCurrentDocument) {
    // The dialog is built but not shown, which is enough to read the settings it passes to
    // wxFileDialog.
    GetFilePath dialog(nullptr, FUNC_OPEN, (dir_ / "plan.chronark").string());
    EXPECT_EQ(dialog.GetDirectory().utf8_string(), dir_.path().string());
    EXPECT_EQ(dialog.GetMessage(), "Open Chronark");
    EXPECT_EQ(dialog.GetWildcard(), "Chronark files (*.chronark, *.ics)|*.chronark;*.ics");
    EXPECT_TRUE(dialog.HasFlag(wxFD_OPEN));
    GetFilePath save(nullptr, FUNC_SAVE_AS);
    EXPECT_EQ(save.GetMessage(), "Save Chronark As");
    EXPECT_TRUE(save.HasFlag(wxFD_OVERWRITE_PROMPT));
}

}  // namespace
}  // namespace chronark
