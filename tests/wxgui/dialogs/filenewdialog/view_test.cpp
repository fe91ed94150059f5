/*
 * Opens the new-document dialog on its list of kinds, checks that the first kind starts selected,
 * then selects index 6 and reads the chosen kind back from the dialog.
 */
#include "wxgui/dialogs/filenewdialog/view.h"

#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>

namespace chronark {
namespace {

TEST(FileNewDialog, ShowsTheKindsWithTheDescriptionOfTheSelectedOne) {
    setup_drassel();
    auto* dialog = new FileNewDialog(nullptr, new_chronark_kinds());
    EXPECT_EQ(dialog->GetTitle(), "Create new chronark");
    EXPECT_EQ(dialog->get<wxListBox>("type_list").GetSelection(), 0);
    dialog->SelectItem(6);
    testing::pump_events();
    EXPECT_EQ(dialog->GetSelection()->text, "Coptic");
    testing::save_png(*dialog, "file_new_dialog");
    // Destroy lets wxWidgets delete the top-level window once its pending events are handled.
    dialog->Destroy();
}

}  // namespace
}  // namespace chronark
