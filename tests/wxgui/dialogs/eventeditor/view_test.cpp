/*
 * Checks the event editor's layout: the order of its rows as stored in the config, the initial
 * focus, and the button that enlarges the window and reduces it again. An order is a string with
 * one key for each row, and the parameterized test compares such a string with the grid cell by
 * cell. The config has to be set before the dialog is built, as the order is expected in the
 * finished grid. Events are pumped after Show, so that focus and geometry have settled before they
 * are read.
 */
#include "wxgui/dialogs/eventeditor/view.h"

#include "calendar/clock.h"
#include "canvas/data/memorydb/db.h"
#include "config/dotfile.h"
#include "support/gregorian_dates.h"
#include "wxgui/components/categorychoice.h"
#include "wxgui/components/containerchoice.h"
#include "wxgui/components/pickerwindows.h"
#include "wxgui/components/twostatebutton.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/user_input.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <string>

namespace chronark {
namespace {

using testing::gregorian;

struct TabOrderCase {
    const char* stored;
    // The rows as the editor lays them out.
    const char* shown;
};

// googletest finds this overload by its name and prints the stored order in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const TabOrderCase& row, std::ostream* out) {
    *out << "stored \"" << row.stored << "\"";
}

class EditorTabOrderTest : public ::testing::TestWithParam<TabOrderCase> {
  protected:
    // A fixed clock, noon on 1 May 2024, keeps the dialog from depending on the day the test runs.
    // The clock is shared beyond this fixture, so the destructor replaces it again.
    EditorTabOrderTest() {
        setup_drassel();
        set_clock([] { return WallClockTime{2024, 5, 1, 12, 0, 0}; });
    }
    ~EditorTabOrderTest() override { set_clock({}); }

    // The control that stands for the row of the key.
    static wxWindow* row_control(const EditEventDialog& dialog, char key) {
        // The digits stand for single controls; the colon, like any other character, falls through
        // to the notebook.
        switch (key) {
            case '0':
                return &dialog.get<PeriodPickerWindow>("period_picker");
            case '1':
                return &dialog.get<wxCheckBox>("fuzzy_start_checkbox");
            case '2':
                return &dialog.get<wxTextCtrl>("name");
            case '3':
                return &dialog.get<CategoryChoice>("category_choice");
            case '4':
                return &dialog.get<ContainerChoice>("container_choice");
            default:
                return &dialog.get<wxNotebook>("notebook");
        }
    }

    // Counts the window itself as within, and answers false for a null window, so it can be fed
    // the result of FindFocus directly.
    static bool within(wxWindow* window, wxWindow* ancestor) {
        for (; window != nullptr; window = window->GetParent()) {
            if (window == ancestor) {
                return true;
            }
        }
        return false;
    }

    MemoryDB db;
    Config config{ApplicationArguments("", false, {})};
};

TEST_P(EditorTabOrderTest, BuildsTheRowsInTheStoredOrderAndFocusesTheFirst) {
    const std::string shown = GetParam().shown;
    config.set("event_editor_tab_order", std::string(GetParam().stored));
    auto* dialog = new EditEventDialog(nullptr, config, "Create Event", db, gregorian(2024, 5, 1),
                                       gregorian(2024, 5, 1));
    dialog->Show();
    testing::pump_events();

    auto& grid = dialog->get<wxFlexGridSizer>("grid_sizer");
    // Six rows of two cells each.
    ASSERT_EQ(grid.GetItemCount(), 12U);
    for (std::size_t row = 0; row < shown.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // The second cell of a row holds its control: row 0 is item 1, row 5 is item 11.
        wxSizerItem* cell = grid.GetItem(row * 2 + 1);
        wxWindow* control = row_control(*dialog, shown[row]);
        // A control may fill its cell directly or sit in a nested sizer, which the search with
        // true goes through recursively.
        EXPECT_TRUE(cell->GetWindow() == control ||
                    (cell->IsSizer() && cell->GetSizer()->GetItem(control, true) != nullptr));
        // Only the notebook's row may take up spare height, wherever the order puts it.
        EXPECT_EQ(grid.IsRowGrowable(row), shown[row] == ':');
    }
    wxWindow* first = row_control(*dialog, shown.front());
    EXPECT_TRUE(within(wxWindow::FindFocus(), first))
        << "focus on " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : "nothing");
    EXPECT_GE(dialog->GetMinSize().GetWidth(), 800);
    dialog->Destroy();
}

INSTANTIATE_TEST_SUITE_P(
    StoredOrders, EditorTabOrderTest,
    ::testing::Values(TabOrderCase{"01234:", "01234:"}, TabOrderCase{":01234", ":01234"},
                      TabOrderCase{"20134:", "20134:"}, TabOrderCase{"1:2340", "1:2340"},
                      TabOrderCase{"3:0124", "3:0124"}, TabOrderCase{"40123:", "40123:"},
                      // Not each row once: the default order.
                      TabOrderCase{"0123", "01234:"}, TabOrderCase{"00000:", "01234:"}));

TEST(EditorEnlargeTest, EnlargeThenReduceGivesBackThePlaceAndSize) {
    setup_drassel();
    MemoryDB db;
    Config config{ApplicationArguments("", false, {})};
    auto* dialog = new EditEventDialog(nullptr, config, "Create Event", db);
    dialog->Show();
    testing::pump_events();
    const wxRect before = dialog->GetRect();
    TwoStateButton* button = nullptr;
    // Takes the first TwoStateButton among the dialog's direct children and ignores later ones.
    for (wxWindow* child : dialog->GetChildren()) {
        button = button != nullptr ? button : dynamic_cast<TwoStateButton*>(child);
    }
    ASSERT_NE(button, nullptr);
    const auto press = [&] {
        testing::press(*button);
        testing::pump_events();
    };
    press();
    const wxRect screen = wxDisplay(0u).GetGeometry();
    // Integer percentages of the first display: on 1920 by 1080 the dialog moves to (96, 54) and
    // becomes 1728 by 864.
    EXPECT_EQ(dialog->GetPosition(), wxPoint(screen.width * 5 / 100, screen.height * 5 / 100));
    EXPECT_EQ(dialog->GetSize(), wxSize(screen.width * 90 / 100, screen.height * 80 / 100));
    EXPECT_EQ(button->GetLabel(), "&Reduce");
    press();
    EXPECT_EQ(dialog->GetRect(), before);
    dialog->Destroy();
}

}  // namespace
}  // namespace chronark
