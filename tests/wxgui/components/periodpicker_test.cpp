/*
 * Drives the period picker in a real window and checks that its two boxes, its start and end
 * pickers and the period it gives agree. Each test calls make() to build the picker from a layout
 * for one time type, sets a period, changes the controls by code, mouse or keyboard, and reads the
 * value back. A frame must be shown before simulated input can reach it. Two of the tests save a
 * picture of the picker, and the last one pastes unreadable texts into the fields and expects an
 * exception only from GetValue().
 */
#include "calendar/generic/timepicker/periodpicker.h"

#include "calendar/bosparanian/bosparaniandatetime.h"
#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/generic/timepicker/datetimepicker.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/num/timetype.h"
#include "config/dotfile.h"
#include "support/gregorian_dates.h"
#include "support/time_printers.h"
#include "support/working_folder.h"
#include "wxgui/components/pickerregistry.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/layout_dialog.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/uiaction.h>

namespace chronark {
namespace {

using testing::gregorian;
using testing::pump_events;

// The $(...) names are looked up in the Variables that make() passes, so both places must use the
// same names.
constexpr const char* PERIOD_LAYOUT = R"~(
<BoxSizerVertical>
    <PeriodPicker name="period" time_type="$(time_type)" config="$(config)" border="ALL"/>
</BoxSizerVertical>
)~";

class PeriodPickerTest : public ::testing::Test {
  protected:
    PeriodPickerTest() { setup_drassel(); }
    ~PeriodPickerTest() override {
        // Null when a test has not called make(). A top-level window is given up with Destroy(),
        // which lets wxWidgets finish its pending events before deleting it.
        if (frame != nullptr) {
            frame->Destroy();
        }
    }

    // The calendar's period picker as a dialog's layout makes it.
    PeriodPicker& make(const TimeType& time_type) {
        const Variables variables = {{"time_type", Value::object<const TimeType*>(&time_type)},
                                     {"config", Value::object<const Config*>(&config)}};
        frame = new testing::LayoutDialog(PERIOD_LAYOUT, variables);
        // The cast to a reference throws std::bad_cast if the layout gave another kind of period
        // picker, which ends the test at once.
        return dynamic_cast<PeriodPicker&>(frame->get<PeriodPickerWindow>("period"));
    }

    // Shown and painted once before the picture, each picture in a place of its own, so
    // that the screen holds this frame's pixels and not those of an earlier test's frame.
    void show_for_picture(const wxPoint& place) {
        frame->Move(place);
        frame->Show();
        // The condition never holds, so events are handled for the full 300 ms.
        testing::pump_events_until([] { return false; }, std::chrono::milliseconds(300));
        frame->Refresh();
    }

    static DateTimePicker& date_time(TimePickerWindow& picker) {
        return dynamic_cast<DateTimePicker&>(picker);
    }

    Config config{ApplicationArguments("", false, {})};
    testing::LayoutDialog* frame = nullptr;
    GregorianTimeType gregorian_type;
};

TEST_F(PeriodPickerTest, APointAtMidnightHidesTheEndAndTheTimes) {
    PeriodPicker& picker = make(gregorian_type);
    frame->Show();
    picker.SetValue(TimePeriod(gregorian(2024, 5, 1), gregorian(2024, 5, 1)));
    EXPECT_FALSE(picker.GetShowPeriod());
    EXPECT_FALSE(picker.GetShowTime());
    EXPECT_FALSE(picker.end_time().IsShown());
    EXPECT_FALSE(picker.to_label().IsShown());
    EXPECT_FALSE(date_time(picker.start_time()).time_picker().IsShown());

    // Only the start has a time of day, yet the end shows its time field too: one time other than
    // midnight is enough.
    const TimePeriod with_time(gregorian(2024, 5, 1, 10, 30), gregorian(2024, 5, 3));
    picker.SetValue(with_time);
    EXPECT_TRUE(picker.GetShowPeriod());
    EXPECT_TRUE(picker.GetShowTime());
    EXPECT_TRUE(picker.end_time().IsShown());
    EXPECT_TRUE(date_time(picker.end_time()).time_picker().IsShown());
    EXPECT_EQ(picker.GetValue(), with_time);
}

TEST_F(PeriodPickerTest, TheBoxesClickedByHandChangeWhatIsRead) {
    PeriodPicker& picker = make(gregorian_type);
    frame->Show();
    picker.SetValue(TimePeriod(gregorian(2024, 5, 3, 10, 30), gregorian(2024, 5, 3, 12, 0)));
    // The end, 1 May, now lies before the start, 3 May, so no period can be made.
    picker.SetEndValue(gregorian(2024, 5, 1));
    EXPECT_THROW(picker.GetValue(), ValueError);

    wxUIActionSimulator mouse;
    const auto click = [&](wxWindow& window) {
        // Six pixels in from the corner hits the box itself, whatever the length of its label. The
        // simulator works in screen coordinates, so the frame has to be shown.
        mouse.MouseMove(window.GetScreenRect().GetLeftTop() + wxPoint(6, 6));
        mouse.MouseClick();
        pump_events();
    };
    // Without the period box the end is ignored and the start counts for both ends, so the
    // reversed order no longer matters.
    click(picker.period_checkbox());
    EXPECT_FALSE(picker.GetShowPeriod());
    EXPECT_FALSE(picker.end_time().IsShown());
    EXPECT_EQ(picker.GetValue(),
              TimePeriod(gregorian(2024, 5, 3, 10, 30), gregorian(2024, 5, 3, 10, 30)));
    // Without the time, the value moves from 10:30 to midnight of the same day.
    click(*picker.show_time_checkbox());
    EXPECT_FALSE(picker.GetShowTime());
    EXPECT_EQ(picker.GetValue(), TimePeriod(gregorian(2024, 5, 3), gregorian(2024, 5, 3)));

    picker.DisableTime();
    EXPECT_FALSE(picker.show_time_checkbox()->IsEnabled());
    EXPECT_FALSE(picker.GetShowTime());
}

TEST_F(PeriodPickerTest, AnEmptyStartIsRefusedWithItsMessage) {
    PeriodPicker& picker = make(gregorian_type);
    picker.SetValue(TimePeriod(gregorian(2024, 5, 1), gregorian(2024, 5, 2)));
    // 30 February does not exist, so the start has no value. The try block is there because the
    // message is checked as well as the type.
    date_time(picker.start_time()).date_picker().SetText("2024-02-30");
    try {
        picker.GetValue();
        ADD_FAILURE() << "an unreadable start made a period";
    } catch (const ValueError& error) {
        EXPECT_STREQ(error.what(), "Invalid start time");
    }
}

TEST_F(PeriodPickerTest, TheNumberAxesHaveNoShowTimeBox) {
    const NumTimeType num_type;
    PeriodPicker& picker = make(num_type);
    // Null and not just hidden, so code that uses the box must test the pointer on these axes.
    EXPECT_EQ(picker.show_time_checkbox(), nullptr);
    picker.SetValue(TimePeriod(NumTime(Number(5)), NumTime(Number(5))));
    EXPECT_FALSE(picker.GetShowPeriod());
    EXPECT_FALSE(picker.end_time().IsShown());
    picker.SetValue(TimePeriod(NumTime(Number(5)), NumTime(Number(9))));
    EXPECT_TRUE(picker.GetShowPeriod());
    EXPECT_EQ(picker.GetValue(), TimePeriod(NumTime(Number(5)), NumTime(Number(9))));
}

// The pictures are made in the source folder, whose icons the calendar buttons show.
TEST_F(PeriodPickerTest, PictureOfAGregorianPeriodPicker) {
    // Declared before make(), so that the working folder is in place when the picker is built.
    const testing::WorkingFolder sources(CHRONARK_TEST_DATA_DIR "/../..");
    PeriodPicker& picker = make(gregorian_type);
    picker.SetValue(TimePeriod(gregorian(2024, 5, 1, 10, 30), gregorian(2024, 5, 3, 17, 0)));
    show_for_picture({40, 40});
    testing::save_png(*frame, "period_picker_gregorian");
    EXPECT_NE(date_time(picker.start_time()).date_button(), nullptr);
}

TEST_F(PeriodPickerTest, PictureOfABosparanianPeriodPickerWithoutEraToggleOrCalendar) {
    const testing::WorkingFolder sources(CHRONARK_TEST_DATA_DIR "/../..");
    const BosparanianTimeType bosparanian_type;
    PeriodPicker& picker = make(bosparanian_type);
    picker.SetValue(TimePeriod(BosparanianDateTime(1000, 13, 1, 8, 15).to_time(),
                               BosparanianDateTime(1001, 1, 5).to_time()));
    show_for_picture({40, 240});
    testing::save_png(*frame, "period_picker_bosparanian");
    EXPECT_EQ(date_time(picker.start_time()).date_button(), nullptr);
}

TEST_F(PeriodPickerTest, PastedAndTypedRubbishNeverEscapesAKeyHandler) {
    PeriodPicker& picker = make(gregorian_type);
    frame->Show();
    picker.SetValue(TimePeriod(gregorian(2024, 5, 1, 10, 30), gregorian(2024, 5, 3)));
    DateTimePicker& start = date_time(picker.start_time());
    wxUIActionSimulator keys;
    for (const std::string& text :
         {std::string("letters"), std::string(400, '9'), std::string("1e999"), std::string("-"),
          std::string("2024-05-01\n2024-05-02")}) {
        SCOPED_TRACE(text);
        // The time picker is of a derived type, and the list needs one pointer type for both
        // fields, hence the cast.
        for (wxTextCtrl* field :
             {&start.date_picker().text_field(), static_cast<wxTextCtrl*>(&start.time_picker())}) {
            if (wxTheClipboard->Open()) {
                // The clipboard takes ownership of the data object, so it is not deleted here.
                wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
                wxTheClipboard->Close();
            }
            field->SetFocus();
            field->SelectAll();
            pump_events();
            keys.Char('v', wxMOD_CONTROL);
            // The arrow keys run their handlers on the pasted text, and Tab then takes the focus
            // out of the field.
            keys.Char(WXK_UP);
            keys.Char(WXK_DOWN);
            keys.Char(WXK_TAB);
            pump_events();
        }
        // GetStartValue() reports an unreadable start as no value, while GetValue() throws;
        // callers must be ready for both.
        EXPECT_EQ(picker.GetStartValue(), std::nullopt);
        EXPECT_THROW(picker.GetValue(), ValueError);
        // The end picker still holds its value.
        EXPECT_EQ(picker.GetEndValue(), gregorian(2024, 5, 3));
        // Gives the next text a readable start, so that a leftover from this one cannot make its
        // checks pass.
        start.set_value(gregorian(2024, 5, 1, 10, 30));
    }
}

}  // namespace
}  // namespace chronark
