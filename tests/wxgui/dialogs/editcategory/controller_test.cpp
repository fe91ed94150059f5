/*
 * Tests the controller behind the category editor with a mock view and a real in-memory database.
 * Initialising the controller pushes the category's values into the view; OK reads them back,
 * checks the name, and either reports a problem to the view or saves and closes. A save callback
 * counts writes, so the tests can tell a refusal from a save. Expectations on what the view is
 * shown must be set before the editor is opened, since opening makes those calls.
 */
#include "wxgui/dialogs/editcategory/controller.h"

#include "canvas/data/category.h"
#include "canvas/data/memorydb/db.h"
#include "support/category_names.h"
#include "support/mock_edit_category_view.h"
#include "support/stored_items.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace chronark {
namespace {

using ::testing::ElementsAre;
using ::testing::NiceMock;
using ::testing::Return;

class EditCategoryTest : public ::testing::Test {
  protected:
    EditCategoryTest() {
        db.register_save_callback([this] { ++writes; });
        work = testing::stored_category(db, "Work");
        child = testing::stored_category(db, "Report", work);
        // Storing the two categories above goes through the same callback, so the count is reset
        // to cover just the test's own writes.
        writes = 0;
    }

    // Opens the editor and answers the fields the user leaves as they are shown.
    void open(std::shared_ptr<Category> category) {
        // SetName fills the variable that GetName returns, so an untouched name comes back as it
        // was shown. Assigning to the variable later stands for the user typing. Both defaults
        // have to be in place before on_init, which already calls SetName.
        ON_CALL(view, SetName).WillByDefault([this](const std::string& name) { shown = name; });
        ON_CALL(view, GetName).WillByDefault([this] { return shown; });
        controller.on_init(db, std::move(category));
    }

    MemoryDB db;
    int writes = 0;
    std::shared_ptr<Category> work;
    std::shared_ptr<Category> child;
    std::string shown;
    NiceMock<testing::MockEditCategoryView> view;
    EditCategoryDialogController controller{view};
};

TEST_F(EditCategoryTest, ANewCategoryShowsTheRecordDefaultsAndExcludesNothing) {
    // A null category means there is nothing to leave out of the list of possible parents.
    EXPECT_CALL(view, PopulateCategories(std::shared_ptr<Category>()));
    EXPECT_CALL(view, SetName(""));
    EXPECT_CALL(view, SetColor(Color{255, 0, 0}));
    EXPECT_CALL(view, SetProgressColor(Color{255, 153, 153}));
    EXPECT_CALL(view, SetDoneColor(Color{255, 153, 153}));
    EXPECT_CALL(view, SetFontColor(Color{0, 0, 0}));
    EXPECT_CALL(view, SetParent(std::shared_ptr<Category>()));
    open(nullptr);
    EXPECT_FALSE(controller.get_edited_category()->has_id());
}

TEST_F(EditCategoryTest, AnEditedCategoryLeavesItselfOutOfTheParentChoice) {
    // The edited category is passed as the one to leave out, so that it cannot be picked as its
    // own parent.
    EXPECT_CALL(view, PopulateCategories(child));
    EXPECT_CALL(view, SetName("Report"));
    // Matches the parent by name, so the test does not depend on which object the controller
    // passes.
    EXPECT_CALL(view,
                SetParent(::testing::Pointee(::testing::Property(&Category::get_name, "Work"))));
    open(child);
}

TEST_F(EditCategoryTest, TheNameMustBeGivenAndUnusedByAnotherCategory) {
    const auto home = testing::stored_category(db, "Home");
    writes = 0;
    // "typed" is what the view returns as the name, and "used" is the name expected in the
    // complaint about a duplicate, empty when none is due.
    struct Case {
        const char* name;
        std::shared_ptr<Category> edited;
        std::string typed;
        std::string invalid;
        std::string used;
    };
    const std::vector<Case> cases = {
        {"empty", nullptr, "", "", ""},
        {"the name of a stored category", nullptr, "Work", "", "Work"},
        {"renamed to another category's name", home, "Work", "", "Work"},
        {"differs only in case", nullptr, "work", "", ""},
        {"unchanged name of the edited category", work, "Work", "", ""},
    };
    // Each case gets its own view and controller but shares the database, so what one case saves
    // is still there for the next ones and for the final list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NiceMock<testing::MockEditCategoryView> case_view;
        EditCategoryDialogController case_controller{case_view};
        case_controller.on_init(db, c.edited);
        // An empty or taken name must give exactly one complaint, no closing and no write;
        // otherwise there is one write and the dialog closes.
        const bool refused = c.typed.empty() || !c.used.empty();
        EXPECT_CALL(case_view, GetName).WillRepeatedly(Return(c.typed));
        EXPECT_CALL(case_view, HandleInvalidName(c.typed)).Times(c.typed.empty() ? 1 : 0);
        // Once a method has an expectation, gmock also fails calls whose arguments match none, so
        // a complaint about a different name would be caught too.
        EXPECT_CALL(case_view, HandleUsedName(c.used)).Times(c.used.empty() ? 0 : 1);
        EXPECT_CALL(case_view, EndModalOk).Times(refused ? 0 : 1);
        const int before = writes;
        case_controller.on_ok_clicked();
        EXPECT_EQ(writes - before, refused ? 0 : 1);
    }
    // Of the five cases two save: "work" is added as a new category because the comparison is
    // case-sensitive, and "Work" is saved under its own name, which adds nothing.
    EXPECT_THAT(testing::category_names(db), ElementsAre("Work", "Report", "Home", "work"));
}

TEST_F(EditCategoryTest, OkSavesEveryFieldAsChosenInOneUndoableStep) {
    open(nullptr);
    // Stands for typing the name; the GetName default set up by open() returns it on OK.
    shown = "Garden";
    EXPECT_CALL(view, GetColor).WillOnce(Return(Color{10, 20, 30}));
    EXPECT_CALL(view, GetProgressColor).WillOnce(Return(Color{1, 2, 3}));
    EXPECT_CALL(view, GetDoneColor).WillOnce(Return(Color{4, 5, 6}));
    EXPECT_CALL(view, GetFontColor).WillOnce(Return(Color{7, 8, 9}));
    EXPECT_CALL(view, GetParent).WillOnce(Return(db.get_category_by_name("Work")));
    EXPECT_CALL(view, EndModalOk);
    controller.on_ok_clicked();

    EXPECT_EQ(writes, 1);
    const auto stored = db.get_category_by_name("Garden");
    ASSERT_NE(stored, nullptr);
    // The edited category carries the id of the stored one after the save, so a caller can use it
    // to find what was stored.
    EXPECT_EQ(stored->get_id(), controller.get_edited_category()->get_id());
    EXPECT_EQ(stored->get_color(), (Color{10, 20, 30}));
    EXPECT_EQ(stored->get_progress_color(), (Color{1, 2, 3}));
    EXPECT_EQ(stored->get_done_color(), (Color{4, 5, 6}));
    EXPECT_EQ(stored->get_font_color(), (Color{7, 8, 9}));
    ASSERT_NE(stored->get_parent(), nullptr);
    EXPECT_EQ(stored->get_parent()->get_name(), "Work");

    // A single undo removes the category completely, so its colours and parent cannot have been
    // saved as separate steps.
    db.undo();
    EXPECT_THAT(testing::category_names(db), ElementsAre("Work", "Report"));
}

TEST_F(EditCategoryTest, ARefusedSaveKeepsTheDialogOpenAndTheCategoryAsItWas) {
    open(child);
    shown = "Renamed";
    // This parent was created but never saved, so the name check passes and it is the database
    // that refuses the save.
    EXPECT_CALL(view, GetParent).WillOnce(Return(db.new_category()));
    EXPECT_CALL(view, HandleSaveFailure("Unknown parent"));
    EXPECT_CALL(view, EndModalOk).Times(0);
    controller.on_ok_clicked();

    EXPECT_EQ(writes, 0);
    // The test looks at the very object given to the editor: a failed save must not leave the new
    // name or parent in it.
    EXPECT_EQ(child->get_name(), "Report");
    EXPECT_EQ(child->get_parent()->get_name(), "Work");
    EXPECT_THAT(testing::category_names(db), ElementsAre("Work", "Report"));
}

}  // namespace
}  // namespace chronark
