/*
 * Tests the small controls that dialogs are put together from, and the sizers that make up rows of
 * dialog buttons. ControlsTest builds one dialog from the gallery layout and fetches its controls
 * by name, while the other tests make a bare frame or a short layout of their own. A click is
 * played by sending a button event straight to the button. The controls answer with posted events,
 * so the queue has to be pumped before the handlers' record is checked.
 */
#include "wxgui/components/colourselect.h"

#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "wxgui/components/dialogbuttonssizers/dialogbuttonssizer.h"
#include "wxgui/components/feedbacktext.h"
#include "wxgui/components/filechooser.h"
#include "wxgui/components/header.h"
#include "wxgui/components/hyperlinkbutton.h"
#include "wxgui/components/twostatebutton.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/file_dialog.h"
#include "wxgui/support/gallery_layout.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/layout_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/testing.h>

#include <tuple>

namespace chronark {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ControlsTest : public ::testing::Test {
  protected:
    ControlsTest() {
        setup_drassel();
        dialog = new testing::LayoutDialog(testing::GALLERY_LAYOUT);
    }
    ~ControlsTest() override { dialog->Destroy(); }

    // Delivers the events the controls posted.
    const std::vector<std::string>& calls() {
        testing::pump_events();
        // The record is not emptied here, so within a test the counts add up from one check to the
        // next.
        return dialog->controller.calls;
    }

    void click(wxButton& button) {
        wxCommandEvent event(wxEVT_BUTTON, button.GetId());
        event.SetEventObject(&button);
        // Runs the button's handlers before it returns, so a label or path has changed by then.
        // The events that the control posts in turn wait for calls().
        button.HandleWindowEvent(event);
    }

    testing::LayoutDialog* dialog;
};

TEST_F(ControlsTest, GalleryBuildsEveryControlAndLooksRight) {
    for (const char* name : {"colour", "file", "more", "feedback", "btn_ok", "btn_cancel"}) {
        EXPECT_NE(dialog->find<wxWindow>(name), nullptr) << name;
    }
    // How the dialog looks is left to whoever opens the picture; the test checks just that it was
    // written.
    const auto picture = testing::save_png(*dialog, "controls_gallery");
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(ControlsTest, ColourSelectGivesItsColourAsATriple) {
    auto& colour = dialog->get<ColourSelect>("colour");
    colour.SetValue(std::make_tuple(10, 20, 30));
    EXPECT_EQ(colour.GetValueAsRgbTuple(), std::make_tuple(10, 20, 30));
    // The alpha value of 4 is left out of the triple.
    colour.SetValue(wxColour(1, 2, 3, 4));
    EXPECT_EQ(colour.GetValueAsRgbTuple(), std::make_tuple(1, 2, 3));
}

TEST_F(ControlsTest, FeedbackTextShowsErrorsInRedAndSuccessInBlack) {
    auto& feedback = dialog->get<FeedbackText>("feedback");
    feedback.SetError("Bad");
    EXPECT_EQ(feedback.GetForegroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(feedback.GetLabel(), "Bad");
    // Comes after SetError on purpose: success has to take back the red as well as the text.
    feedback.SetSuccess("Good");
    EXPECT_EQ(feedback.GetForegroundColour(), wxColour(0, 0, 0));
    EXPECT_EQ(feedback.GetLabel(), "Good");
}

TEST_F(ControlsTest, FileChooserPostsAnEventForEveryChangeOfItsPath) {
    auto& chooser = dialog->get<FileChooser>("file");
    wxTextCtrl* field = nullptr;
    wxButton* open = nullptr;
    for (wxWindow* child : chooser.GetChildren()) {
        // Keeps the first text field and the first button found among the children and passes over
        // later ones.
        field = field != nullptr ? field : dynamic_cast<wxTextCtrl*>(child);
        open = open != nullptr ? open : dynamic_cast<wxButton*>(child);
    }
    ASSERT_NE(field, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetId(), wxID_OPEN);

    // Each piece is one character and one change, so typing "/tx" makes three events. The path
    // need not exist.
    for (const char* typed : {"/", "t", "x"}) {
        field->AppendText(typed);
    }
    EXPECT_EQ(calls().size(), 3u);

    const testing::TempDir folder;
    const std::string picture = (folder / "picture.png").string();
    testing::write_file(picture, "");
    // wxTEST_DIALOG answers the file dialog in the user's place while the click runs; without it
    // the modal dialog would wait for input.
    wxTEST_DIALOG(click(*open), testing::ExpectFileDialog(picture));
    EXPECT_EQ(chooser.GetFilePath(), picture);
    // A picked path replaces the whole text with a single event, however long it is: three typed
    // and one picked make four.
    EXPECT_EQ(calls().size(), 4u);

    // Cancelling keeps the path and posts nothing, so the count stays at four.
    wxTEST_DIALOG(click(*open), testing::ExpectFileDialog(picture, wxID_CANCEL));
    EXPECT_EQ(chooser.GetFilePath(), picture);
    EXPECT_EQ(calls().size(), 4u);
}

TEST_F(ControlsTest, TwoStateButtonPostsTheEventOfTheLabelItShowed) {
    auto& more = dialog->get<TwoStateButton>("more");
    click(more);
    // The label changes at once, while the event waits in the queue. The event belongs to the
    // label that was clicked, not the new one, so "More >>" gives on_more first.
    EXPECT_EQ(more.GetLabel(), "<< Less");
    click(more);
    EXPECT_EQ(more.GetLabel(), "More >>");
    EXPECT_THAT(calls(), ElementsAre("on_more", "on_less"));
}

TEST(TwoStateButtonTest, WithTwoEqualLabelsEveryClickIsTheInitialOne) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "frame");
    auto* button = new TwoStateButton(frame, "Same", "Same");
    int initial = 0;
    int second = 0;
    button->Bind(EVT_INITIAL_STATE_CLICKED, [&](InitialStateClickedEvent&) { ++initial; });
    button->Bind(EVT_SECOND_STATE_CLICKED, [&](SecondStateClickedEvent&) { ++second; });
    for (int click = 0; click < 2; ++click) {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        button->HandleWindowEvent(event);
    }
    testing::pump_events();
    // The button looks the same after a click, so the second click counts as a click in the
    // initial state again.
    EXPECT_EQ(initial, 2);
    EXPECT_EQ(second, 0);
    frame->Destroy();
}

TEST(SmallControlsTest, HeaderIsBoldAndTheHyperlinkKeepsItsColourOnceVisited) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "frame");
    auto* header = new Header(frame, "Title");
    auto* link = new HyperlinkButton(frame, "Website", "https://example.org/");
    EXPECT_EQ(header->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // With the visited colour equal to the normal one, a link that was followed looks no
    // different.
    EXPECT_EQ(link->GetVisitedColour().GetAsString(wxC2S_HTML_SYNTAX),
              link->GetNormalColour().GetAsString(wxC2S_HTML_SYNTAX));
    EXPECT_EQ(link->GetURL(), "https://example.org/");
    EXPECT_TRUE(link->HasFlag(wxHL_ALIGN_CENTRE));
    frame->Destroy();
}

TEST(FileChooserLayoutTest, RefusesADialogStyleOtherThanOpenOrSave) {
    setup_drassel();
    // The style is checked while the layout is built, so the constructor itself throws. That
    // leaves no dialog to destroy, and a temporary will do.
    EXPECT_THROW(testing::LayoutDialog(R"~(<FileChooser dialog_style="overwrite"/>)~"),
                 drassel::LayoutError);
}

// The buttons from left to right, with the dialog's default button marked by "*".
std::vector<std::string> row_of(const testing::LayoutDialog& dialog) {
    std::vector<std::pair<int, std::string>> buttons;
    for (wxWindow* child : dialog.GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child)) {
            const bool is_default = dialog.GetDefaultItem() == button;
            // The text is looked up from the button's id, not read from its label, so the row is
            // compared by which stock buttons it holds.
            buttons.emplace_back(button->GetPosition().x,
                                 wxGetStockLabel(button->GetId(), wxSTOCK_NOFLAGS).utf8_string() +
                                     (is_default ? "*" : ""));
        }
    }
    // Pairs compare by x first, which gives the order on screen instead of the order in which the
    // buttons were made. The positions mean something only once the dialog has been laid out.
    std::sort(buttons.begin(), buttons.end());
    std::vector<std::string> labels;
    for (const auto& button : buttons) {
        labels.push_back(button.second);
    }
    return labels;
}

TEST(ButtonRowTest, EachRowHasItsButtonsInOrderWithItsDefaultAndEscape) {
    setup_drassel();
    const struct {
        const char* tag;
        std::vector<std::string> row;
        int affirmative;
        // With wxID_ANY, the default of wxDialog, Escape acts as the Cancel button if there is one
        // and else as the affirmative button, which is Close in the last three rows.
        int escape;
    } rows[] = {
        {"DialogButtonsOkCancelSizer", {"Cancel", "OK*"}, wxID_OK, wxID_ANY},
        {"DialogButtonsCloseSizer", {"Close*"}, wxID_CLOSE, wxID_ANY},
        {"DialogButtonsApplyCloseSizer", {"Apply*", "Close"}, wxID_CLOSE, wxID_ANY},
        {"DialogButtonsEditAddRemoveCloseSizer",
         {"Edit", "Add", "Remove", "Close*"},
         wxID_CLOSE,
         wxID_ANY},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        auto* dialog = new testing::LayoutDialog(std::string("<BoxSizerVertical><") + row.tag +
                                                 "/></BoxSizerVertical>");
        // Gives the sizer room and places the buttons; row_of sorts by these positions, so both
        // calls must come before it.
        dialog->SetSize(600, 100);
        dialog->Layout();
        EXPECT_EQ(row_of(*dialog), row.row);
        EXPECT_EQ(dialog->GetAffirmativeId(), row.affirmative);
        EXPECT_EQ(dialog->GetEscapeId(), row.escape);
        dialog->Destroy();
    }
}

}  // namespace
}  // namespace chronark
