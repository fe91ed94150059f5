/*
 * Drives dialogs and a panel through real toolkit events and checks how they end, which message
 * boxes they raise and how layout events reach a controller. The ending tests build a one-row
 * layout, pass an action to show_modal_then and compare the value ShowModal gave back.
 * ValidatingDialog and SettingsPanel each hold their controller as a member, so its constructor
 * has registered the named operations by the time the window's constructor body calls build with
 * the layout text that refers to them.
 */
#include "wxgui/framework/dialog.h"

#include "wxgui/framework/panel.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/layout_dialog.h"
#include "wxgui/support/message_box.h"
#include "wxgui/utils/windows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <ostream>

namespace chronark {
namespace {

using ::testing::ElementsAre;

// How the user ends a dialog.
enum class Ending { click_ok, click_cancel, click_close, escape, close_box };

// The empty string after the switch is reached just for a value outside the enumerators.
const char* name_of(Ending ending) {
    switch (ending) {
        case Ending::click_ok:
            return "click OK";
        case Ending::click_cancel:
            return "click Cancel";
        case Ending::click_close:
            return "click Close";
        case Ending::escape:
            return "Escape";
        case Ending::close_box:
            return "close box";
    }
    return "";
}

// Aims 5 pixels inside the top left corner, in screen coordinates, so the button must be visible
// on the screen. The move is pumped before the click so that the button already knows the pointer
// is over it. The click itself is left queued: whoever calls this has to pump events, as
// show_modal_then does after its action.
void click_with_the_mouse(wxWindow& button) {
    wxUIActionSimulator user;
    user.MouseMove(button.GetScreenRect().GetPosition() + wxPoint(5, 5));
    testing::pump_events();
    user.MouseClick();
}

// The button looked up must exist in the dialog, as the pointer is dereferenced at once:
// click_close suits a row with a Close button, not one with OK and Cancel.
void end(wxDialog& dialog, Ending ending) {
    switch (ending) {
        case Ending::click_ok:
            click_with_the_mouse(*dialog.FindWindow(wxID_OK));
            return;
        case Ending::click_cancel:
            click_with_the_mouse(*dialog.FindWindow(wxID_CANCEL));
            return;
        case Ending::click_close:
            click_with_the_mouse(*dialog.FindWindow(wxID_CLOSE));
            return;
        case Ending::escape: {
            // The key goes straight to the dialog as a char hook event, the one wxDialog itself
            // listens to for Escape, so the outcome doesn't depend on which control has the focus.
            wxKeyEvent key(wxEVT_CHAR_HOOK);
            key.m_keyCode = WXK_ESCAPE;
            key.SetEventObject(&dialog);
            dialog.HandleWindowEvent(key);
            return;
        }
        case Ending::close_box:
            // Close sends the dialog a close event, as the box in the title bar would, instead of
            // ending the modal loop directly.
            dialog.Close();
            return;
    }
}

// The row is the bare element name that the test puts into its layout text, and result is the code
// expected from ShowModal.
struct EndingCase {
    const char* row;
    Ending ending;
    int result;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a parameter, for
// example "DialogButtonsCloseSizer, Escape"; otherwise it would print the bytes of the struct.
void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << c.row << ", " << name_of(c.ending);
}

class DialogEndingTest : public ::testing::TestWithParam<EndingCase> {};

TEST_P(DialogEndingTest, EndsTheDialogWithTheResultOfTheButtonThatStandsForIt) {
    setup_drassel();
    const EndingCase& c = GetParam();
    testing::LayoutDialog dialog(std::string("<BoxSizerVertical><StaticText label=\"Text\"/><") +
                                 c.row + "/></BoxSizerVertical>");
    // An ending that doesn't work can't hang the test: show_modal_then gives up after two seconds
    // and returns wxID_NONE, which matches no row.
    EXPECT_EQ(testing::show_modal_then(dialog, [&] { end(dialog, c.ending); }), c.result);
}

// Escape and the close box mean Cancel where the row has OK and Cancel, and Close in the rows
// listed with wxID_CLOSE.
INSTANTIATE_TEST_SUITE_P(
    Rows, DialogEndingTest,
    ::testing::Values(EndingCase{"DialogButtonsOkCancelSizer", Ending::click_ok, wxID_OK},
                      EndingCase{"DialogButtonsOkCancelSizer", Ending::click_cancel, wxID_CANCEL},
                      EndingCase{"DialogButtonsOkCancelSizer", Ending::escape, wxID_CANCEL},
                      EndingCase{"DialogButtonsOkCancelSizer", Ending::close_box, wxID_CANCEL},
                      EndingCase{"DialogButtonsCloseSizer", Ending::click_close, wxID_CLOSE},
                      EndingCase{"DialogButtonsCloseSizer", Ending::escape, wxID_CLOSE},
                      EndingCase{"DialogButtonsCloseSizer", Ending::close_box, wxID_CLOSE},
                      EndingCase{"DialogButtonsApplyCloseSizer", Ending::escape, wxID_CLOSE},
                      EndingCase{"DialogButtonsEditAddRemoveCloseSizer", Ending::close_box,
                                 wxID_CLOSE}));

// Declared first because the controller's base takes the dialog type as its argument while the
// dialog holds the controller by value. For the same reason on_ok, which uses the dialog's
// members, is defined after both classes.
class ValidatingDialog;

// Ends the dialog only when its field holds text, as a dialog that checks its input does.
class ValidatingController : public Controller<ValidatingDialog> {
  public:
    // The registered name has to match the value of the event attribute in the dialog's layout.
    explicit ValidatingController(ValidatingDialog* driven) : Controller(driven) {
        operation("on_ok", &ValidatingController::on_ok);
    }
    void on_ok(wxCommandEvent&);
    // Counts rejected and accepted presses alike.
    int presses = 0;
};

class ValidatingDialog : public Dialog {
  public:
    ValidatingDialog() : Dialog(nullptr, "Validating") {
        // The entry starts with seven characters that on_ok rejects; the test relies on that
        // length when it checks the selection.
        build(R"~(
            <BoxSizerVertical>
                <TextCtrl name="entry" value="not yet"/>
                <DialogButtonsOkCancelSizer event_EVT_BUTTON__ID_OK="on_ok"/>
            </BoxSizerVertical>)~",
              controller);
    }
    // Receives the dialog while it is still being constructed, so the controller's constructor may
    // keep the pointer but finds no widgets yet.
    ValidatingController controller{this};
};

// Passing the entry along with the message is what lets the user land on the faulty field, with
// its text selected, after the box is closed.
void ValidatingController::on_ok(wxCommandEvent&) {
    ++presses;
    auto& entry = view->get<wxTextCtrl>("entry");
    if (entry.GetValue() == "valid") {
        view->EndModalOk();
    } else {
        view->DisplayErrorMessage("Enter valid.", &entry);
    }
}

// The bound OK handler replaces the toolkit's closing: the dialog stays open while the
// input is invalid, points at the field, and ends with OK once it is valid.
TEST(DialogTest, ABoundOkHandlerDecidesWhenTheDialogEnds) {
    setup_drassel();
    ValidatingDialog dialog;
    testing::SeenMessageBox seen;
    const int result = testing::show_modal_then(dialog, [&] {
        auto& ok = *dialog.FindWindow(wxID_OK);
        // The first press is sent as an event rather than clicked, because the message box has to
        // open while wxTEST_DIALOG evaluates its expression; a simulated click would be handled
        // later.
        wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
        press.SetEventObject(&ok);
        wxTEST_DIALOG(ok.HandleWindowEvent(press), testing::ExpectMessageBox(wxID_OK, &seen));
        EXPECT_TRUE(dialog.IsModal());
        long from = 0;
        long to = 0;
        dialog.get<wxTextCtrl>("entry").GetSelection(&from, &to);
        // The selection runs from 0 to 7, the whole of "not yet".
        EXPECT_EQ(std::make_pair(from, to), std::make_pair(0L, 7L));

        // ChangeValue replaces the text without sending a text event.
        dialog.get<wxTextCtrl>("entry").ChangeValue("valid");
        // This click is handled once the action has returned and show_modal_then pumps events.
        click_with_the_mouse(ok);
    });
    EXPECT_EQ(result, wxID_OK);
    // One press was rejected and one accepted.
    EXPECT_EQ(dialog.controller.presses, 2);
    EXPECT_EQ(seen.title, "Error");
    EXPECT_EQ(seen.message, "Enter valid.");
}

// The dialog itself isn't shown; the expectations answer the boxes, and seen is filled anew by the
// second one.
TEST(DialogTest, AsksAndInformsWithTheDialogAsParent) {
    testing::LayoutDialog dialog("<BoxSizerVertical/>");
    testing::SeenMessageBox seen;
    int answer = 0;
    wxTEST_DIALOG(answer = dialog.AskYesNo("Sure?"), testing::ExpectMessageBox(wxID_YES, &seen));
    EXPECT_EQ(answer, wxID_YES);
    EXPECT_EQ(seen.title, "Question");
    // This style makes No the preselected button.
    EXPECT_TRUE(seen.style & wxNO_DEFAULT);
    wxTEST_DIALOG(dialog.DisplayInformationMessage("Saved", "All is well."),
                  testing::ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.title, "Saved");
    EXPECT_EQ(seen.message, "All is well.");
}

TEST(DialogTest, ShowDialogShowsTheDialogModallyAndDestroysIt) {
    // A weak reference turns null when the window is deleted, so it can be checked after the
    // dialog is gone.
    wxWeakRef<wxWindow> shown;
    wxTEST_DIALOG(show_dialog([&] {
                      auto* dialog = new testing::LayoutDialog("<BoxSizerVertical/>");
                      shown = dialog;
                      return dialog;
                  }),
                  wxExpectDismissableModal<testing::LayoutDialog>(wxID_OK));
    // Destroyed top-level windows are deleted in idle time, which the pumping provides.
    testing::pump_events();
    EXPECT_EQ(shown.get(), nullptr);
}

class SettingsPanel;

class SettingsPanelController : public Controller<SettingsPanel> {
  public:
    // Defined below SettingsPanel, since its body calls a member of the panel and needs the
    // complete type.
    explicit SettingsPanelController(SettingsPanel* driven);
    // Starts as true so that the test's false proves that the constructor looked.
    bool had_widgets_when_made = true;
    int toggles = 0;
};

class SettingsPanel : public Panel {
  public:
    explicit SettingsPanel(wxWindow* parent) : Panel(parent) {
        build(R"~(
            <BoxSizerVertical>
                <CheckBox name="sound" label="Play a sound" border="ALL"
                          event_EVT_CHECKBOX="on_sound"/>
            </BoxSizerVertical>)~",
              controller);
    }
    SettingsPanelController controller{this};
};

SettingsPanelController::SettingsPanelController(SettingsPanel* driven) : Controller(driven) {
    had_widgets_when_made = !view->GetChildren().IsEmpty();
    operation("on_sound", [this](wxEvent&) { ++toggles; });
}

TEST(PanelTest, BuildsItsLayoutFitsToItAndBindsToItsController) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "frame");
    auto* panel = new SettingsPanel(frame);
    auto& sound = panel->get<wxCheckBox>("sound");
    // The controller is made before build adds the check box, so a controller's constructor can't
    // count on widgets.
    EXPECT_FALSE(panel->controller.had_widgets_when_made);
    EXPECT_EQ(panel->GetSize(), panel->GetSizer()->GetMinSize());
    // A border on all sides moves the check box by BORDER pixels both across and down.
    EXPECT_EQ(sound.GetPosition(), wxPoint(drassel::BORDER, drassel::BORDER));
    wxCommandEvent toggled(wxEVT_CHECKBOX, sound.GetId());
    // The handler runs within this call, so the count is right without pumping events.
    sound.HandleWindowEvent(toggled);
    EXPECT_EQ(panel->controller.toggles, 1);
    // The frame owns the panel, which goes with it.
    frame->Destroy();
}

}  // namespace
}  // namespace chronark
