/*
 * Drives the real date and time picker inside a frame: its button, its calendar popup, its key
 * handling and its hidden time field. Tests reach the widgets through the picker's accessors, send
 * them commands, events or simulated keys, and pump the event loop where the effects need it. The
 * fixture owns the configuration, the parent frame and a counter for the change callback. Settings
 * are applied before the picker that should show them is created.
 */
#include "calendar/generic/timepicker/datetimepicker.h"

#include "calendar/coptic/copticdatetime.h"
#include "calendar/coptic/timepicker/datetimepicker.h"
#include "calendar/generic/timepicker/calendarpopup.h"
#include "calendar/gregorian/gregoriandatetime.h"
#include "calendar/gregorian/timepicker/datetimepicker.h"
#include "config/dotfile.h"
#include "support/time_printers.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/message_box.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

namespace chronark {
namespace {

using testing::pump_events;

class DateTimePickerViewTest : public ::testing::Test {
  protected:
    DateTimePickerViewTest() : frame(new wxFrame(nullptr, wxID_ANY, "picker")) {}
    // Windows are released through Destroy, not delete. The pickers are children of the frame and
    // go with it, which is why the tests create them with new and never free them.
    ~DateTimePickerViewTest() override { frame->Destroy(); }

    Config config{ApplicationArguments("", false, {})};
    wxFrame* frame;
    int changes = 0;
    std::function<void()> count = [this] { ++changes; };
};

TEST_F(DateTimePickerViewTest, TheButtonOpensTheGenericCalendarOnTheDateAndAPickedDayComesBack) {
    config.set_week_start("sunday");
    auto* picker = new GregorianDateTimePicker(frame, config, true, count);
    frame->Show();
    picker->set_value(GregorianDateTime(2024, 2, 29, 9, 0).to_time());
    // Setting the value has already run the callback, so the count starts again here.
    changes = 0;
    wxCommandEvent click(wxEVT_BUTTON);
    picker->date_button()->Command(click);
    pump_events();
    CalendarPopup* popup = picker->calendar_popup();
    // An assertion, not an expectation, because the lines after it dereference the popup.
    ASSERT_NE(popup, nullptr);
    // Toolkit months count from zero: {29, 1, 2024} is 29 February, and {1, 0, 9990} further down
    // is 1 January 9990.
    EXPECT_EQ(toolkit_date(popup->calendar().GetDate()), (ToolkitDate{29, 1, 2024}));
    EXPECT_TRUE(popup->calendar().HasFlag(wxCAL_SUNDAY_FIRST));
    EXPECT_TRUE(popup->calendar().HasFlag(wxCAL_SHOW_HOLIDAYS));
    wxDateTime lowest;
    wxDateTime highest;
    ASSERT_TRUE(popup->calendar().GetDateRange(&lowest, &highest));
    EXPECT_EQ(toolkit_date(highest), (ToolkitDate{1, 0, 9990}));

    popup->calendar().SetDate(wxDateTime(3, wxDateTime::Feb, 2024));
    // The selection event is built and processed by hand, standing in for a click on the day. The
    // picker must take the new day and leave the time at 9:00.
    wxCalendarEvent picked(&popup->calendar(), popup->calendar().GetDate(),
                           wxEVT_CALENDAR_SEL_CHANGED);
    popup->calendar().ProcessWindowEvent(picked);
    EXPECT_EQ(picker->date_picker().GetText(), "2024-02-03");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(picker->get_value(), GregorianDateTime(2024, 2, 3, 9, 0).to_time());

    // A double click reports one more change and closes the popup, after which the picker no
    // longer hands out a pointer to it.
    wxCalendarEvent activated(&popup->calendar(), popup->calendar().GetDate(),
                              wxEVT_CALENDAR_DOUBLECLICKED);
    popup->calendar().ProcessWindowEvent(activated);
    pump_events();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(picker->calendar_popup(), nullptr);
}

TEST_F(DateTimePickerViewTest, AMonth13DateShowsTheLimitationBoxAndNoPopup) {
    auto* picker = new CopticDateTimePicker(frame, config);
    picker->set_value(CopticDateTime(1740, 13, 3).to_time());
    testing::SeenMessageBox seen;
    wxCommandEvent click(wxEVT_BUTTON);
    // The macro answers the modal box with OK and records its texts; otherwise the box would wait
    // for a user. A thirteenth month has no counterpart in wxDateTime, and the refusal must leave
    // the picker's value untouched.
    wxTEST_DIALOG(picker->date_button()->Command(click), testing::ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.title, "wx.DateTime limitation");
    EXPECT_EQ(seen.message, "The date control can't handle the given date");
    EXPECT_EQ(picker->calendar_popup(), nullptr);
    EXPECT_EQ(picker->get_value(), CopticDateTime(1740, 13, 3).to_time());
}

TEST_F(DateTimePickerViewTest, TheTimeFieldIsSizedForItsGroupsAndHidesToMidnight) {
    auto* short_picker = new GregorianDateTimePicker(frame, config);
    // Turned on between the two pickers on purpose: the first keeps its two groups, the second
    // gets three.
    config.set_use_second(true);
    auto* long_picker = new GregorianDateTimePicker(frame, config, false);
    // The expected width is that of the sample text, measured by the time field itself, plus a
    // margin of 20.
    const auto extent = [&](const char* text) {
        return short_picker->time_picker().GetTextExtent(text).GetWidth() + 20;
    };
    EXPECT_EQ(short_picker->time_picker().GetMinSize().GetWidth(), extent("00:00"));
    EXPECT_EQ(long_picker->time_picker().GetMinSize().GetWidth(), extent("00:00:00"));
    long_picker->set_value(GregorianDateTime(2024, 5, 1, 13, 45, 10).to_time());
    EXPECT_FALSE(long_picker->time_picker().IsShown());
    // Hiding affects what is read, not what is stored: the value falls to midnight, and showing
    // the field again brings 13:45:10 back.
    EXPECT_EQ(long_picker->get_value(), GregorianDateTime(2024, 5, 1).to_time());
    long_picker->show_time(true);
    EXPECT_EQ(long_picker->get_value(), GregorianDateTime(2024, 5, 1, 13, 45, 10).to_time());
}

TEST_F(DateTimePickerViewTest, RealKeysStepTheDateAndTheTimeAndTabLeavesAtTheEnd) {
    auto* picker = new GregorianDateTimePicker(frame, config);
    frame->Show();
    picker->set_value(GregorianDateTime(2024, 1, 31, 23, 59).to_time());
    wxTextCtrl& date = picker->date_picker().text_field();
    date.SetFocus();
    // Position 6 in "2024-01-31" lies within the month, so Up steps the month, and day 31 is
    // lowered to 29. The cursor has to stay put so that the key can be pressed again.
    date.SetInsertionPoint(6);
    pump_events();
    // The simulator sends keys to whichever window has the focus, so the focus change must be
    // processed before a key is sent.
    wxUIActionSimulator keys;
    keys.Char(WXK_UP);
    pump_events();
    EXPECT_EQ(date.GetValue(), "2024-02-29");
    EXPECT_EQ(date.GetInsertionPoint(), 6);

    TimeOfDayField& time = picker->time_picker();
    time.SetFocus();
    // Position 4 in "23:59" lies in the minutes. The step wraps to "00:00" without touching the
    // date, as the last line of the test confirms.
    time.SetInsertionPoint(4);
    pump_events();
    keys.Char(WXK_UP);
    pump_events();
    EXPECT_EQ(time.GetValue(), "00:00");
    time.SetInsertionPoint(0);
    keys.Char(WXK_TAB);
    pump_events();
    long from = 0;
    long to = 0;
    time.GetSelection(&from, &to);
    // Tab from the hours selects the minutes, characters 3 up to 5.
    EXPECT_EQ(from, 3);
    EXPECT_EQ(to, 5);
    EXPECT_EQ(picker->get_value(), GregorianDateTime(2024, 2, 29).to_time());
}

}  // namespace
}  // namespace chronark
