/*
 * Drives the tab-order controller against an in-memory list instead of a window. A test loads an
 * order from a Config with on_init, changes rows through on_up and on_down, and reads the stored
 * string back after on_ok. In that string each character stands for one row: the colon is the
 * notebook and the digits 0 to 4 are the other five. The controller has no row of its own to act
 * on until the view reports one, so on_init has to come before any selection or move.
 */
#include "dialogs/eventeditortabselection/controller.h"

#include "config/dotfile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

using ::testing::ElementsAre;

// The list and the two buttons as plain state.
class FakeTabList : public EventEditorTabSelectionView {
  public:
    // Selects the first row without telling the controller, so the button states after on_init are
    // the controller's own doing.
    void FillListbox(const std::vector<TabOrderEntry>& filled) override {
        entries = filled;
        selection = 0;
    }
    int GetSelection() override { return selection; }
    char GetClientData(int index) override { return entries.at(index).second; }
    void EnableBtnUp() override { up_enabled = true; }
    void DisableBtnUp() override { up_enabled = false; }
    void EnableBtnDown() override { down_enabled = true; }
    void DisableBtnDown() override { down_enabled = false; }
    void MoveSelectionUp(int index) override { move(index, index - 1); }
    void MoveSelectionDown(int index) override { move(index, index + 1); }
    void Close() override { closed = true; }

    // Notifies the controller after the row has changed. Setting selection alone would leave the
    // buttons as they were for the former row.
    void select(int index, EventEditorTabSelectionDialogController& controller) {
        selection = index;
        controller.on_selection_changed();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> shown;
        for (const auto& entry : entries) {
            shown.push_back(entry.first);
        }
        return shown;
    }

    std::vector<TabOrderEntry> entries;
    int selection = -1;
    // Both buttons start enabled, so a disabled one proves that the controller switched it off.
    bool up_enabled = true;
    bool down_enabled = true;
    bool closed = false;

  private:
    // The copy is taken before the erase, and the insert uses the position in the shortened list,
    // which is the final one in both directions. Moving 1 to 2 in a, b, c leaves a, c and then
    // gives a, c, b. Only from is range-checked, by at().
    void move(int from, int to) {
        const auto entry = entries.at(from);
        entries.erase(entries.begin() + from);
        entries.insert(entries.begin() + to, entry);
        selection = to;
    }
};

class TabSelectionControllerTest : public ::testing::Test {
  protected:
    Config config{ApplicationArguments("", false, {})};
    FakeTabList list;
    EventEditorTabSelectionDialogController controller{list};
};

TEST_F(TabSelectionControllerTest, OpensWithTheStoredOrderAndTheFirstRowSelected) {
    config.set_event_editor_tab_order("2:0134");
    controller.on_init(config);
    EXPECT_THAT(list.names(), ElementsAre("Text Field", "Notebook", "Time details", "Checkboxes",
                                          "Categories listbox", "Container listbox"));
    EXPECT_EQ(list.selection, 0);
    EXPECT_FALSE(list.up_enabled);
    EXPECT_TRUE(list.down_enabled);
}

TEST_F(TabSelectionControllerTest, AStoredOrderThatIsNotEachRowOnceListsTheDefault) {
    // Too short, 0 twice, an unknown character in place of the colon, and empty.
    for (const char* bad : {"0123", "001234:", "01234x", ""}) {
        SCOPED_TRACE(bad);
        config.set("event_editor_tab_order", std::string(bad));
        controller.on_init(config);
        ASSERT_EQ(list.entries.size(), 6U);
        controller.on_ok();
        EXPECT_EQ(config.event_editor_tab_order(), "01234:");
    }
}

TEST_F(TabSelectionControllerTest, MovingTheNotebookUpFiveTimesPutsItFirst) {
    controller.on_init(config);
    list.select(5, controller);
    EXPECT_FALSE(list.down_enabled);
    for (int i = 0; i < 5; ++i) {
        controller.on_up();
    }
    EXPECT_EQ(list.selection, 0);
    EXPECT_FALSE(list.up_enabled);
    EXPECT_TRUE(list.down_enabled);
    controller.on_ok();
    EXPECT_EQ(config.event_editor_tab_order(), ":01234");
    EXPECT_TRUE(list.closed);
}

TEST_F(TabSelectionControllerTest, TheButtonsStopAtBothEnds) {
    controller.on_init(config);
    list.select(1, controller);
    EXPECT_TRUE(list.up_enabled);
    controller.on_up();
    EXPECT_FALSE(list.up_enabled);
    // A second press at the top changes nothing.
    controller.on_up();
    EXPECT_EQ(list.selection, 0);

    // The first half left the order 1023 with 4 and the colon behind it, so row 4 holds the 4 and
    // one step down swaps it with the notebook.
    list.select(4, controller);
    controller.on_down();
    EXPECT_FALSE(list.down_enabled);
    EXPECT_TRUE(list.up_enabled);
    controller.on_down();
    EXPECT_EQ(list.selection, 5);
    controller.on_ok();
    EXPECT_EQ(config.event_editor_tab_order(), "1023:4");
}

TEST_F(TabSelectionControllerTest, MovesWithoutOkStoreNothing) {
    controller.on_init(config);
    // Up, down and up again ends with rows 2 and 3 swapped, so an unchanged setting shows that
    // moves alone do not write it.
    list.select(3, controller);
    controller.on_up();
    controller.on_down();
    controller.on_up();
    EXPECT_EQ(config.event_editor_tab_order(), "01234:");
}

}  // namespace
}  // namespace chronark
