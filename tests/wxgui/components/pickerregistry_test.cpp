/*
 * Checks that each calendar's time picker can be made from a layout and reads back both the value
 * it was given and what is typed into it. One parameterised test runs over a table of calendars:
 * it builds the dialog, sets a value, then types an acceptable and an unacceptable text with
 * simulated keys. It takes one path for pickers with date and time fields and another for the
 * number axes. Further tests paste into the number fields and look up pickers by name. Simulated
 * keys go to the focused window, so the dialog is shown before anything is typed.
 */
#include "wxgui/components/pickerregistry.h"

#include "calendar/bosparanian/bosparaniandatetime.h"
#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/coptic/copticdatetime.h"
#include "calendar/coptic/timetype/timetype.h"
#include "calendar/dec/timetype.h"
#include "calendar/generic/timepicker/datetimepicker.h"
#include "calendar/generic/timepicker/periodpicker.h"
#include "calendar/gregorian/gregoriandatetime.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/num/timepicker/numberaxispicker.h"
#include "calendar/num/timetype.h"
#include "calendar/pharaonic/pharaonicdatetime.h"
#include "calendar/pharaonic/timetype/timetype.h"
#include "config/dotfile.h"
#include "support/time_printers.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/layout_dialog.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace chronark {
namespace {

using testing::pump_events;

struct CalendarCase {
    std::string name;
    // A function and not a finished object: gtest copies the rows, and a unique_ptr cannot be
    // copied. Each run also gets a time type of its own.
    std::function<std::unique_ptr<TimeType>()> time_type;
    Time value;
    std::string typed_date;  // the date field's text, or the number field's
    Time typed_value;        // what the typed text reads as (at the shown time 10:30)
    // Typed key by key: the date field turns pink and reads as no value; the number field
    // takes back every key.
    std::string refused;
};

// gtest finds this function by its name and prints the row's name instead of the bytes of the
// struct.
void PrintTo(const CalendarCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr const char* PICKER_LAYOUT = R"~(
<BoxSizerVertical>
    <TimePicker name="time" time_type="$(time_type)" config="$(config)" border="ALL"/>
</BoxSizerVertical>
)~";

class PickerRegistryTest : public ::testing::TestWithParam<CalendarCase> {
  protected:
    PickerRegistryTest() { setup_drassel(); }
    ~PickerRegistryTest() override {
        if (dialog != nullptr) {
            dialog->Destroy();
        }
    }

    // Types the text with real keys into a field that holds nothing.
    void type_into(wxTextCtrl& field, const std::string& text) {
        field.SetFocus();
        field.SelectAll();
        // Lets the focus arrive before the keys are sent; otherwise they could go to another
        // field.
        pump_events();
        wxUIActionSimulator keys;
        // Emptying the field first matters on the number axes: refused keys leave the old text, so
        // only an emptied field can show that nothing of abc was taken.
        keys.Char(WXK_DELETE);
        keys.Text(text.c_str());
        pump_events();
    }

    Config config{ApplicationArguments("", false, {})};
    testing::LayoutDialog* dialog = nullptr;
};

TEST_P(PickerRegistryTest, APickerMadeFromALayoutReadsBackWhatItWasGivenAndWhatIsTyped) {
    const CalendarCase& c = GetParam();
    const std::unique_ptr<TimeType> time_type = c.time_type();
    const Variables variables = {{"time_type", Value::object<const TimeType*>(time_type.get())},
                                 {"config", Value::object<const Config*>(&config)}};
    dialog = new testing::LayoutDialog(PICKER_LAYOUT, variables);
    auto* picker = &dialog->get<TimePickerWindow>("time");
    dialog->Show();
    picker->set_value(c.value);
    EXPECT_EQ(picker->get_value(), c.value);

    if (auto* date_time = dynamic_cast<DateTimePicker*>(picker)) {
        // The time goes in first, because typed_value is the typed date at 10:30.
        type_into(date_time->time_picker(), "10:30");
        type_into(date_time->date_picker().text_field(), c.typed_date);
        EXPECT_EQ(date_time->date_picker().text_field().GetValue(), c.typed_date);
        EXPECT_EQ(picker->get_value(), c.typed_value);
        EXPECT_NE(date_time->date_picker().text_field().GetBackgroundColour(), wxColour("pink"));
        type_into(date_time->date_picker().text_field(), c.refused);
        EXPECT_EQ(date_time->date_picker().text_field().GetBackgroundColour(), wxColour("pink"));
        EXPECT_EQ(picker->get_value(), std::nullopt);
    } else {
        auto& number = dynamic_cast<NumberAxisTimePicker*>(picker)->number_field();
        type_into(number.text_field(), c.typed_date);
        EXPECT_EQ(picker->get_value(), c.typed_value);
        // Each key is refused, so the emptied field stays empty and reads as the zero of its own
        // axis: whole for numeric, 0.0 for decimal.
        type_into(number.text_field(), c.refused);
        EXPECT_EQ(number.GetValue(), "");
        EXPECT_EQ(picker->get_value(), c.typed_value.kind() == TimeKind::num
                                           ? Time(NumTime(Number(0)))
                                           : Time(DecTime(Number(0.0))));
    }
}

// Gives a row its factory; the lambda builds a new T each time it is called.
template <class T>
std::function<std::unique_ptr<TimeType>()> make() {
    return [] { return std::make_unique<T>(); };
}

// The rows use dates at the edges of their calendars. 2024 has a 29 February and 2023 does not;
// the Coptic year 1739 has a sixth day in month 13 and 1740 does not; Bosparanian month 2 has no
// day 31; the Pharaonic year has no month 14. The decimal row refuses a comma as well as letters.
// The last lambda puts the row's name into the test's name, so names must be unique and free of
// blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Calendars, PickerRegistryTest,
    ::testing::Values(CalendarCase{"gregorian", make<GregorianTimeType>(),
                                   GregorianDateTime(2024, 2, 29, 23, 59).to_time(), "2024-03-05",
                                   GregorianDateTime(2024, 3, 5, 10, 30).to_time(), "2023-02-29"},
                      CalendarCase{"bosparanian", make<BosparanianTimeType>(),
                                   BosparanianDateTime(1000, 13, 5, 12, 0).to_time(), "1001-02-05",
                                   BosparanianDateTime(1001, 2, 5, 10, 30).to_time(), "1001-02-31"},
                      CalendarCase{"coptic", make<CopticTimeType>(),
                                   CopticDateTime(1739, 13, 6).to_time(), "1740-13-05",
                                   CopticDateTime(1740, 13, 5, 10, 30).to_time(), "1740-13-06"},
                      CalendarCase{"pharaonic", make<PharaonicTimeType>(),
                                   PharaonicDateTime(100, 13, 5, 8, 0).to_time(), "0100-01-30",
                                   PharaonicDateTime(100, 1, 30, 10, 30).to_time(), "0100-14-01"},
                      CalendarCase{"numeric", make<NumTimeType>(), NumTime(Number(-42)), "123",
                                   NumTime(Number(123)), "abc"},
                      CalendarCase{"decimal", make<DecTimeType>(), DecTime(Number(2.5)), "-0.25",
                                   DecTime(Number(-0.25)), "x,e"}),
    [](const ::testing::TestParamInfo<CalendarCase>& row) { return row.param.name; });

// Shares the fixture but has no parameter, so GetParam() must not be called here.
TEST_F(PickerRegistryTest, PastedRubbishLeavesTheNumberFieldsTextAsItWas) {
    const NumTimeType num_type;
    const DecTimeType dec_type;
    for (const TimeType* time_type :
         {static_cast<const TimeType*>(&num_type), static_cast<const TimeType*>(&dec_type)}) {
        SCOPED_TRACE(time_type->name());
        const Variables variables = {{"time_type", Value::object(time_type)},
                                     {"config", Value::object<const Config*>(&config)}};
        dialog = new testing::LayoutDialog(PICKER_LAYOUT, variables);
        auto& picker = dynamic_cast<NumberAxisTimePicker&>(dialog->get<TimePickerWindow>("time"));
        dialog->Show();
        type_into(picker.number_field().text_field(), "12");
        for (const std::string& text : {std::string(400, '9'), std::string("1e999"),
                                        std::string("3\n4"), std::string("letters")}) {
            if (wxTheClipboard->Open()) {
                wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
                wxTheClipboard->Close();
            }
            wxTextCtrl& field = picker.number_field().text_field();
            field.SetFocus();
            // With everything selected a paste would replace the whole text, so finding 12 again
            // means that the paste was taken back.
            field.SelectAll();
            pump_events();
            wxUIActionSimulator keys;
            keys.Char('v', wxMOD_CONTROL);
            pump_events();
            EXPECT_EQ(picker.number_field().GetValue(), "12") << text;
        }
        // A number pasted the same way is taken.
        if (wxTheClipboard->Open()) {
            // Also shows that a paste does reach the field; if it never arrived, the checks for
            // the refused texts would pass for the wrong reason.
            wxTheClipboard->SetData(new wxTextDataObject("77"));
            wxTheClipboard->Close();
        }
        picker.number_field().text_field().SelectAll();
        wxUIActionSimulator keys;
        keys.Char('v', wxMOD_CONTROL);
        pump_events();
        EXPECT_EQ(picker.number_field().GetValue(), "77");
        dialog->Destroy();
        // The fixture's destructor destroys whatever the pointer still holds, so it is cleared to
        // prevent a second Destroy().
        dialog = nullptr;
    }
}

TEST(PickerRegistryNamesTest, AnUnknownCalendarHasNoPickers) {
    // The lookup throws for a name it does not know instead of giving back something empty, so a
    // caller has to pass a known name or catch this.
    EXPECT_THROW(calendar_pickers("julian"), std::out_of_range);
    EXPECT_NO_THROW(calendar_pickers("numtime"));
}

}  // namespace
}  // namespace chronark
