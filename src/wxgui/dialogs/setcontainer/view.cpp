/*
 * Lets the user choose a container for the selected events, with the widgets here and the
 * decisions in a controller. The constructor builds the layout, then gives the controller the
 * document, the view state and the ids; the controller reaches the widgets through the view
 * methods. The opening function does nothing without a document.
 */
#include "wxgui/dialogs/setcontainer/view.h"

#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "general/translation.h"
#include "wxgui/components/containerchoice.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/utils/windows.h"

namespace chronark {

const char* const SetContainerDialog::LAYOUT = R"~(
<BoxSizerVertical>
  <FlexGridSizer columns="2" growableColumns="1" proportion="1" border="ALL">
    <StaticText label="$(select_label)" align="ALIGN_CENTER_VERTICAL"/>
    <ContainerChoice name="container_choice" db="$(db)" align="ALIGN_CENTER_VERTICAL"/>
  </FlexGridSizer>
  <DialogButtonsOkCancelSizer border="LEFT|BOTTOM|RIGHT"
                              event_EVT_BUTTON__ID_OK="on_ok_clicked"/>
</BoxSizerVertical>
)~";

Variables SetContainerDialog::layout_variables(MemoryDB& db) {
    return {{"select_label", tr("Select a Container:")}, {"db", Value::object<MemoryDB*>(&db)}};
}

SetContainerDialog::SetContainerDialog(wxWindow* parent, MemoryDB& db,
                                       ViewProperties& view_properties,
                                       std::vector<Id> selected_event_ids)
    : Dialog(parent, "") {
    build(LAYOUT, operations_, layout_variables(db));
    // Comes after build, since PopulateContainers and GetSelectedContainer need the
    // container_choice control to exist. The view state goes along by reference, while the ids are
    // moved in.
    controller_.on_init(db, view_properties, std::move(selected_event_ids));
}

void SetContainerDialog::PopulateContainers() {
    get<ContainerChoice>("container_choice").Fill(nullptr);
    Fit();
}

std::shared_ptr<Container> SetContainerDialog::GetSelectedContainer() {
    return get<ContainerChoice>("container_choice").GetSelectedContainer();
}

void SetContainerDialog::SetTitle(const std::string& title) {
    wxDialog::SetTitle(wxString::FromUTF8(title));
}

void SetContainerDialog::DisplayInformationMessage(const std::string& caption,
                                                   const std::string& message) {
    // Qualified on purpose: an unqualified call would resolve to this override and recurse.
    // EndModalOk below has the same need.
    Dialog::DisplayInformationMessage(caption, message);
}

void SetContainerDialog::EndModalOk() {
    Dialog::EndModalOk();
}

void open_set_container_dialog_for_selected_events(MainFrame& main_frame) {
    const auto& db = main_frame.chronark();
    if (!db) {
        return;
    }
    show_dialog([&] {
        // The dereference relies on the null check above. The selected ids are read when the
        // factory runs and are handed over as the dialog's own list, so the dialog does not follow
        // a later change of the selection.
        return new SetContainerDialog(&main_frame, *db, main_frame.view_properties(),
                                      main_frame.view_properties().get_selected_event_ids());
    });
}

}  // namespace chronark
