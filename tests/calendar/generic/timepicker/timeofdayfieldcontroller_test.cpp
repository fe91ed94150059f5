/*
 * Exercises a time-of-day field through its whole chain: text typed into a fake view reaches the
 * pattern controller, which the field controller has set up with groups, separators and a validity
 * check. The tests watch the view's text, selection and valid flag for the effect of typing, arrow
 * keys and set_time. Each test connects on_text before it types or sets a time, so that the
 * pattern controller hears of the change.
 */
#include "calendar/generic/timepicker/timeofdayfieldcontroller.h"

#include "calendar/generic/datetime.h"
#include "support/fake_field_views.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

// A time field as the date calendars build it, with ":" between its groups.
struct TimeField {
    explicit TimeField(bool use_second)
        : field(pattern, use_second, {":", ":"}, DateTime::is_valid_time) {}

    // The order of these members matters: they are built from top to bottom, pattern binds to view
    // and field is built on pattern.
    testing::FakePatternView view;
    TextPatternControlController pattern{view};
    TimeOfDayFieldController field;
};

// The caret is an offset into text, and expected is the whole text after the key.
struct KeyCase {
    bool use_second;
    const char* text;
    long caret;
    FieldKey key;
    const char* expected;
};

TEST(TimeOfDayFieldTest, UpAndDownStepTheGroupUnderTheCaretWithWrapAround) {
    // Stepping minutes or seconds carries into the groups before them: 23:59 up gives 00:00.
    // Stepping the hour leaves the minutes alone, so 23:15 becomes 00:15. The text is rewritten
    // with two digits in each group, as "7:5" to "07:06" shows.
    for (const KeyCase& c : {KeyCase{false, "23:59", 4, FieldKey::up, "00:00"},
                             KeyCase{false, "00:00", 4, FieldKey::down, "23:59"},
                             KeyCase{false, "23:15", 1, FieldKey::up, "00:15"},
                             KeyCase{false, "7:5", 3, FieldKey::up, "07:06"},
                             KeyCase{true, "23:59:59", 7, FieldKey::up, "00:00:00"},
                             KeyCase{true, "00:00:00", 7, FieldKey::down, "23:59:59"},
                             KeyCase{true, "10:20:30", 6, FieldKey::up, "10:20:31"}}) {
        SCOPED_TRACE(c.text);
        TimeField time(c.use_second);
        time.view.on_text = [&] { time.pattern.on_text(); };
        time.view.type(c.text);
        time.view.put_caret(c.caret);
        EXPECT_TRUE(time.pattern.on_char(c.key));
        EXPECT_EQ(time.view.text, c.expected);
        // Equal ends mean a bare caret. It keeps its offset even when the padding makes the text
        // longer.
        EXPECT_EQ(time.view.selection, (std::pair{c.caret, c.caret}));
    }
}

TEST(TimeOfDayFieldTest, InvalidTextsArePinkReadAsNoneAndLeaveUpToTheToolkit) {
    // The cases cover values out of range, a wrong separator, letters, a number too long for 64
    // bits, empty text, a missing seconds group and a negative second.
    for (const auto& [use_second, text] : {std::pair{false, "24:00"},
                                           {false, "12:60"},
                                           {false, "12.30"},
                                           {false, "ab:cd"},
                                           {false, "99999999999999999999:00"},
                                           {false, ""},
                                           {true, "12:30"},
                                           {true, "12:30:-1"}}) {
        SCOPED_TRACE(text);
        TimeField time(use_second);
        time.view.on_text = [&] { time.pattern.on_text(); };
        time.view.type(text);
        EXPECT_FALSE(time.view.valid);
        // The two readers differ in how they report the same bad text: read_time returns nothing,
        // get_time throws.
        EXPECT_EQ(time.field.read_time(), std::nullopt);
        EXPECT_THROW(time.field.get_time(), ValueError);
        time.view.put_caret(1);
        // False means the key was not consumed, and the text must then stay as typed.
        EXPECT_FALSE(time.pattern.on_char(FieldKey::up));
        EXPECT_EQ(time.view.text, text);
    }
}

TEST(TimeOfDayFieldTest, AFreshFieldIsPinkAndSetTimeWritesTwoDigitGroups) {
    TimeField time(true);
    time.view.on_text = [&] { time.pattern.on_text(); };
    EXPECT_FALSE(time.view.valid);
    time.field.set_time({9, 5, 0});
    EXPECT_EQ(time.view.text, "09:05:00");
    EXPECT_TRUE(time.view.valid);
    EXPECT_EQ(time.field.get_time(), (TimeOfDay{9, 5, 0}));
    EXPECT_EQ(time.field.sample_text(), "00:00:00");
    EXPECT_EQ(TimeField(false).field.sample_text(), "00:00");
}

}  // namespace
}  // namespace chronark
