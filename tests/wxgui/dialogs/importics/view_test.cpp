/*
 * Answers the ICS options dialog from a modal hook and checks that the ticked boxes come back as
 * import options. The hook sees the initial state, sets two of the three boxes and closes the
 * dialog.
 */
#include "wxgui/dialogs/importics/view.h"

#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/testing.h>

namespace chronark {
namespace {

// wxWidgets calls OnInvoked in place of the modal loop, and its return value becomes the result of
// ShowModal.
class AnswerIcsOptions : public wxExpectModalBase<ImportIcsDialog> {
  protected:
    int OnInvoked(ImportIcsDialog* dialog) const override {
        EXPECT_FALSE(dialog->get_import_location());
        EXPECT_FALSE(dialog->get_trigger_as_start_time());
        EXPECT_FALSE(dialog->get_trigger_as_alarm());
        EXPECT_EQ(dialog->GetTitle(), "Options for ICS import");
        EXPECT_EQ(dialog->get<wxStaticText>("ValarmTrigger").GetFont().GetWeight(),
                  wxFONTWEIGHT_BOLD);
        testing::save_png(*dialog, "import_ics_dialog");
        dialog->get<wxCheckBox>("import_location").SetValue(true);
        dialog->get<wxCheckBox>("trigger_as_alarm").SetValue(true);
        // The options are expected even though the dialog ends with Close, since it has no
        // separate step of accepting them.
        return wxID_CLOSE;
    }
};

TEST(ImportIcsDialog, StartsUncheckedAndAnswersItsBoxesWhenClosed) {
    setup_drassel();
    IcsImportOptions options;
    wxTEST_DIALOG(options = open_import_ics_dialog(), AnswerIcsOptions());
    EXPECT_TRUE(options.import_location);
    // The box left alone stays false, which would expose options that were swapped.
    EXPECT_FALSE(options.trigger_as_start_time);
    EXPECT_TRUE(options.trigger_as_alarm);
}

}  // namespace
}  // namespace chronark
