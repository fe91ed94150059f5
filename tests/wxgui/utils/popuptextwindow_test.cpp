/*
 * Opens pop-ups with short timeouts over a parent frame and pumps events until they are gone. Weak
 * references tell when a pop-up has been destroyed, since it deletes itself and a plain pointer
 * would dangle. The three tests differ in the parent: one that listens for the dismissal, one that
 * does not, and one destroyed before the timeout.
 */
#include "wxgui/utils/popuptextwindow.h"

#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>

namespace chronark {
namespace {

class ListeningFrame : public wxFrame, public PopupDismissingListener {
  public:
    ListeningFrame() : wxFrame(nullptr, wxID_ANY, "listening") {}
    void PopupDismissing() override { ++dismissed; }
    // A count and not a flag, so that a second notification for the same pop-up would be caught.
    int dismissed = 0;
};

TEST(PopupTextWindowTest, ShowsTheTextAndClosesAtTheTimeoutTellingItsParent) {
    auto* parent = new ListeningFrame;
    parent->Show();
    wxWeakRef<wxWindow> popup =
        new PopupTextWindow(parent, "Saved", wxColour(0xD3, 0xF4, 0xB8), 50, wxPoint(40, 40));
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->GetBackgroundColour(), wxColour(0xD3, 0xF4, 0xB8));
    auto* label = dynamic_cast<wxStaticText*>(popup->GetChildren().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetLabel(), "Saved");
    EXPECT_EQ(label->GetPosition(), wxPoint(10, 10));
    // The label sits 10 pixels in from the top left and the same margin follows it, hence 20 more
    // in each direction: a label of 30 x 15 gives a pop-up of 50 x 35.
    EXPECT_EQ(popup->GetSize(), label->GetBestSize() + wxSize(20, 20));

    EXPECT_TRUE(testing::pump_events_until([&] { return popup.get() == nullptr; }));
    EXPECT_EQ(parent->dismissed, 1);
    parent->Destroy();
}

TEST(PopupTextWindowTest, ClosesQuietlyWhenItsParentHasNoDismissingOperation) {
    auto* parent = new wxFrame(nullptr, wxID_ANY, "plain");
    parent->Show();
    wxWeakRef<wxWindow> popup =
        new PopupTextWindow(parent, "Saved", wxColour(0xD3, 0xF4, 0xB8), 20);
    EXPECT_TRUE(testing::pump_events_until([&] { return popup.get() == nullptr; }));
    parent->Destroy();
}

// The parent (a dialog the user closed) goes first: the pop-up and its timer go with it.
TEST(PopupTextWindowTest, AParentDestroyedBeforeTheTimeoutTakesThePopupWithIt) {
    auto* parent = new ListeningFrame;
    parent->Show();
    wxWeakRef<wxWindow> popup =
        new PopupTextWindow(parent, "Saved", wxColour(0xD3, 0xF4, 0xB8), 30);
    parent->Destroy();
    // Destroy only schedules a top-level window for deletion; handling the events carries it out,
    // and the child pop-up goes too.
    testing::pump_events();
    EXPECT_EQ(popup.get(), nullptr);
    // Pumps for 100 ms, well past the timeout of 30, so that a timer which had outlived its window
    // would fire within this test.
    testing::pump_events_until([] { return false; }, std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace chronark
