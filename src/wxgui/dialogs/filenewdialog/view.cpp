/*
 * Lists the kinds of new document beside the description of the selected one and, after OK, passes
 * the chosen kind on. The layout must be built before on_init, because the controller calls
 * straight back into SetItems and SelectItem, which look up their controls by name. A user's click
 * reaches the controller through the event named in the layout.
 */
#include "wxgui/dialogs/filenewdialog/view.h"

#include "general/translation.h"

#include <wx/listbox.h>
#include <wx/stattext.h>

namespace chronark {

const char* const FileNewDialog::LAYOUT = R"~(
<BoxSizerVertical>
  <StaticText label="$(header)" border="ALL"/>
  <BoxSizerHorizontal proportion="1" border="LEFT|RIGHT">
    <ListBox name="type_list" width="150" height="200"
             event_EVT_LISTBOX="on_selection_changed"/>
    <StaticBoxSizerVertical label="$(description_box)" proportion="1" border="LEFT">
      <StaticText name="description" width="200" style="ST_NO_AUTORESIZE" proportion="1"
                  border="ALL"/>
    </StaticBoxSizerVertical>
  </BoxSizerHorizontal>
  <DialogButtonsOkCancelSizer border="ALL"/>
</BoxSizerVertical>
)~";

Variables FileNewDialog::layout_variables() {
    return {{"header", tr("Choose what type of chronark you want to create.")},
            {"description_box", tr("Description")}};
}

FileNewDialog::FileNewDialog(wxWindow* parent, std::vector<NewChronarkKind> items)
    : Dialog(parent, tr("Create new chronark"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    build(LAYOUT, controller_, layout_variables());
    controller_.on_init(std::move(items));
}

void FileNewDialog::SetItems(const std::vector<std::string>& labels) {
    auto& list = get<wxListBox>("type_list");
    list.Clear();
    for (const auto& label : labels) {
        list.Append(wxString::FromUTF8(label));
    }
    list.SetFocus();
}

void FileNewDialog::SelectItem(int index) {
    auto& list = get<wxListBox>("type_list");
    if (index >= 0 && static_cast<unsigned>(index) < list.GetCount()) {
        list.SetSelection(index);
        // SetSelection on a list box sends no event, so the controller is told directly. Without
        // this call the first entry would be highlighted while the description stayed blank and
        // GetSelection answered null.
        controller_.on_selection_changed(index);
    }
}

void FileNewDialog::SetDescription(const std::string& text) {
    auto& description = get<wxStaticText>("description");
    description.SetLabel(wxString::FromUTF8(text));
    // Breaks the text at the width the layout gives the control; Layout then places the result
    // anew.
    description.Wrap(200);
    Layout();
}

void open_file_new_dialog(wxWindow& parent, FileMenuFrame& frame, StorageUi& storage_ui) {
    auto* dialog = new FileNewDialog(&parent, new_chronark_kinds());
    std::optional<NewChronarkKind> chosen;
    if (dialog->ShowModal() == wxID_OK && dialog->GetSelection() != nullptr) {
        // Copies the kind, since GetSelection points into the controller, which goes with the
        // dialog.
        chosen = *dialog->GetSelection();
    }
    dialog->Destroy();
    if (chosen) {
        create_new_chronark(*chosen, frame, storage_ui);
    }
}

}  // namespace chronark
