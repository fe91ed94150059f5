/*
 * Checks how a text such as "12:30" is cut into groups at fixed separators and how the controller
 * of a pattern field acts on those groups. The first test calls the splitting function directly;
 * the others drive the controller through a fake view, whose text callback leads back into it, so
 * typing into the fake triggers validation. The groups then decide where the caret belongs, what
 * Tab selects and which up or down handler runs. Separators have to be set before typing, because
 * they define the groups.
 */
#include "wxgui/components/textpatterncontrol/controller.h"

#include "support/fake_field_views.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chronark {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

TEST(TextPatternGroupsTest, SeparatorsAreMatchedInOrderAtTheirFirstOccurrence) {
    EXPECT_THAT(split_into_groups("12:30", {":"}),
                Optional(ElementsAre(TextGroup{"12", 0, 2}, TextGroup{"30", 3, 5})));
    // One separator yields two groups, so the second colon stays inside the last group: "2:3"
    // spans 2 to 5.
    EXPECT_THAT(split_into_groups("1:2:3", {":"}),
                Optional(ElementsAre(TextGroup{"1", 0, 1}, TextGroup{"2:3", 2, 5})));
    // A separator at the very end leaves an empty last group at 3 to 3, not a failed split.
    EXPECT_THAT(split_into_groups("12:", {":"}),
                Optional(ElementsAre(TextGroup{"12", 0, 2}, TextGroup{"", 3, 3})));
    // Each separator needs its own occurrence: after the first colon is used up, "30" holds no
    // second one.
    EXPECT_EQ(split_into_groups("12:30", {":", ":"}), std::nullopt);
    EXPECT_EQ(split_into_groups("12.30", {":"}), std::nullopt);
    // Positions count characters: "é" is two bytes of UTF-8.
    EXPECT_THAT(split_into_groups("\xc3\xa9h::m", {"::"}),
                Optional(ElementsAre(TextGroup{"\xc3\xa9h", 0, 2}, TextGroup{"m", 4, 5})));
}

class TextPatternControllerTest : public ::testing::Test {
  protected:
    TextPatternControllerTest() {
        // Runs after both members are constructed, so the callback can reach the controller.
        // Without it, typing into the fake would never cause a validation.
        view.on_text = [this] { controller.on_text(); };
    }

    testing::FakePatternView view;
    TextPatternControlController controller{view};
};

TEST_F(TextPatternControllerTest, AFreshControlWithASeparatorIsInvalid) {
    controller.set_separators({":"});
    EXPECT_FALSE(view.valid);
    view.type("12:30");
    EXPECT_TRUE(view.valid);
    view.type("1230");
    EXPECT_FALSE(view.valid);
    EXPECT_EQ(controller.get_parts(), std::nullopt);
    EXPECT_EQ(controller.get_selected_group(), 0);
}

TEST_F(TextPatternControllerTest, TheValidatorJudgesOnlyTextsWithEverySeparator) {
    int calls = 0;
    controller.set_separators({":"});
    // The validator dereferences get_parts() unchecked, which relies on it being run only for
    // texts that split.
    controller.set_validator([&] {
        ++calls;
        return controller.get_parts()->at(0) == "12";
    });
    view.type("12:30");
    EXPECT_TRUE(view.valid);
    view.type("13:30");
    EXPECT_FALSE(view.valid);
    const int before = calls;
    // "1330" lacks the colon, so the text is invalid without the validator being asked and the
    // count stays put.
    view.type("1330");
    EXPECT_FALSE(view.valid);
    EXPECT_EQ(calls, before);
}

TEST_F(TextPatternControllerTest, TheCaretBehindAGroupBelongsToIt) {
    controller.set_separators({":"});
    view.type("12:30");
    // The groups span 0 to 2 and 3 to 5. Caret 2 sits at the end of the first and still counts as
    // group 0, while 9 lies beyond the text and falls back to 0. The first pair fixes the element
    // type for the others.
    for (const auto& [caret, group] : {std::pair{0L, 0}, {2L, 0}, {3L, 1}, {5L, 1}, {9L, 0}}) {
        view.put_caret(caret);
        EXPECT_EQ(controller.get_selected_group(), group) << "caret " << caret;
    }
}

TEST_F(TextPatternControllerTest, TabMovesBetweenGroupsAndThenOutOfTheControl) {
    controller.set_separators({":"});
    view.type("12:30");
    view.put_caret(0);
    EXPECT_TRUE(controller.on_char(FieldKey::tab));
    EXPECT_EQ(view.selection, (std::pair{3L, 5L}));
    // From the last group Tab asks the view to move the focus on, recorded as ">", and leaves the
    // selection alone, so Shift+Tab can still step back to group 0.
    EXPECT_TRUE(controller.on_char(FieldKey::tab));
    EXPECT_EQ(view.focus_moves, ">");
    EXPECT_TRUE(controller.on_char(FieldKey::shift_tab));
    EXPECT_EQ(view.selection, (std::pair{0L, 2L}));
    EXPECT_TRUE(controller.on_char(FieldKey::shift_tab));
    EXPECT_EQ(view.focus_moves, "><");
    // Without groups both keys leave the control.
    view.type("1230");
    controller.on_char(FieldKey::tab);
    controller.on_char(FieldKey::shift_tab);
    EXPECT_EQ(view.focus_moves, "><><");
    EXPECT_FALSE(controller.on_char(FieldKey::other));
}

TEST_F(TextPatternControllerTest, UpAndDownRunTheGroupsHandlerOnlyOnAValidText) {
    std::string ran;
    controller.set_separators({":"});
    // Makes "12:xx" a text that splits but is invalid, which the last part of this test needs.
    controller.set_validator([&] { return controller.get_parts()->at(1) != "xx"; });
    controller.set_up_handler(1, [&] { ran += "first"; });
    // Registering again for the same group replaces the earlier handler: "first" never shows up in
    // the result.
    controller.set_up_handler(1, [&] { ran += "u"; });
    controller.set_down_handler(1, [&] { ran += "d"; });
    view.type("12:30");
    view.put_caret(4);
    EXPECT_TRUE(controller.on_char(FieldKey::up));
    EXPECT_TRUE(controller.on_char(FieldKey::down));
    EXPECT_EQ(ran, "ud");
    view.put_caret(1);
    EXPECT_FALSE(controller.on_char(FieldKey::up));  // no handler for group 0
    view.type("12:xx");
    view.put_caret(4);
    // Group 1 has an up handler, but the validator rejects "xx", so the key is reported as
    // unhandled and the text stays as typed.
    EXPECT_FALSE(controller.on_char(FieldKey::up));
    EXPECT_EQ(ran, "ud");
    EXPECT_EQ(view.text, "12:xx");
}

TEST_F(TextPatternControllerTest, SetPartsJoinsBySeparatorsAndKeepsTheSelection) {
    controller.set_separators({":", "."});
    // The caret is placed before any text exists, so finding it at 4 afterwards shows that writing
    // the parts puts the old selection back.
    view.put_caret(4);
    controller.set_parts({"09", "05", "7"});
    EXPECT_EQ(view.text, "09:05.7");
    EXPECT_TRUE(view.valid);
    EXPECT_EQ(view.selection, (std::pair{4L, 4L}));
}

TEST_F(TextPatternControllerTest, FocusLossAndDoubleClickMoveTheSelection) {
    controller.set_separators({":"});
    view.type("12:30");
    view.put_caret(4);
    // Caret 4 is in the second group, so the double click selects 3 to 5; losing the focus then
    // collapses the selection to the start.
    controller.on_left_double_click();
    EXPECT_EQ(view.selection, (std::pair{3L, 5L}));
    controller.on_kill_focus();
    EXPECT_EQ(view.selection, (std::pair{0L, 0L}));
}

}  // namespace
}  // namespace chronark
