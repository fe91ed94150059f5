/*
 * Tests the drop-down choices for categories and containers, which list what a MemoryDB holds and
 * can end with an "Add new" row. ChoicesTest builds both in one dialog and puts its own functions
 * in place of the editors that "Add new" opens. A test stores some items, fills a choice, picks
 * rows by their index and then looks at the rows, the selection and the events. The events are
 * posted, so they have to be pumped before they can be seen.
 */
#include "wxgui/components/categorychoice.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "support/stored_items.h"
#include "wxgui/components/containerchoice.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/layout_dialog.h"
#include "wxgui/support/user_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace chronark {
namespace {

using ::testing::ElementsAre;
using testing::pick;

// The $(...) places take the values that the fixture hands to LayoutDialog. Each event_ attribute
// names the handler that turns up in calls(), and the name attributes are what categories() and
// containers() look up, so these have to change together.
constexpr const char* CHOICES_LAYOUT = R"~(
<BoxSizerVertical>
  <CategoryChoice name="category_choice" chronark="$(db)" allow_add="$(allow_add)"
                  event_EVT_CHOICE="on_category_chosen"/>
  <ContainerChoice name="container_choice" db="$(db)"
                   event_EVT_CONTAINER_CHANGED="on_container_changed"/>
</BoxSizerVertical>
)~";

// Reads the rows from top to bottom, so a label's place in an expected list is also the index for
// pick and GetSelection. Blank rows count.
std::vector<std::string> texts(const wxChoice& choice) {
    std::vector<std::string> result;
    for (unsigned i = 0; i < choice.GetCount(); ++i) {
        result.push_back(choice.GetString(i).utf8_string());
    }
    return result;
}

class ChoicesTest : public ::testing::Test {
  protected:
    // The flag reaches the category choice alone; the container choice in the layout has no such
    // attribute.
    explicit ChoicesTest(bool allow_add = true) {
        setup_drassel();
        // set_editor returns the editor it replaces, which the destructor puts back. The function
        // captures this fixture, so it must not stay in place once the fixture is gone.
        previous_category_editor = CategoryChoice::set_editor(
            [this](wxWindow& parent, MemoryDB&) -> std::shared_ptr<Category> {
                editor_parents.push_back(&parent);
                // An empty name plays a user who cancels. Otherwise the category is stored in the
                // database before it is returned.
                return new_category_name.empty() ? nullptr : category(new_category_name);
            });
        previous_container_editor = ContainerChoice::set_editor(
            [this](wxWindow& parent, MemoryDB& document) -> std::shared_ptr<Container> {
                editor_parents.push_back(&parent);
                if (new_container_text.empty()) {
                    return nullptr;
                }
                // Unlike the category above, this container is made but not stored, so it has no
                // id yet.
                return document.new_container({.text = new_container_text});
            });
        dialog = new testing::LayoutDialog(
            CHOICES_LAYOUT, {{"db", Value::object<MemoryDB*>(&db)}, {"allow_add", allow_add}});
    }
    ~ChoicesTest() override {
        dialog->Destroy();
        CategoryChoice::set_editor(previous_category_editor);
        ContainerChoice::set_editor(previous_container_editor);
    }

    std::shared_ptr<Category> category(const std::string& name,
                                       const std::shared_ptr<Category>& parent = nullptr) {
        return testing::stored_category(db, name, parent);
    }
    std::shared_ptr<Container> container(const std::string& text) {
        return testing::stored_container(db, text);
    }

    CategoryChoice& categories() { return dialog->get<CategoryChoice>("category_choice"); }
    ContainerChoice& containers() { return dialog->get<ContainerChoice>("container_choice"); }
    // The operations the dialog's controller saw, once the posted events are delivered.
    std::vector<std::string> calls() {
        testing::pump_events();
        // Hands over the record and leaves it empty, so each call reports what came since the one
        // before.
        return std::exchange(dialog->controller.calls, {});
    }
    std::string selected_category_name() {
        const auto selected = categories().GetSelectedCategory();
        return selected ? selected->get_name() : "<none>";
    }

    MemoryDB db;
    testing::LayoutDialog* dialog = nullptr;
    std::string new_category_name;
    std::string new_container_text;
    // The window given to an editor at each opening. Empty means that no editor was opened.
    std::vector<wxWindow*> editor_parents;
    CategoryChoice::Editor previous_category_editor;
    ContainerChoice::Editor previous_container_editor;
};

TEST_F(ChoicesTest, CategoryChoiceListsTheTreeAndAnswersCategoriesByTheirIds) {
    const auto b = category("b");
    const auto a2 = category("a2", b);
    category("A");
    category("c");
    // The first argument is the category to leave out, the second the one to select.
    categories().Populate(nullptr, a2);
    // The categories come sorted, whatever the order they were stored in, and a child stands below
    // its parent, indented by four spaces. That puts a2 at index 3. A blank row separates the tree
    // from "Add new".
    EXPECT_THAT(texts(categories()), ElementsAre("", "A", "b", "    a2", "c", "", "Add new"));
    EXPECT_EQ(categories().GetSelection(), 3);
    // A fresh read of the stored category, not the object handed in.
    const auto selected = categories().GetSelectedCategory();
    ASSERT_NE(selected, nullptr);
    EXPECT_NE(selected, a2);
    EXPECT_EQ(*selected, *a2);

    // A category that has no row in the list selects the blank row 0, which is answered with null.
    categories().SetSelectedCategory(db.new_category());
    EXPECT_EQ(categories().GetSelection(), 0);
    EXPECT_EQ(categories().GetSelectedCategory(), nullptr);

    // Leaving out b takes its child a2 away as well.
    categories().Populate(b);
    EXPECT_THAT(texts(categories()), ElementsAre("", "A", "c", "", "Add new"));
}

TEST_F(ChoicesTest, PickingBelowTheCategoriesKeepsTheSelectionAndPassesTheEventOn) {
    categories().Populate();
    ASSERT_THAT(texts(categories()), ElementsAre("", "", "Add new"));
    // Row 1 is the blank separator here. The selection goes back to row 0, yet the event still
    // reaches the handler.
    pick(categories(), 1);
    EXPECT_EQ(categories().GetSelection(), 0);
    EXPECT_THAT(calls(), ElementsAre("on_category_chosen"));

    category("Work");
    categories().Populate();
    pick(categories(), 1);
    EXPECT_EQ(selected_category_name(), "Work");
    // With one category the separator has moved to row 2. Picking it keeps "Work" selected and
    // still sends an event, which makes two in all.
    pick(categories(), 2);
    EXPECT_EQ(selected_category_name(), "Work");
    EXPECT_THAT(calls(), ElementsAre("on_category_chosen", "on_category_chosen"));
    EXPECT_TRUE(editor_parents.empty());
}

TEST_F(ChoicesTest, AddNewSelectsTheSavedCategoryAndKeepsTheExclusion) {
    const auto work = category("Work");
    category("Sub", work);
    const auto home = category("Home");
    // Leaving out Work hides Sub too, so the rows are blank, "Home", blank and "Add new", and
    // index 3 opens the editor.
    categories().Populate(work, home);

    // Cancelled: nothing changes.
    pick(categories(), 3);
    EXPECT_THAT(editor_parents, ElementsAre(&categories()));
    EXPECT_EQ(selected_category_name(), "Home");
    EXPECT_THAT(calls(), ElementsAre("on_category_chosen"));

    new_category_name = "Garden";
    // The cancelled editor left the rows as they were, so "Add new" is still at 3. The choice then
    // fills itself anew, and Work and Sub must stay hidden as Populate was told.
    pick(categories(), 3);
    EXPECT_THAT(texts(categories()), ElementsAre("", "Garden", "Home", "", "Add new"));
    EXPECT_EQ(selected_category_name(), "Garden");
}

TEST_F(ChoicesTest, ContainerChoiceFillsAndAnnouncesOneChange) {
    containers().Fill(nullptr);
    EXPECT_THAT(texts(containers()), ElementsAre("", "", "Add new"));
    EXPECT_EQ(containers().GetSelectedContainer(), nullptr);
    // Filling announces a change even when nothing ends up selected.
    EXPECT_THAT(calls(), ElementsAre("on_container_changed"));

    const auto first = container("First");
    container("Second");
    const auto unsaved = db.new_container({.text = "New"});
    // An unsaved container gets a row of its own above the stored ones, and the selection gives
    // back that very object.
    containers().Fill(unsaved);
    EXPECT_THAT(texts(containers()), ElementsAre("", "New", "First", "Second", "", "Add new"));
    EXPECT_EQ(containers().GetSelectedContainer(), unsaved);
    EXPECT_THAT(calls(), ElementsAre("on_container_changed"));

    // Filling again with a stored container drops the row of the unsaved one. The selection is
    // compared by id, so it need not be the same object.
    containers().Fill(db.get_containers()[0]);
    EXPECT_THAT(texts(containers()), ElementsAre("", "First", "Second", "", "Add new"));
    const auto selected = containers().GetSelectedContainer();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->get_id(), first->get_id());
    EXPECT_THAT(calls(), ElementsAre("on_container_changed"));
}

TEST_F(ChoicesTest, PickingAContainerAnnouncesEachRealPickOnly) {
    container("First");
    containers().Fill(nullptr);
    // Takes away the event sent by Fill, so that the checks below see those of the picks alone.
    calls();
    pick(containers(), 1);
    // Picking the row already selected is announced again.
    pick(containers(), 1);
    EXPECT_THAT(calls(), ElementsAre("on_container_changed", "on_container_changed"));
    // Row 2 is the separator. The earlier selection comes back and, unlike with the category
    // choice, no event gets through.
    pick(containers(), 2);
    EXPECT_EQ(containers().GetSelection(), 1);
    EXPECT_TRUE(calls().empty());
    pick(containers(), 0);
    EXPECT_EQ(containers().GetSelectedContainer(), nullptr);
    EXPECT_THAT(calls(), ElementsAre("on_container_changed"));
}

TEST_F(ChoicesTest, AddNewListsTheEditorsUnsavedContainerFirst) {
    container("First");
    containers().Fill(nullptr);
    calls();
    // The rows are blank, "First", blank and "Add new". The editor answers null while
    // new_container_text is empty, so row 0 stays selected and nothing is announced.
    pick(containers(), 3);
    EXPECT_THAT(editor_parents, ElementsAre(&containers()));
    EXPECT_EQ(containers().GetSelection(), 0);
    EXPECT_TRUE(calls().empty());

    new_container_text = "Trip";
    pick(containers(), 3);
    EXPECT_THAT(texts(containers()), ElementsAre("", "Trip", "First", "", "Add new"));
    const auto selected = containers().GetSelectedContainer();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->get_text(), "Trip");
    EXPECT_FALSE(selected->get_id().has_value());
    // The new container is listed and selected, but the choice does not store it: the database
    // still holds just "First".
    EXPECT_EQ(db.get_containers().size(), 1U);
    EXPECT_THAT(calls(), ElementsAre("on_container_changed"));
}

class ChoicesWithoutAddTest : public ChoicesTest {
  protected:
    ChoicesWithoutAddTest() : ChoicesTest(false) {}
};

TEST_F(ChoicesWithoutAddTest, CategoryChoiceWithoutAddNewEndsWithTheTree) {
    category("Work");
    categories().Populate();
    // Without "Add new" the separator is gone as well.
    EXPECT_THAT(texts(categories()), ElementsAre("", "Work"));
}

}  // namespace
}  // namespace chronark
