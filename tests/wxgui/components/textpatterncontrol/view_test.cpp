/*
 * Runs the text fields as real wxWidgets controls in a shown frame and sends them simulated key
 * presses. It covers what needs a live window: size, background colour, focus travel and key
 * handling. Each test creates its fields on the shared panel, lays them out, sets the focus and
 * pumps events before and after the keys, since simulated input arrives through the event loop.
 */
#include "wxgui/components/textpatterncontrol/view.h"

#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

namespace chronark {
namespace {

using testing::pump_events;

class TextFieldsTest : public ::testing::Test {
  protected:
    TextFieldsTest() : frame(new wxFrame(nullptr, wxID_ANY, "fields")), panel(new wxPanel(frame)) {}
    // Destroying the frame also destroys the panel and the fields on it, so the tests create
    // controls with new and never delete them.
    ~TextFieldsTest() override { frame->Destroy(); }

    void lay_out(std::initializer_list<wxWindow*> windows) {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* window : windows) {
            sizer->Add(window);
        }
        panel->SetSizerAndFit(sizer);
        frame->Fit();
        frame->Show();
        // Lets the frame appear and take its layout before a test sets the focus or sends keys.
        pump_events();
    }

    wxFrame* frame;
    wxPanel* panel;
    wxUIActionSimulator keys;
};

TEST_F(TextFieldsTest, AFitTextMakesTheFieldTwentyPixelsWiderThanIt) {
    auto* field = new TextCtrl(panel, 0, std::string("00:00"));
    EXPECT_EQ(field->GetMinSize().GetWidth(), field->GetTextExtent("00:00").GetWidth() + 20);
}

TEST_F(TextFieldsTest, TabWalksThePatternsGroupsAndThenLeavesTheField) {
    auto* pattern = new TextPatternControl(panel, std::string("00:00"));
    auto* next = new TextCtrl(panel);
    lay_out({pattern, next});
    pattern->SetSeparators({":"});
    // The "00:00" given to the constructor does not become the text, so the colon is missing and
    // the field is pink until the parts are set.
    EXPECT_EQ(pattern->GetBackgroundColour(), wxColour("pink"));
    pattern->SetParts({"12", "30"});
    EXPECT_NE(pattern->GetBackgroundColour(), wxColour("pink"));
    pattern->SetFocus();
    pattern->SetInsertionPoint(0);
    pump_events();
    keys.Char(WXK_TAB);
    pump_events();
    long from = 0;
    long to = 0;
    pattern->GetSelection(&from, &to);
    EXPECT_EQ(from, 3);
    EXPECT_EQ(to, 5);
    EXPECT_EQ(pattern->GetSelectedGroup(), 1);
    // The caret is now in the last group, so this Tab must hand the focus to the next field and
    // must not end up in the text.
    keys.Char(WXK_TAB);
    pump_events();
    EXPECT_EQ(wxWindow::FindFocus(), next);
    EXPECT_EQ(pattern->GetValue(), "12:30");
}

TEST_F(TextFieldsTest, TypedRubbishTurnsThePatternPinkAndUpLeavesItAlone) {
    auto* pattern = new TextPatternControl(panel);
    lay_out({pattern});
    int ups = 0;
    pattern->SetSeparators({":"});
    pattern->SetUpHandler(0, [&] { ++ups; });
    pattern->SetFocus();
    pump_events();
    // The text has no colon, so there are no parts and the field is invalid, which keeps the Up
    // key from running the handler for group 0.
    keys.Text("1e999");
    keys.Char(WXK_UP);
    pump_events();
    EXPECT_EQ(pattern->GetValue(), "1e999");
    EXPECT_EQ(pattern->GetBackgroundColour(), wxColour("pink"));
    EXPECT_EQ(pattern->GetParts(), std::nullopt);
    EXPECT_EQ(ups, 0);
}

TEST_F(TextFieldsTest, CtrlASelectsTheWholeTextOfATextCtrlSelect) {
    auto* field = new TextCtrlSelect(panel, 0, "some text");
    lay_out({field});
    field->SetFocus();
    field->SetInsertionPoint(2);
    pump_events();
    keys.Char('a', wxMOD_CONTROL);
    pump_events();
    long from = 0;
    long to = 0;
    field->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 9);
    // End drops the selection, so the plain "a" is appended and does not replace the text; it also
    // shows that "a" without Ctrl is still typed.
    keys.Char(WXK_END);
    keys.Char('a');
    pump_events();
    EXPECT_EQ(field->GetValue(), "some texta");
}

}  // namespace
}  // namespace chronark
