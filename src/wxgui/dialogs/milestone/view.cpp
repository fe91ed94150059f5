/*
 * Edits a stored milestone or enters a new one, in a modal dialog run inside the main window's
 * edit gate. The constructor builds the controls and then hands the database and the milestone to
 * the controller; the getters and setters convert between the controls and the program's own
 * types, with text as UTF-8. A text handler keeps what the user types as label to one character.
 * open_milestone_editor_for decides whether to create or edit and looks up the milestone afresh
 * before showing anything.
 */
#include "wxgui/dialogs/milestone/view.h"

#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "db/utils.h"
#include "general/translation.h"
#include "wxgui/components/categorychoice.h"
#include "wxgui/components/colourselect.h"
#include "wxgui/components/pickerwindows.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/utils/messages.h"
#include "wxgui/utils/windows.h"

#include <wx/textctrl.h>

#include <algorithm>
#include <tuple>

namespace chronark {

// The time type, configuration and database placeholders stand for objects, not text, and are
// supplied by layout_variables. OK is routed to on_ok_clicked in operations_, the object given to
// build, and not to a method of the dialog.
const char* const EditMilestoneDialog::LAYOUT = R"~(
<BoxSizerVertical>
  <StaticBoxSizerVertical label="$(properties)" border="ALL">
    <FlexGridSizer columns="2" border="ALL">
      <StaticText label="$(when)" align="ALIGN_CENTER_VERTICAL"/>
      <TimePicker name="dtp_time" time_type="$(time_type)" config="$(config)"/>
      <StaticText label="$(description)" align="ALIGN_CENTER_VERTICAL"/>
      <TextCtrl name="txt_description"/>
      <StaticText label="$(label)" align="ALIGN_CENTER_VERTICAL"/>
      <TextCtrl name="txt_label"/>
      <StaticText label="$(category)" align="ALIGN_CENTER_VERTICAL"/>
      <CategoryChoice name="category_choice" chronark="$(db)" allow_add="True"
                      align="ALIGN_LEFT"/>
      <StaticText label="$(colour)" align="ALIGN_CENTER_VERTICAL"/>
      <ColourSelect name="colorpicker" width="60" height="30" align="ALIGN_CENTER_VERTICAL"/>
    </FlexGridSizer>
  </StaticBoxSizerVertical>
  <DialogButtonsOkCancelSizer border="LEFT|BOTTOM|RIGHT"
                              event_EVT_BUTTON__ID_OK="on_ok_clicked"/>
</BoxSizerVertical>
)~";

// The last three entries carry plain pointers without ownership, so the database and the
// configuration must stay alive while the controls use them.
Variables EditMilestoneDialog::layout_variables(MemoryDB& db, const Config& config) {
    return {{"properties", tr("Milestone Properties")},
            {"when", tr("When:")},
            {"description", tr("Description:")},
            {"label", tr("Label:")},
            {"category", tr("Category:")},
            {"colour", tr("Colour:")},
            {"time_type", Value::object<const TimeType*>(&db.get_time_type())},
            {"config", Value::object<const Config*>(&config)},
            {"db", Value::object<MemoryDB*>(&db)}};
}

EditMilestoneDialog::EditMilestoneDialog(wxWindow* parent, MemoryDB& db, const Config& config,
                                         const std::string& title,
                                         std::shared_ptr<Milestone> milestone)
    : Dialog(parent, title) {
    // The getters and setters find their controls by name, so they work only once build has run;
    // the controller gets its data after that.
    build(LAYOUT, operations_, layout_variables(db, config));
    controller_.on_init(db, std::move(milestone));
    get<wxTextCtrl>("txt_label").Bind(wxEVT_TEXT, &EditMilestoneDialog::handle_keypress, this);
}

// Cuts the label to the newest character, so a key replaces the old label instead of adding to it.
// With "A" and the cursor behind it, typing B gives "AB" with the cursor at 2, and index 1 is
// kept. With the cursor in front, it gives "BA" with the cursor at 1, and index 0 is kept. Both
// end as "B".
void EditMilestoneDialog::handle_keypress(wxCommandEvent&) {
    // Typing inserts at the cursor; what stands before it is the character just typed.
    // Deleting keys and arrows never make the text longer and pass.
    auto& label = get<wxTextCtrl>("txt_label");
    const wxString text = label.GetValue();
    // One character is within the limit, and an empty label is let through, so the user can clear
    // the field.
    if (text.length() < 2) {
        return;
    }
    // Keeps at - 1 a valid index even when the cursor stands at 0, for which the first character
    // is taken. The upper bound is at least 2 here, so the clamp's limits are in order.
    const long at = std::clamp(label.GetInsertionPoint(), 1L, static_cast<long>(text.length()));
    // ChangeValue sends no wxEVT_TEXT, unlike SetValue, so this handler does not call itself
    // again.
    label.ChangeValue(text.Mid(static_cast<std::size_t>(at - 1), 1));
    label.SetInsertionPointEnd();
}

std::optional<Time> EditMilestoneDialog::GetTime() {
    return get<TimePickerWindow>("dtp_time").get_value();
}

void EditMilestoneDialog::SetTime(const Time& time) {
    get<TimePickerWindow>("dtp_time").set_value(time);
}

std::string EditMilestoneDialog::GetDescription() {
    return get<wxTextCtrl>("txt_description").GetValue().utf8_string();
}

// A missing description is shown as an empty field. GetDescription returns a plain string, so the
// two cannot be told apart afterwards.
void EditMilestoneDialog::SetDescription(const std::optional<std::string>& description) {
    get<wxTextCtrl>("txt_description").ChangeValue(wxString::FromUTF8(description.value_or("")));
}

std::string EditMilestoneDialog::GetLabel() {
    return get<wxTextCtrl>("txt_label").GetValue().utf8_string();
}

// A label of several characters is shown whole, since ChangeValue does not set off the handler;
// the first edit that leaves two or more characters cuts it to one.
void EditMilestoneDialog::SetLable(const std::string& label) {
    get<wxTextCtrl>("txt_label").ChangeValue(wxString::FromUTF8(label));
}

std::shared_ptr<Category> EditMilestoneDialog::GetCategory() {
    return get<CategoryChoice>("category_choice").GetSelectedCategory();
}

void EditMilestoneDialog::SetCategory(const std::shared_ptr<Category>& category) {
    get<CategoryChoice>("category_choice").Populate(nullptr, category);
}

Color EditMilestoneDialog::GetColour() {
    const auto [r, g, b] = get<ColourSelect>("colorpicker").GetValueAsRgbTuple();
    return Color{r, g, b};
}

void EditMilestoneDialog::SetColor(const Color& colour) {
    get<ColourSelect>("colorpicker").SetValue(std::make_tuple(colour.r, colour.g, colour.b));
}

void EditMilestoneDialog::DisplayErrorMessage(const std::string& message) {
    display_error_message(message);
}

// Hides the window's own Close, which a modal dialog treats like Cancel; this one ends the dialog
// with OK.
void EditMilestoneDialog::Close() {
    EndModalOk();
}

// A null event asks for a new milestone. The work runs as a callback of safe_locking, so the
// returns inside leave only the callback.
void open_milestone_editor_for(MainFrame& main_frame, const std::shared_ptr<Event>& event) {
    safe_locking(main_frame.controller(), [&] {
        const auto& db = main_frame.chronark();
        if (!db) {
            return;
        }
        // Null at the end of the lookup means create: it chooses the title and is what the dialog
        // receives.
        std::shared_ptr<Milestone> milestone;
        if (event) {
            // The item as stored now: an undo may have taken it away meanwhile.
            const auto stored =
                event->get_id() ? db->find_event_with_id(*event->get_id()) : nullptr;
            // The cast gives null both for an event no longer stored and for one that is not a
            // milestone. Returning then matters, because going on with null would offer to create
            // a new milestone instead of editing.
            milestone = std::dynamic_pointer_cast<Milestone>(stored);
            if (!milestone) {
                return;
            }
        }
        const std::string title = milestone ? tr("Edit Milestone") : tr("Create Milestone");
        // The callback refers to locals of this function, so it has to run before they go out of
        // scope.
        show_dialog([&] {
            return new EditMilestoneDialog(&main_frame, *db, main_frame.config(), title, milestone);
        });
    });
}

}  // namespace chronark
