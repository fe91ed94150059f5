/*
 * Drives the category and container editors as real dialogs, opened mostly by picking the last
 * entry of a choice control, over a copy of a document on disk. A modal hook receives each editor
 * and plays the user: it types a name, presses a button and checks the focus or a message box. The
 * result is then checked in the choice and in the file. The two editors differ in when they write:
 * a new category is saved on OK, whereas a new container is merely listed in its choice.
 */
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "db/db.h"
#include "support/category_names.h"
#include "support/file_contents.h"
#include "support/mock_storage_ui.h"
#include "support/stored_items.h"
#include "support/temp_dir.h"
#include "wxgui/components/categorychoice.h"
#include "wxgui/components/containerchoice.h"
#include "wxgui/dialogs/editcategory/view.h"
#include "wxgui/dialogs/editcontainer/view.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/layout_dialog.h"
#include "wxgui/support/message_box.h"
#include "wxgui/support/user_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace chronark {
namespace {

using testing::pick;
namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::NiceMock;
using ::testing::Not;

// The placeholder $(db) is filled from the variables given to the LayoutDialog. Both choices get
// the same database, one through the attribute "chronark" and the other through "db".
constexpr const char* OPENER_LAYOUT = R"~(
<BoxSizerVertical>
  <CategoryChoice name="category_choice" chronark="$(db)" allow_add="True" border="ALL"/>
  <ContainerChoice name="container_choice" db="$(db)" border="ALL"/>
</BoxSizerVertical>
)~";

std::vector<std::string> container_texts(MemoryDB& document) {
    std::vector<std::string> texts;
    for (const auto& container : document.get_containers()) {
        texts.push_back(container->get_text());
    }
    return texts;
}

// Picking the entry at this index is what opens an editor in these tests. The index is computed
// afresh for each pick, because the number of entries depends on the document's content.
int last_index(const wxChoice& choice) {
    return static_cast<int>(choice.GetCount()) - 1;
}

// The editors over a copy of a document on disk, opened the way a dialog's choices open
// them.
class EditorsTest : public ::testing::Test {
  protected:
    EditorsTest() {
        setup_drassel();
        // The tests write to their document, so they work on a copy and leave the shared test data
        // as it is.
        fs::copy_file(fs::path(CHRONARK_TEST_DATA_DIR) / "chronark" / "rich-gregorian.chronark",
                      path);
        db = db_open(path.string(), ui);
        // Stored before the choices are filled and before a test reads the file, so "Trip" is part
        // of every starting state here.
        trip = testing::stored_container(*db, "Trip");
        opener =
            new testing::LayoutDialog(OPENER_LAYOUT, {{"db", Value::object<MemoryDB*>(db.get())}});
        opener->Show();
        categories().Populate();
        containers().Fill(nullptr);
        testing::pump_events();
    }
    ~EditorsTest() override { opener->Destroy(); }

    CategoryChoice& categories() { return opener->get<CategoryChoice>("category_choice"); }
    ContainerChoice& containers() { return opener->get<ContainerChoice>("container_choice"); }
    // Opens the file a second time, so the checks see what was written and not what the first
    // database holds in memory.
    std::unique_ptr<MemoryDB> read_back() { return db_open(path.string(), ui); }
    // Works for both editors, since each has a text field named "txt_name". A window without one
    // would give a null pointer here.
    static wxTextCtrl& name_field(wxWindow& dialog) {
        return *dynamic_cast<wxTextCtrl*>(dialog.FindWindow("txt_name"));
    }

    // The order of these members matters: the path is built from the directory, and the database,
    // which was opened with the storage mock, is destroyed before that mock.
    testing::TempDir dir;
    fs::path path = dir / "own.chronark";
    NiceMock<testing::MockStorageUi> ui;
    std::unique_ptr<MemoryDB> db;
    std::shared_ptr<Container> trip;
    testing::LayoutDialog* opener = nullptr;
};

TEST_F(EditorsTest, AddNewInACategoryChoiceSavesTheTypedCategoryAndSelectsIt) {
    testing::SeenMessageBox seen;
    {
        // The hook lives until the end of the surrounding block, where an expected dialog that
        // never appeared is reported; hence the extra braces around each use.
        wxTEST_DIALOG(pick(categories(), last_index(categories())),
                      testing::ActOnDialog<EditCategoryDialog>([&seen](EditCategoryDialog& editor) {
                          EXPECT_EQ(editor.GetTitle(), "Add Category");
                          // "Work" already exists in the copied document, so the first OK has to
                          // be refused.
                          testing::type_over(name_field(editor), "Work");
                          {
                              // The click on OK raises a message box while the outer hook is still
                              // handling the editor, so it needs a hook of its own for just this
                              // click.
                              wxTEST_DIALOG(testing::click(*editor.FindWindow(wxID_OK)),
                                            testing::ExpectMessageBox(wxID_OK, &seen));
                          }
                          // The refused OK must not have set wxID_OK, and the focus is back in the
                          // name field so that the user can correct it.
                          EXPECT_EQ(editor.GetReturnCode(), wxID_CANCEL);
                          EXPECT_EQ(wxWindow::FindFocus(), &name_field(editor));
                          // The surrounding spaces are dropped on OK: the category is selected and
                          // stored as "Garden".
                          testing::type_over(name_field(editor), "  Garden ");
                          testing::save_png(editor, "edit_category_dialog");
                          testing::click(*editor.FindWindow(wxID_OK));
                      }));
    }
    EXPECT_EQ(seen.message, "Category name 'Work' already in use.");
    ASSERT_NE(categories().GetSelectedCategory(), nullptr);
    EXPECT_EQ(categories().GetSelectedCategory()->get_name(), "Garden");
    EXPECT_THAT(testing::category_names(*read_back()), Contains("Garden"));
}

TEST_F(EditorsTest, CancelledEditorsWriteNothing) {
    // Read after the fixture has stored "Trip", so a difference at the end can come only from the
    // editors.
    const std::string before = testing::read_file(path);
    {
        wxTEST_DIALOG(pick(categories(), last_index(categories())),
                      testing::ActOnDialog<EditCategoryDialog>([](EditCategoryDialog& editor) {
                          testing::type_over(name_field(editor), "Garden");
                          testing::click(*editor.FindWindow(wxID_CANCEL));
                      }));
    }
    {
        wxTEST_DIALOG(pick(containers(), last_index(containers())),
                      testing::ActOnDialog<EditContainerDialog>([](EditContainerDialog& editor) {
                          testing::type_over(name_field(editor), "Holiday");
                          testing::click(*editor.FindWindow(wxID_CANCEL));
                      }));
    }
    // After a cancel neither choice reports a selection, although the entry that opens the editor
    // was the last one picked.
    EXPECT_EQ(categories().GetSelectedCategory(), nullptr);
    EXPECT_EQ(containers().GetSelectedContainer(), nullptr);
    EXPECT_EQ(testing::read_file(path), before);
}

TEST_F(EditorsTest, AddNewInAContainerChoiceListsTheNewContainerWithoutStoringIt) {
    const std::string before = testing::read_file(path);
    {
        wxTEST_DIALOG(pick(containers(), last_index(containers())),
                      testing::ActOnDialog<EditContainerDialog>([](EditContainerDialog& editor) {
                          EXPECT_EQ(editor.GetTitle(), "Add Container");
                          testing::type_over(name_field(editor), "Holiday");
                          testing::save_png(editor, "edit_container_dialog");
                          testing::click(*editor.FindWindow(wxID_OK));
                      }));
    }
    const auto selected = containers().GetSelectedContainer();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->get_text(), "Holiday");
    // Without an id the container exists just in the choice, and the unchanged file confirms that
    // nothing was written.
    EXPECT_FALSE(selected->has_id());
    EXPECT_EQ(containers().GetString(1), "Holiday");
    EXPECT_EQ(testing::read_file(path), before);
}

TEST_F(EditorsTest, EditingAStoredContainerRefusesABlankNameThenRewritesTheFile) {
    auto* editor = new EditContainerDialog(opener, "Edit Container", *db, trip);
    testing::SeenMessageBox seen;
    // Unlike the tests that answer through a hook, this one runs the real modal loop and acts from
    // inside it, so that IsModal() can show whether the editor stayed open.
    const int result = testing::show_modal_then(*editor, [&] {
        // Three spaces count as a blank name, just like an empty field.
        testing::type_over(name_field(*editor), "   ");
        {
            wxTEST_DIALOG(testing::click(*editor->FindWindow(wxID_OK)),
                          testing::ExpectMessageBox(wxID_OK, &seen));
        }
        // Lets pending events run first, so that a close or focus change still in the queue would
        // show in the two checks below.
        testing::pump_events();
        EXPECT_TRUE(editor->IsModal());
        EXPECT_EQ(wxWindow::FindFocus(), &name_field(*editor));
        testing::type_over(name_field(*editor), "Holiday");
        testing::click(*editor->FindWindow(wxID_OK));
    });
    editor->Destroy();
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(seen.title, "Error");
    EXPECT_EQ(seen.message, "Field 'Name' can't be empty.");
    // The new name is there and the old one is gone, so the stored container was rewritten and not
    // duplicated.
    EXPECT_THAT(container_texts(*read_back()), Contains("Holiday"));
    EXPECT_THAT(container_texts(*read_back()), Not(Contains("Trip")));
}

TEST_F(EditorsTest, AParentAddedFromTheCategoryEditorStaysWhenTheEditorIsCancelled) {
    // The outer editor answers the hook too, so that the nested one, shown without a modal
    // loop, takes real input.
    {
        wxTEST_DIALOG(
            pick(categories(), last_index(categories())),
            testing::ActOnDialog<EditCategoryDialog>([](EditCategoryDialog& editor) {
                // The search starts at the editor, so it finds the editor's own parent choice and
                // not the opener's choice of the same name.
                auto& parents =
                    *dynamic_cast<CategoryChoice*>(editor.FindWindow("category_choice"));
                {
                    wxTEST_DIALOG(
                        pick(parents, last_index(parents)),
                        testing::ActOnDialog<EditCategoryDialog>([](EditCategoryDialog& nested) {
                            testing::type_over(name_field(nested), "Outdoors");
                            testing::click(*nested.FindWindow(wxID_OK));
                        }));
                }
                // GetParent() gives the chosen parent category here, not the parent window. The
                // fallback text below turns a missing category into a readable failure instead of
                // a null dereference.
                const auto parent = editor.GetParent();
                EXPECT_EQ(parent ? parent->get_name() : "<none>", "Outdoors");
                testing::type_over(name_field(editor), "Garden");
                testing::click(*editor.FindWindow(wxID_CANCEL));
            }));
    }
    EXPECT_EQ(categories().GetSelectedCategory(), nullptr);
    // The nested editor saved "Outdoors" on its own OK, so cancelling the outer one discards
    // "Garden" but does not take back the parent.
    const auto names = testing::category_names(*read_back());
    EXPECT_THAT(names, Contains("Outdoors"));
    EXPECT_THAT(names, Not(Contains("Garden")));
}

}  // namespace
}  // namespace chronark
