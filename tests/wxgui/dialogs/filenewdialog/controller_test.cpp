/*
 * Tests the choice of a new document's kind without any window: first the controller behind the
 * list, then the function that acts on the chosen kind. The controller talks to a fake view that
 * calls back into it, while mocks stand in for the file choosers and the main frame.
 */
#include "wxgui/dialogs/filenewdialog/controller.h"

#include "support/mock_storage_ui.h"
#include "wxgui/support/mock_file_menu_frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chronark {
namespace {

using ::testing::_;
using ::testing::Return;

// A view that reports a programmatic selection back to the controller, as the list does.
struct FakeView : FileNewDialogView {
    void SetItems(const std::vector<std::string>& items) override { labels = items; }
    void SelectItem(int index) override { controller->on_selection_changed(index); }
    void SetDescription(const std::string& text) override { description = text; }
    // Set after construction, because the controller itself needs the view first. It must be in
    // place before on_init, which selects the first item and so calls back through it.
    FileNewDialogController* controller = nullptr;
    std::vector<std::string> labels;
    std::string description;
};

TEST(FileNewDialogController, OpensWithTheFirstKindSelectedAndFollowsTheSelection) {
    FakeView view;
    FileNewDialogController controller(view);
    view.controller = &controller;
    controller.on_init(new_chronark_kinds());
    EXPECT_THAT(view.labels, ::testing::ElementsAre("Gregorian", "Numeric", "Decimal", "Directory",
                                                    "Bosparanian", "Pharaonic", "Coptic"));
    ASSERT_NE(controller.get_selection(), nullptr);
    EXPECT_EQ(controller.get_selection()->text, "Gregorian");
    EXPECT_EQ(view.description, "This creates a chronark using the standard calendar.");

    controller.on_selection_changed(3);
    EXPECT_TRUE(controller.get_selection()->is_directory());
    // Seven kinds have the indexes 0 to 6, so 7 is just past the end and -1 means no selection.
    // Both are ignored and Directory stays selected.
    controller.on_selection_changed(7);
    controller.on_selection_changed(-1);
    EXPECT_EQ(controller.get_selection()->text, "Directory");
}

using MockFrame = testing::MockFileMenuFrame;

// Checks for null first, since a directory is opened with a null calendar.
MATCHER_P(IsCalendar, name, "") {
    return arg != nullptr && arg->name() == name;
}

TEST(CreateNewChronark, AsksForAFileOrAFolderAndOpensItWithTheKindsCalendar) {
    const auto kinds = new_chronark_kinds();
    testing::MockStorageUi ui;
    MockFrame frame;
    // With no document open, the file chooser is expected to start from an empty path.
    ON_CALL(frame, GetChronarkPath()).WillByDefault(Return(std::nullopt));

    EXPECT_CALL(ui, choose_new_file(std::filesystem::path()))
        .WillOnce(Return(std::filesystem::path("/tmp/new.chronark")));
    EXPECT_CALL(frame, open_or_create_a_chronark("/tmp/new.chronark", IsCalendar("pharaonic"), _));
    create_new_chronark(kinds[5], frame, ui);

    EXPECT_CALL(ui, choose_directory()).WillOnce(Return(std::filesystem::path("/tmp/photos")));
    EXPECT_CALL(frame, open_or_create_a_chronark("/tmp/photos", nullptr, _));
    create_new_chronark(kinds[3], frame, ui);

    // From here on a document is open, and its path is what the chooser must be given as a
    // starting point.
    ON_CALL(frame, GetChronarkPath()).WillByDefault(Return("/docs/old.chronark"));
    EXPECT_CALL(ui, choose_new_file(std::filesystem::path("/docs/old.chronark")))
        .WillOnce(Return(std::nullopt));
    // The chooser returns nothing, so nothing may be opened: both expected calls to the frame are
    // used up, and a further one would fail the test.
    create_new_chronark(kinds[0], frame, ui);
}

}  // namespace
}  // namespace chronark
