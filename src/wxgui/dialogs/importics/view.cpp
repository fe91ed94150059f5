/*
 * Asks in a modal dialog how two iCalendar properties are imported and returns the answers as
 * IcsImportOptions. The boxes have no handlers; they are simply read through the getters after the
 * modal loop has ended and before the dialog is destroyed.
 */
#include "wxgui/dialogs/importics/view.h"

#include "general/translation.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

namespace chronark {

// The two headings are property names and stay untranslated. They carry control names so that the
// constructor can find them and make them bold.
const char* const ImportIcsDialog::LAYOUT = R"~(
<BoxSizerVertical>
  <StaticText name="VeventLocation" label="VEVENT.LOCATION" border="LEFT|TOP"/>
  <CheckBox name="import_location" label="$(import_location)" border="ALL"/>
  <StaticText name="ValarmTrigger" label="VALARM.TRIGGER" border="LEFT|TOP"/>
  <CheckBox name="trigger_as_start_time" label="$(trigger_as_start_time)" border="ALL"/>
  <CheckBox name="trigger_as_alarm" label="$(trigger_as_alarm)" border="LEFT|BOTTOM"/>
  <DialogButtonsCloseSizer border="ALL"/>
</BoxSizerVertical>
)~";

Variables ImportIcsDialog::layout_variables() {
    return {{"import_location", tr("Import in event description")},
            {"trigger_as_start_time", tr("Use as start date of event")},
            {"trigger_as_alarm", tr("Use as event alarm time")}};
}

ImportIcsDialog::ImportIcsDialog(wxWindow* parent) : Dialog(parent, tr("Options for ICS import")) {
    build(LAYOUT, controller_, layout_variables());
    // Starts from the label's own font, so that only the weight changes and the face and size
    // remain.
    wxFont bold = get<wxStaticText>("VeventLocation").GetFont();
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    get<wxStaticText>("VeventLocation").SetFont(bold);
    get<wxStaticText>("ValarmTrigger").SetFont(bold);
    // Bold headings can need more room, so the window is fitted after the fonts are set.
    Fit();
}

bool ImportIcsDialog::get_import_location() const {
    return get<wxCheckBox>("import_location").GetValue();
}

bool ImportIcsDialog::get_trigger_as_start_time() const {
    return get<wxCheckBox>("trigger_as_start_time").GetValue();
}

bool ImportIcsDialog::get_trigger_as_alarm() const {
    return get<wxCheckBox>("trigger_as_alarm").GetValue();
}

IcsImportOptions open_import_ics_dialog() {
    auto* dialog = new ImportIcsDialog();
    dialog->ShowModal();
    // Nothing makes the two trigger boxes exclude each other, so both can come back true. The
    // values are copied out here because the getters read live controls.
    const IcsImportOptions options{.import_location = dialog->get_import_location(),
                                   .trigger_as_start_time = dialog->get_trigger_as_start_time(),
                                   .trigger_as_alarm = dialog->get_trigger_as_alarm()};
    dialog->Destroy();
    return options;
}

}  // namespace chronark
