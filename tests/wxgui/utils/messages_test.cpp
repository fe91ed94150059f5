/*
 * Checks the message-box helpers through the modal-dialog hook, which answers a box in place of a
 * user. Each BoxCase holds a call, the button to press and what must come of it; one parameterised
 * test runs them all and compares the recorded title, text and style, then the returned value. A
 * separate test covers the default button and the centring of the question.
 */
#include "wxgui/utils/messages.h"

#include "support/fake_catalogue.h"
#include "wxgui/support/message_box.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <functional>
#include <ostream>

namespace chronark {
namespace {

using testing::ExpectMessageBox;
using testing::SeenMessageBox;

// One call and its expectations. The answer is the button code the hook returns from the box,
// while result is what the helper makes of it: for "ack yes" the answer wxID_YES becomes true,
// stored as 1.
struct BoxCase {
    const char* operation;
    std::function<int(wxWindow* parent)> show;  // answers what the operation answered
    int answer;
    const char* title;
    long buttons;
    long icon;
    int result;
};

// GoogleTest finds this function by argument-dependent lookup and prints the operation's name for
// a case, where it would otherwise print the raw bytes of the struct.
void PrintTo(const BoxCase& box, std::ostream* out) {
    *out << box.operation;
}

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, ShowsItsTitleIconAndButtonsAndAnswersThePressedButton) {
    const BoxCase& box = GetParam();
    // The expected titles are German, which proves that the helpers translate them. "Information"
    // is missing here because that helper gets its title from the caller.
    const ::chronark::testing::FakeCatalogue german(
        {{"Error", "Fehler"}, {"Warning", "Warnung"}, {"Question", "Frage"}});
    auto* parent = new wxFrame(nullptr, wxID_ANY, "parent");
    SeenMessageBox seen;
    // No case expects -1, so a result that was never assigned fails the last check.
    int result = -1;
    wxTEST_DIALOG(result = box.show(parent), ExpectMessageBox(box.answer, &seen));
    parent->Destroy();

    EXPECT_EQ(seen.title, box.title);
    EXPECT_EQ(seen.message, "Something happened.");
    // The style also carries other flags, such as centring, so the buttons and the icon are each
    // masked out before they are compared.
    EXPECT_EQ(seen.style & (wxOK | wxYES_NO), box.buttons);
    EXPECT_EQ(seen.style & wxICON_MASK, box.icon);
    EXPECT_EQ(result, box.result);
}

// The third argument of display_error_message turns its OK button into Yes and No. _ask_question
// returns the button code itself, get_user_ack a bool, and the last case also shows that the
// parent may be omitted.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxTest,
    ::testing::Values(
        BoxCase{"error",
                [](wxWindow* p) { return display_error_message("Something happened.", p); },
                wxID_OK, "Fehler", wxOK, wxICON_ERROR, wxID_OK},
        BoxCase{"error yes/no",
                [](wxWindow* p) { return display_error_message("Something happened.", p, true); },
                wxID_NO, "Fehler", wxYES_NO, wxICON_ERROR, wxID_NO},
        BoxCase{"warning",
                [](wxWindow* p) {
                    // The warning helper's answer is not used, so the case returns a fixed 0 to
                    // fit the common signature; the information case does the same.
                    display_warning_message("Something happened.", p);
                    return 0;
                },
                wxID_OK, "Warnung", wxOK, wxICON_WARNING, 0},
        BoxCase{"information",
                [](wxWindow* p) {
                    display_information_message("Information", "Something happened.", p);
                    return 0;
                },
                wxID_OK, "Information", wxOK, wxICON_INFORMATION, 0},
        BoxCase{"ask yes", [](wxWindow* p) { return _ask_question("Something happened.", p); },
                wxID_YES, "Frage", wxYES_NO, wxICON_QUESTION, wxID_YES},
        BoxCase{"ack yes", [](wxWindow* p) { return int(get_user_ack("Something happened.", p)); },
                wxID_YES, "Frage", wxYES_NO, wxICON_QUESTION, 1},
        BoxCase{"ack no", [](wxWindow*) { return int(get_user_ack("Something happened.")); },
                wxID_NO, "Frage", wxYES_NO, wxICON_QUESTION, 0}));

// Enter at once answers No: the question preselects it.
TEST(QuestionBoxTest, PreselectsNoAndIsCentred) {
    SeenMessageBox seen;
    // Starts as true, so the false checked below must come from the call.
    bool acknowledged = true;
    wxTEST_DIALOG(acknowledged = get_user_ack("Delete?"), ExpectMessageBox(wxID_NO, &seen));
    EXPECT_FALSE(acknowledged);
    EXPECT_TRUE(seen.style & wxNO_DEFAULT);
    EXPECT_TRUE(seen.style & wxCENTRE);
}

}  // namespace
}  // namespace chronark
