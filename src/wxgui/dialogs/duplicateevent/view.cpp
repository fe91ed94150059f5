/*
 * Asks how an event is to be duplicated: how many times, by which period, how often and in which
 * direction. The opening function looks up the selected event and shows the dialog; the
 * constructor builds the controls from LAYOUT and lets the controller fill them. The getters and
 * setters find the controls by their layout names and translate between them and plain values.
 */
#include "wxgui/dialogs/duplicateevent/view.h"

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "db/utils.h"
#include "general/translation.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/utils/messages.h"
#include "wxgui/utils/windows.h"

#include <wx/radiobox.h>
#include <wx/spinctrl.h>

#include <string>

namespace chronark {
namespace {

// A position the box does not have selects nothing new.
void select_choice(wxRadioBox& box, int index) {
    // With three choices, 0 to 2 are selected, while -1 and 3 leave the box as it was. The sign is
    // tested before the cast, which would turn -1 into a huge number.
    if (index >= 0 && static_cast<unsigned>(index) < box.GetCount()) {
        box.SetSelection(index);
    }
}

}  // namespace

// The control names are the keys of the get calls below, and each $(...) needs an entry in
// layout_variables, so a rename has to be made in both places.
const char* const DuplicateEventDialog::LAYOUT = R"~(
<BoxSizerVertical>
  <BoxSizerHorizontal border="ALL">
    <StaticText label="$(count_label)" align="ALIGN_CENTER_VERTICAL"/>
    <Spacer size="6"/>
    <SpinCtrl name="sc_nbr_of_duplicates" min="1" max="100" align="ALIGN_CENTER_VERTICAL"/>
  </BoxSizerHorizontal>
  <RadioBox name="rb_periods" label="$(period_label)" choices="$(periods)"
            border="LEFT|RIGHT|BOTTOM"/>
  <BoxSizerHorizontal border="LEFT|RIGHT|BOTTOM">
    <StaticText label="$(frequency_label)" align="ALIGN_CENTER_VERTICAL"/>
    <Spacer size="6"/>
    <SpinCtrl name="sc_frequency" min="0" max="100" align="ALIGN_CENTER_VERTICAL"/>
  </BoxSizerHorizontal>
  <RadioBox name="rb_direction" label="$(direction_label)" choices="$(directions)"
            border="LEFT|RIGHT|BOTTOM"/>
  <DialogButtonsOkCancelSizer border="LEFT|RIGHT|BOTTOM" event_EVT_BUTTON__ID_OK="on_ok"/>
</BoxSizerVertical>
)~";

// The period labels keep the order of `steps`. GetMovePeriodFn relies on this, using the radio
// box's index directly as an index into the same list.
Variables DuplicateEventDialog::layout_variables(const std::vector<DuplicateStep>& steps) {
    std::vector<std::string> periods;
    for (const auto& step : steps) {
        periods.push_back(step.label);
    }
    return {{"count_label", tr("Number of duplicates:")},
            {"period_label", tr("Period")},
            {"periods", periods},
            {"frequency_label", tr("Frequency:")},
            {"direction_label", tr("Direction")},
            {"directions", std::vector<std::string>{tr("Forward"), tr("Backward"), tr("Both")}}};
}

// The order matters: the period list is set before build, because the layout takes its labels from
// it, and the controls must exist before on_init, whose setters look them up.
DuplicateEventDialog::DuplicateEventDialog(wxWindow* parent, MemoryDB& db,
                                           const std::shared_ptr<Event>& event)
    : Dialog(parent, tr("Duplicate Event")),
      move_period_config_(db.get_time_type().get_duplicate_functions()) {
    build(LAYOUT, operations_, layout_variables(move_period_config_));
    controller_.on_init(db, event);
    // Typing replaces the number.
    auto& count = get<wxSpinCtrl>("sc_nbr_of_duplicates");
    count.SetFocus();
    // The pair -1, -1 stands for the whole content.
    count.SetSelection(-1, -1);
}

void DuplicateEventDialog::SetCount(int count) {
    get<wxSpinCtrl>("sc_nbr_of_duplicates").SetValue(count);
}

int DuplicateEventDialog::GetCount() {
    return get<wxSpinCtrl>("sc_nbr_of_duplicates").GetValue();
}

void DuplicateEventDialog::SetFrequency(int frequency) {
    get<wxSpinCtrl>("sc_frequency").SetValue(frequency);
}

int DuplicateEventDialog::GetFrequency() {
    return get<wxSpinCtrl>("sc_frequency").GetValue();
}

void DuplicateEventDialog::SetDirection(int direction) {
    select_choice(get<wxRadioBox>("rb_direction"), direction);
}

// The result follows the order of the choices in layout_variables: 0 is forward, 1 backward and 2
// both. Reordering them changes what the controller receives.
int DuplicateEventDialog::GetDirection() {
    return get<wxRadioBox>("rb_direction").GetSelection();
}

void DuplicateEventDialog::SelectMovePeriodFnAtIndex(int index) {
    select_choice(get<wxRadioBox>("rb_periods"), index);
}

DuplicateFunction DuplicateEventDialog::GetMovePeriodFn() {
    const int index = get<wxRadioBox>("rb_periods").GetSelection();
    // A box without a selection reports -1, which the cast turns into a huge index; at then throws
    // std::out_of_range instead of reading outside the list.
    return move_period_config_.at(static_cast<std::size_t>(index)).step;
}

void DuplicateEventDialog::HandleDateErrors(int count) {
    display_error_message(missing_dates_message(count));
}

void DuplicateEventDialog::Close() {
    EndModalOk();
}

// The lookup and the dialog both run inside the callback given to safe_locking. With several
// events selected, only the first id is used. Nothing opens when there is no database, no
// selection or no event with that id.
void open_duplicate_event_dialog_for_event(MainFrame& main_frame) {
    safe_locking(main_frame.controller(), [&] {
        const auto& db = main_frame.chronark();
        const auto ids = main_frame.view_properties().get_selected_event_ids();
        if (!db || ids.empty()) {
            return;
        }
        const auto event = db->find_event_with_id(ids.front());
        if (!event) {
            return;
        }
        show_dialog([&] { return new DuplicateEventDialog(&main_frame, *db, event); });
    });
}

}  // namespace chronark
