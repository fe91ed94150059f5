/*
 * Drives one duration dialog through a chain of user actions and reads the result label after each
 * step. The database holds a single 36-hour event, so the expected numbers can be worked out by
 * hand. Unit and precision stay as the earlier steps set them, so the steps can't be reordered.
 * Copied text lands in a recording clipboard instead of the system's.
 */
#include "wxgui/dialogs/eventduration/view.h"

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "config/dotfile.h"
#include "support/gregorian_dates.h"
#include "wxgui/components/pickerwindows.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

using testing::gregorian;

class RecordingClipboard : public TextClipboard {
  public:
    void put_text(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Setting a wx control from code sends no choice or checkbox event, so one is passed to its
// handler here and the dialog recalculates in answer.
void send(wxWindow& control, wxEventType type) {
    wxCommandEvent event(type, control.GetId());
    event.SetEventObject(&control);
    control.GetEventHandler()->ProcessEvent(event);
}

TEST(EventDurationDialog, RecalculatesOnEveryChoiceAndCopiesTheShownResult) {
    setup_drassel();
    const Config config(ApplicationArguments("", false, {}));
    MemoryDB db;
    // From 1 March 00:00 to 2 March 12:00 is 36 hours, first shown as 36.0 and then, in days, as
    // 1.5.
    db.save_event(
        db.new_event({.time_period = TimePeriod(gregorian(2026, 3, 1), gregorian(2026, 3, 2, 12)),
                      .text = "long"}));
    RecordingClipboard clipboard;
    auto* dialog = new EventDurationDialog(nullptr, "Measure Duration of Events", db, config,
                                           std::nullopt, clipboard);
    auto& result = dialog->get<wxStaticText>("duration_result");
    EXPECT_EQ(result.GetLabel(), "36.0");
    EXPECT_EQ(result.GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_FALSE(dialog->get<TimePickerWindow>("start_time").IsEnabled());
    testing::save_png(*dialog, "measure_duration_dialog");

    auto& types = dialog->get<wxChoice>("duration_type_choices");
    types.SetStringSelection("Days");
    send(types, wxEVT_CHOICE);
    EXPECT_EQ(result.GetLabel(), "1.5");

    auto& precision = dialog->get<wxChoice>("precision_choices");
    precision.SetSelection(0);
    send(precision, wxEVT_CHOICE);
    EXPECT_EQ(result.GetLabel(), "1");

    send(dialog->get<wxBitmapButton>("btn_copy"), wxEVT_BUTTON);
    EXPECT_EQ(clipboard.texts, (std::vector<std::string>{"1"}));

    auto& stop = dialog->get<TimePickerWindow>("end_time");
    auto& use_stop = dialog->get<wxCheckBox>("cbx_use_end_period");
    use_stop.SetValue(true);
    send(use_stop, wxEVT_CHECKBOX);
    EXPECT_TRUE(stop.IsEnabled());
    stop.set_value(gregorian(2026, 3, 1, 12));
    // The box is still ticked; sending its event again makes the dialog take in the new end. 12 of
    // 24 hours is 0.5 day, shown as 0 without decimals.
    send(use_stop, wxEVT_CHECKBOX);
    EXPECT_EQ(result.GetLabel(), "0") << "half a day, floored";
    dialog->Destroy();
}

}  // namespace
}  // namespace chronark
