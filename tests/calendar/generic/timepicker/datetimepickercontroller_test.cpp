/*
 * Checks the logic of the combined date and time picker without opening a window. Each test joins
 * a calendar's binding and the configuration into a picker with fake views, then sets a value,
 * types text or sends keys, and reads the value back. That value is optional: it is missing as
 * soon as the date, or a time field that is shown, can't be read. The tests cover stepping across
 * eras and leap days, and the checks made before a date reaches the toolkit's calendar.
 */
#include "calendar/generic/timepicker/datetimepickercontroller.h"

#include "calendar/bosparanian/bosparaniandatetime.h"
#include "calendar/coptic/copticdatetime.h"
#include "calendar/gregorian/gregoriandatetime.h"
#include "support/assembled_picker.h"
#include "support/time_printers.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

using testing::AssembledPicker;

class DateTimePickerTest : public ::testing::Test {
  protected:
    std::unique_ptr<Config> config = testing::default_config();
    int changes = 0;
    std::function<void()> count = [this] { ++changes; };
};

// One set_value fills two fields, and the callback count of two is part of what callers see. Code
// that reacts to the callback therefore runs twice for a single value.
TEST_F(DateTimePickerTest, AValueSetReadsBackUnchangedAndCallsTheCallbackTwice) {
    AssembledPicker picker(gregorian_picker_binding(), *config, count);
    const Time time = GregorianDateTime(2024, 2, 29, 10, 30).to_time();
    picker.controller.set_value(time);
    EXPECT_EQ(picker.date_view.text, "2024-02-29");
    EXPECT_EQ(picker.time_view.text, "10:30");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(picker.controller.get_value(), time);
    // The time field shows no seconds, so they are dropped.
    picker.controller.set_value(GregorianDateTime(2024, 2, 29, 10, 30, 45).to_time());
    EXPECT_EQ(picker.controller.get_value(), time);
}

TEST_F(DateTimePickerTest, TheSecondsSettingAddsASecondGroupToTheGregorianPicker) {
    // The setting is changed before the picker is assembled, so that the time field is built with
    // its seconds.
    config->set_use_second(true);
    AssembledPicker with_seconds(gregorian_picker_binding(), *config);
    EXPECT_EQ(with_seconds.time().sample_text(), "00:00:00");
    // The 59 seconds would be lost in a field with two groups, so this value proves that the third
    // is both written and read.
    const Time time = GregorianDateTime(1, 1, 1, 0, 0, 59).to_time();
    with_seconds.controller.set_value(time);
    EXPECT_EQ(with_seconds.controller.get_value(), time);
    // The other calendars keep hours and minutes.
    EXPECT_EQ(AssembledPicker(coptic_picker_binding(), *config).time().sample_text(), "00:00");
}

TEST_F(DateTimePickerTest, AnUnreadableDateOrShownTimeIsNoValue) {
    AssembledPicker picker(gregorian_picker_binding(), *config);
    picker.controller.set_value(GregorianDateTime(2024, 5, 1).to_time());
    for (const char* text : {"25:00", "12:60", "", "1e999:00"}) {
        picker.time_view.type(text);
        EXPECT_EQ(picker.controller.get_value(), std::nullopt) << text;
    }
    // A readable time is put back first, so that the refusals below can come from the date alone.
    picker.time_view.type("10:00");
    // A number far too long for a built-in integer must be refused like any other bad text, not
    // raise an error.
    const std::string four_hundred_digits(400, '9');
    for (const std::string& text :
         {std::string("2023-02-29"), std::string("2024-13-01"), std::string("letters"),
          std::string("-"), four_hundred_digits}) {
        picker.date_view.type(text);
        EXPECT_FALSE(picker.date_view.valid) << text;
        EXPECT_EQ(picker.controller.get_value(), std::nullopt) << text;
    }
}

TEST_F(DateTimePickerTest, AHiddenTimeFieldReadsAsMidnightWhateverItHolds) {
    AssembledPicker picker(gregorian_picker_binding(), *config);
    picker.controller.set_value(GregorianDateTime(2024, 5, 1, 13, 45).to_time());
    picker.time_shown = false;
    EXPECT_EQ(picker.controller.get_value(), GregorianDateTime(2024, 5, 1).to_time());
    // Text that would give no value in a shown field is ignored while the field is hidden.
    picker.time_view.type("garbage");
    EXPECT_EQ(picker.controller.get_value(), GregorianDateTime(2024, 5, 1).to_time());
}

TEST_F(DateTimePickerTest, NoValueShowsTheFreshCalendarsNow) {
    AssembledPicker picker(bosparanian_picker_binding(), *config, count);
    // An empty value is replaced by the calendar's current time, which for a fresh Bosparanian
    // calendar is noon on the first day of year 1000. The callback runs as often as for a given
    // value.
    picker.controller.set_value(std::nullopt);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(picker.controller.get_value(), BosparanianDateTime(1000, 1, 1, 12, 0).to_time());
    EXPECT_FALSE(bosparanian_picker_binding().use_bc_button);
    EXPECT_FALSE(bosparanian_picker_binding().use_calendar_popup);
}

TEST_F(DateTimePickerTest, StepsAcrossTheEraFollowTheBcToggle) {
    AssembledPicker picker(gregorian_picker_binding(), *config);
    picker.controller.set_value(GregorianDateTime(1, 6, 15).to_time());
    // Position 2 lies in the year, so Down takes year 1 to year 0. That is 1 BC, so the text stays
    // "0001-06-15" and the toggle alone tells the two years apart.
    picker.date_view.cursor = 2;
    EXPECT_TRUE(picker.date().on_char(FieldKey::down));
    EXPECT_EQ(picker.date_view.text, "0001-06-15");
    EXPECT_TRUE(picker.date_view.is_bc);
    EXPECT_EQ(picker.controller.get_value(), GregorianDateTime(0, 6, 15).to_time());
    EXPECT_TRUE(picker.date().on_char(FieldKey::up));
    EXPECT_EQ(picker.date_view.text, "0001-06-15");
    EXPECT_FALSE(picker.date_view.is_bc);
}

// This calendar's binding has no BC button, so a year below zero can't be shown through the toggle
// and must be carried by the text itself.
TEST_F(DateTimePickerTest, TheBosparanianDateStepsBelowYearZeroWithAMinus) {
    AssembledPicker picker(bosparanian_picker_binding(), *config);
    picker.controller.set_value(BosparanianDateTime(0, 1, 1).to_time());
    picker.date_view.cursor = 0;
    picker.date().on_char(FieldKey::down);
    EXPECT_FALSE(picker.date_view.is_bc);
    EXPECT_EQ(picker.controller.get_value(), BosparanianDateTime(-1, 1, 1).to_time());
}

TEST_F(DateTimePickerTest, UpAndDownOnAnUnreadableDateAreUsedAndChangeNothing) {
    AssembledPicker picker(gregorian_picker_binding(), *config, count);
    picker.date_view.type("2024-xx-01");
    picker.date_view.cursor = 6;
    // Typing has already run the callback, so the count is cleared before the keys are tried.
    changes = 0;
    // True means that the key was used, even though there was no date to step.
    EXPECT_TRUE(picker.date().on_char(FieldKey::up));
    EXPECT_TRUE(picker.date().on_char(FieldKey::down));
    EXPECT_EQ(picker.date_view.text, "2024-xx-01");
    EXPECT_EQ(changes, 0);
}

TEST_F(DateTimePickerTest, TabMovesBetweenTheDateRegionsAndLeavesAtTheEnd) {
    AssembledPicker picker(gregorian_picker_binding(), *config);
    picker.controller.set_value(GregorianDateTime(2024, 5, 1).to_time());
    picker.date_view.cursor = 0;
    EXPECT_TRUE(picker.date().on_char(FieldKey::tab));
    // The pair is a start and a length: two characters from position 5, the month in "2024-05-01".
    EXPECT_EQ(picker.date_view.selection, (std::pair{5, 2}));
    picker.date_view.cursor = 10;
    // False means that the key was not used: there is no region after the day for Tab to go to.
    // Shift+Tab from the year ends the same way at the other side.
    EXPECT_FALSE(picker.date().on_char(FieldKey::tab));
    EXPECT_TRUE(picker.date().on_char(FieldKey::shift_tab));
    EXPECT_EQ(picker.date_view.selection, (std::pair{5, 2}));
    picker.date_view.cursor = 1;
    EXPECT_FALSE(picker.date().on_char(FieldKey::shift_tab));
}

TEST_F(DateTimePickerTest, TheCopticMonth13HasASixthDayOnlyInLeapYears) {
    AssembledPicker picker(coptic_picker_binding(), *config);
    // 1739 is a leap year and 1740 is not, so the sixth day is accepted here and refused when
    // typed for 1740 below.
    picker.controller.set_value(CopticDateTime(1739, 13, 6).to_time());
    EXPECT_EQ(picker.controller.get_value(), CopticDateTime(1739, 13, 6).to_time());
    picker.date_view.type("1740-13-06");
    EXPECT_FALSE(picker.date_view.valid);
    EXPECT_EQ(picker.controller.get_value(), std::nullopt);
    picker.date_view.type("1741-01-01");
    // Position 9 lies in the day. One day before 1741-01-01 is the fifth day of month 13, the last
    // day of the common year 1740.
    picker.date_view.cursor = 9;
    picker.date().on_char(FieldKey::down);
    EXPECT_EQ(picker.date_view.text, "1740-13-05");
}

// The date's numbers go to the toolkit as they are, without conversion between calendars. A date
// it can't hold must lead to the message box and no popup, as with month 13 here.
TEST_F(DateTimePickerTest, TheCalendarButtonChecksTheDateBeforeTheToolkitSeesIt) {
    AssembledPicker coptic(coptic_picker_binding(), *config);
    coptic.controller.set_value(CopticDateTime(1740, 13, 2).to_time());
    coptic.controller.date_button_on_click();
    EXPECT_EQ(coptic.popup, std::nullopt);
    EXPECT_EQ(coptic.captions, std::vector<std::string>{"wx.DateTime limitation"});
    // Day 30 exists in every Coptic month but not in the toolkit's February.
    coptic.controller.set_value(CopticDateTime(1740, 2, 30).to_time());
    coptic.controller.date_button_on_click();
    EXPECT_EQ(coptic.captions.size(), 2U);

    AssembledPicker gregorian(gregorian_picker_binding(), *config, count);
    gregorian.controller.set_value(GregorianDateTime(2024, 2, 29).to_time());
    gregorian.controller.date_button_on_click();
    EXPECT_EQ(gregorian.popup, (ToolkitDate{29, 1, 2024}));
    gregorian.date_view.type("not a date");
    gregorian.controller.date_button_on_click();
    // An unreadable date still opens the popup, on a substitute day: 6 May 2024, as months count
    // from zero. No box is shown for it, since the caption list checked below holds only the entry
    // for year -5000.
    EXPECT_EQ(gregorian.popup, (ToolkitDate{6, 4, 2024}));
    gregorian.controller.set_value(GregorianDateTime(-5000, 1, 1).to_time());
    gregorian.controller.date_button_on_click();
    EXPECT_EQ(gregorian.captions, std::vector<std::string>{"wx.DateTime limitation"});

    changes = 0;
    // Picking a day rewrites the date text and reports two changes. Activating it closes the popup
    // and reports a third.
    gregorian.controller.calendar_date_changed({3, 1, 2024});
    EXPECT_EQ(gregorian.date_view.text, "2024-02-03");
    EXPECT_EQ(changes, 2);
    gregorian.controller.calendar_day_activated();
    EXPECT_TRUE(gregorian.closed);
    EXPECT_EQ(changes, 3);
}

// The month index runs from 0 to 11, so 12 is refused, as are day 0 and 29 February in a common
// year. The year -4713 is refused for 1 January because wxDateTime starts later in that year.
TEST(ToolkitDateTest, OnlyDatesOfTheToolkitsCalendarPass) {
    EXPECT_TRUE(toolkit_can_hold({29, 1, 2024}));
    EXPECT_FALSE(toolkit_can_hold({29, 1, 2023}));
    EXPECT_FALSE(toolkit_can_hold({1, 12, 2024}));
    EXPECT_FALSE(toolkit_can_hold({0, 0, 2024}));
    EXPECT_FALSE(toolkit_can_hold({1, 0, -4713}));
    // The calendar's own date puts the year first, and that year can be of any size. One with 41
    // digits fits no toolkit date, so the conversion gives nullopt instead of a cut-off number.
    EXPECT_EQ(toolkit_date_of({BigInt::parse("1" + std::string(40, '0')), 1, 1}), std::nullopt);
}

}  // namespace
}  // namespace chronark
