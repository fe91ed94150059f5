/*
 * Tests the decision taken on a path chosen in a file dialog: use it, open the existing document
 * instead, or refuse it with a message. Each table row gives the purpose of the dialog, the name
 * as typed and the name after normalising, and is checked against a folder that SetUp fills with a
 * document, a locked document, a directory and a dangling link. A separate test covers the
 * extensions and titles per purpose.
 */
#include "db/chosenpath.h"

#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using Action = ChosenPathCheck::Action;

struct PathCase {
    std::string name;
    int func;
    std::string typed;       // relative to the folder
    std::string normalised;  // what the dialog made of it
    Action action;
    std::string message;  // "@" stands for the folder
};

// Keeps test listings and failures down to the row's name.
void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.name;
}

class ChosenPathTable : public ::testing::TestWithParam<PathCase> {
  protected:
    void SetUp() override {
        testing::write_file(dir_ / "plan.chronark", "<chronark/>");
        testing::write_file(dir_ / "locked.chronark", "<chronark/>");
        // The lock is recognised by a neighbouring file with ".lock" added to the document's full
        // name.
        testing::write_file(dir_ / "locked.chronark.lock", "someone\n1\n2");
        fs::create_directory(dir_ / "folder.chronark");
        // The target "gone" is not created, so an existence check that follows links would find
        // nothing here. The row for a new document on this name still expects it to count as
        // existing.
        fs::create_symlink(dir_ / "gone", dir_ / "dangling.chronark");
    }
    testing::TempDir dir_;
};

TEST_P(ChosenPathTable, DecidesWhatHappensWithThePath) {
    const auto& c = GetParam();
    // Both forms matter: the refusal of "plan." quotes the typed name, while the message about a
    // folder names the normalised path "folder.chronark".
    const auto check = check_chosen_path(c.func, dir_ / c.typed, dir_ / c.normalised);
    EXPECT_EQ(check.action, c.action);
    std::string message = c.message;
    // The temporary folder differs from run to run, so its path can only be inserted now. Just the
    // first "@" is replaced, which is enough for the rows below.
    if (const auto at = message.find('@'); at != std::string::npos) {
        message.replace(at, 1, dir_.path().string());
    }
    EXPECT_EQ(check.message, message);
}

// The same target leads to different results by purpose. An existing document is used for saving
// and opening, but a new document on it turns into opening it. A locked one is refused for saving
// yet accepted for opening. The lambda at the end turns the row name into the test name, so names
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Purposes, ChosenPathTable,
    ::testing::Values(
        // Whether to replace it is asked by the dialog.
        PathCase{"save_as_onto_existing", FUNC_SAVE_AS, "plan", "plan.chronark", Action::use, ""},
        PathCase{"new_onto_dangling_link", FUNC_NEW, "dangling", "dangling.chronark",
                 Action::open_existing_instead,
                 "The specified chronark already exists.\n\nOpening chronark instead of creating "
                 "new."},
        PathCase{"save_as_new_name", FUNC_SAVE_AS, "fresh", "fresh.chronark", Action::use, ""},
        PathCase{"save_as_locked_target", FUNC_SAVE_AS, "locked.chronark", "locked.chronark",
                 Action::refuse_locked, "The Chronark is Locked by someone else.\nTry again later"},
        PathCase{"save_as_onto_folder", FUNC_SAVE_AS, "folder", "folder.chronark", Action::refuse,
                 "'@/folder.chronark' is a folder."},
        PathCase{"save_as_missing_folder", FUNC_SAVE_AS, "missing/plan", "missing/plan.chronark",
                 Action::refuse, "Directory in path does not exist."},
        PathCase{"save_as_name_ending_in_dot", FUNC_SAVE_AS, "plan.", "plan..chronark",
                 Action::refuse, "The file name 'plan.' ends in a dot or a blank."},
        PathCase{"new_name_ending_in_blank", FUNC_NEW, "plan ", "plan .chronark", Action::refuse,
                 "The file name 'plan ' ends in a dot or a blank."},
        PathCase{"new_onto_existing", FUNC_NEW, "plan", "plan.chronark",
                 Action::open_existing_instead,
                 "The specified chronark already exists.\n\nOpening chronark instead of creating "
                 "new."},
        PathCase{"new_missing_folder", FUNC_NEW, "missing/x", "missing/x.chronark", Action::refuse,
                 "Directory in path does not exist."},
        PathCase{"new_fresh", FUNC_NEW, "fresh", "fresh.chronark", Action::use, ""},
        PathCase{"open_existing", FUNC_OPEN, "plan", "plan.chronark", Action::use, ""},
        PathCase{"open_locked", FUNC_OPEN, "locked.chronark", "locked.chronark", Action::use, ""},
        PathCase{"open_not_utf8", FUNC_OPEN, "pl\xff\xfe", "pl\xff\xfe.chronark", Action::refuse,
                 "The path holds characters that are not UTF-8 text."}),
    [](const auto& row) { return row.param.name; });

TEST(FileDialogPurposes, HaveTheirExtensionsAndTitles) {
    // Only opening offers "ics"; saving and creating are limited to the document's own format.
    EXPECT_THAT(file_dialog_extensions(FUNC_OPEN), ::testing::ElementsAre("chronark", "ics"));
    EXPECT_THAT(file_dialog_extensions(FUNC_SAVE_AS), ::testing::ElementsAre("chronark"));
    EXPECT_THAT(file_dialog_extensions(FUNC_NEW), ::testing::ElementsAre("chronark"));
    EXPECT_EQ(file_dialog_title(FUNC_OPEN), "Open Chronark");
    EXPECT_EQ(file_dialog_title(FUNC_SAVE_AS), "Save Chronark As");
    EXPECT_EQ(file_dialog_title(FUNC_NEW), "Create Chronark");
}

}  // namespace
}  // namespace chronark
