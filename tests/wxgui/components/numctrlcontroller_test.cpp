/*
 * Checks the rules of number fields without opening a window: which texts may stay, how the spin
 * buttons step and how numbers are written. FakeNumView takes the place of the text control; a
 * test changes its text and calls on_text(), and the controller puts the earlier text back through
 * the view when it refuses the new one. The later tests call the text functions directly.
 */
#include "wxgui/components/numctrlcontroller.h"

#include "support/decimal_comma_locale.h"
#include "support/time_printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

// WriteText() and ChangeText() only store the value and do not call on_text(), so a correction by
// the controller is not reported back to it.
class FakeNumView : public NumCtrlView {
  public:
    std::string GetText() const override { return text; }
    void WriteText(const std::string& value) override { text = value; }
    void ChangeText(const std::string& value) override { text = value; }
    long GetInsertionPoint() const override { return caret; }
    void SetInsertionPoint(long position) override { caret = position; }

    // A key typed at the caret, as the field reports it.
    void type(char key, NumCtrlController& controller) {
        // insert() throws if the caret lies beyond the text, so the controller must restore the
        // caret with the text: after the refused a in 12a it has to be 2 again.
        text.insert(static_cast<std::size_t>(caret), 1, key);
        ++caret;
        controller.on_text();
    }
    void paste(const std::string& value, NumCtrlController& controller) {
        text = value;
        caret = static_cast<long>(value.size());
        controller.on_text();
    }

    std::string text;
    long caret = 0;
};

TEST(NumCtrlTest, TypingKeepsOnlyTextsThatLeaveANumber) {
    FakeNumView view;
    NumCtrlController whole(view, NumberKind::whole);
    for (char key : {'1', '2', 'a'}) {
        view.type(key, whole);
    }
    EXPECT_EQ(view.text, "12");
    EXPECT_EQ(view.caret, 2);
    view.paste("1.5", whole);
    EXPECT_EQ(view.text, "12");
    for (const std::string& pasted :
         {std::string(400, '7'), std::string("1e999"), std::string("12\n34"), std::string("x")}) {
        view.paste(pasted, whole);
        EXPECT_EQ(view.text, "12") << pasted;
    }

    FakeNumView real_view;
    NumCtrlController real(real_view, NumberKind::real);
    // Key by key the e is refused, because 1e alone is not a number, and the 5 then gives 15.
    // Pasted in one go, 1e5 is complete and stays.
    for (char key : {'1', 'e', '5'}) {
        real_view.type(key, real);
    }
    EXPECT_EQ(real_view.text, "15");
    real_view.paste("1e5", real);
    EXPECT_EQ(real_view.text, "1e5");
    real_view.paste("1e999", real);
    EXPECT_EQ(real_view.text, "1e5");
    real_view.paste("1.5", real);
    EXPECT_EQ(real_view.text, "1.5");
}

TEST(NumCtrlTest, ALoneSignIsKeptReadsAsZeroAndDoesNotSpin) {
    for (NumberKind kind : {NumberKind::whole, NumberKind::real}) {
        FakeNumView view;
        NumCtrlController controller(view, kind);
        view.type('-', controller);
        EXPECT_EQ(view.text, "-");
        EXPECT_FALSE(controller.on_spin(1));
        EXPECT_EQ(view.text, "-");
    }
    EXPECT_EQ(num_time_of_text("-"), NumTime(Number(0)));
    EXPECT_EQ(num_time_of_text(std::string(400, '9')), NumTime(Number(0)));
    EXPECT_TRUE(dec_time_of_text(" ").value().is_real());
    EXPECT_EQ(dec_time_of_text("2.5"), DecTime(Number(2.5)));
}

TEST(NumCtrlTest, SpinButtonsAddOrSubtractOne) {
    struct Case {
        NumberKind kind;
        const char* from;
        int step;
        const char* expected;
    };
    // 1e16 less one has no exact double; it rounds back to 1e16, which is written as 1e+16. Blanks
    // and a plus sign are accepted, so +7 steps to 8.
    for (const Case& c :
         {Case{NumberKind::whole, "41", 1, "42"}, Case{NumberKind::whole, "0", -1, "-1"},
          Case{NumberKind::whole, " +7 ", 1, "8"}, Case{NumberKind::real, "0.1", 1, "1.1"},
          Case{NumberKind::real, "-0.5", 1, "0.5"}, Case{NumberKind::real, "2.0", 1, "3.0"},
          Case{NumberKind::real, "1e16", -1, "1e+16"}, Case{NumberKind::real, "2.5", 1, "3.5"}}) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(stepped_number_text(c.from, c.kind, c.step), c.expected);
    }
    // The largest signed 64-bit number has no successor, so no text is given instead of a
    // wrapped-around one.
    EXPECT_EQ(stepped_number_text("9223372036854775807", NumberKind::whole, 1), std::nullopt);
}

// Run once in the current locale and once under a decimal comma, and compared with the same list,
// so the order here must match it. -7.9 is cut towards zero to -7, and no value gives 0 for both
// kinds.
std::vector<std::string> picker_texts() {
    return {dec_time_text(DecTime(Number(2.0))),  dec_time_text(DecTime(Number(1e-05))),
            dec_time_text(DecTime(Number(5))),    num_time_text(NumTime(Number(7))),
            num_time_text(NumTime(Number(-7.9))), num_time_text(std::nullopt),
            dec_time_text(std::nullopt),          *stepped_number_text("0.1", NumberKind::real, 1)};
}

TEST(NumCtrlTest, PickersShowTheShortestFormsUnderAnyLocale) {
    const std::vector<std::string> expected = {"2.0", "1e-05", "5.0", "7", "-7", "0", "0", "1.1"};
    EXPECT_EQ(picker_texts(), expected);
    const auto under_comma = testing::texts_under_decimal_comma_locale(picker_texts);
    if (!under_comma) {
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    }
    EXPECT_EQ(*under_comma, expected);
}

}  // namespace
}  // namespace chronark
