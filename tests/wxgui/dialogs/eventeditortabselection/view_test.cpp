/*
 * Exercises the dialog that reorders the event editor's rows, opened through its entry function
 * with a config held in memory. Each test passes its moves to a helper, which shows the dialog,
 * runs them and presses the closing button; the test then reads the order left in the config. OK
 * has to write the new order and cancel has to keep the old one.
 */
#include "wxgui/dialogs/eventeditortabselection/view.h"

#include "config/dotfile.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/user_input.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/listbox.h>
#include <wx/testing.h>

#include <functional>

namespace chronark {
namespace {

using testing::press;

// Runs the moves inside the dialog, then ends it with the button of the answer.
testing::AnswerModal<EventEditorTabSelectionDialog> move_rows(
    std::function<void(EventEditorTabSelectionDialog&)> moves, int answer) {
    return testing::AnswerModal<EventEditorTabSelectionDialog>(
        [moves, answer](EventEditorTabSelectionDialog& dialog) {
            dialog.Show();
            testing::pump_events();
            moves(dialog);
            testing::save_png(dialog, "event_editor_tab_order_dialog");
            // Pressed last, since the moves need the dialog open; its return code is then passed
            // on as the result of the modal call.
            press(dialog, answer);
            return dialog.GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
        });
}

class TabSelectionDialogTest : public ::testing::Test {
  protected:
    TabSelectionDialogTest() { setup_drassel(); }
    Config config{ApplicationArguments("", false, {})};
};

TEST_F(TabSelectionDialogTest, TheNotebookMovedToTheTopIsStoredOnOk) {
    const auto moves = [](EventEditorTabSelectionDialog& dialog) {
        auto& list = dialog.get<wxListBox>("lst_tab_order");
        list.SetSelection(5);
        // Selecting from code sends no event in wx, so this one tells the dialog about the new
        // selection before its buttons are used.
        wxCommandEvent selected(wxEVT_LISTBOX, list.GetId());
        list.ProcessWindowEvent(selected);
        auto& up = dialog.get<wxBitmapButton>("btn_up");
        // The notebook starts at index 5, so five moves bring it to 0 and turn 01234: into :01234.
        for (int i = 0; i < 5; ++i) {
            press(up);
        }
        EXPECT_EQ(list.GetString(0), "Notebook");
        EXPECT_EQ(list.GetString(1), "Time details");
        EXPECT_EQ(list.GetSelection(), 0);
        EXPECT_FALSE(up.IsEnabled());
        EXPECT_TRUE(dialog.get<wxBitmapButton>("btn_down").IsEnabled());
    };
    wxTEST_DIALOG(open_event_editor_tab_selection_dialog(nullptr, config),
                  move_rows(moves, wxID_OK));
    EXPECT_EQ(config.event_editor_tab_order(), ":01234");
}

TEST_F(TabSelectionDialogTest, CancelAfterMovesStoresNothing) {
    config.set_event_editor_tab_order("20134:");
    const auto moves = [](EventEditorTabSelectionDialog& dialog) {
        // Without a selection made here, the first row is the one that moves: 20134: becomes
        // 02134: and then 01234:, which puts the text field at index 2.
        press(dialog.get<wxBitmapButton>("btn_down"));
        press(dialog.get<wxBitmapButton>("btn_down"));
        EXPECT_EQ(dialog.get<wxListBox>("lst_tab_order").GetString(2), "Text Field");
    };
    wxTEST_DIALOG(open_event_editor_tab_selection_dialog(nullptr, config),
                  move_rows(moves, wxID_CANCEL));
    EXPECT_EQ(config.event_editor_tab_order(), "20134:");
}

}  // namespace
}  // namespace chronark
