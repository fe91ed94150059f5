/*
 * Builds the container editor's window and implements its controller's view over two controls, a
 * name field and a category choice. The constructor builds the layout and then has the controller
 * fill it; on OK the controller reads both fields back and closes the dialog through EndModalOk.
 * The edited container is kept by the controller, from which callers fetch it.
 */
#include "wxgui/dialogs/editcontainer/view.h"

#include "canvas/data/container.h"
#include "general/translation.h"
#include "wxgui/components/categorychoice.h"
#include "wxgui/components/textctrl.h"
#include "wxgui/utils/windows.h"

#include <utility>

namespace chronark {

// The names txt_name and category_choice are looked up by the methods below, and on_ok_clicked is
// the operation registered by the controller, so these strings must change together.
const char* const EditContainerDialog::LAYOUT = R"~(
<BoxSizerVertical>
  <FlexGridSizer columns="2" growableColumns="1" proportion="1" border="ALL">
    <StaticText label="$(name_label)" align="ALIGN_CENTER_VERTICAL"/>
    <TextCtrl name="txt_name" width="150"/>
    <StaticText label="$(category_label)" align="ALIGN_CENTER_VERTICAL"/>
    <CategoryChoice name="category_choice" allow_add="True" chronark="$(db)"
                    align="ALIGN_CENTER_VERTICAL"/>
  </FlexGridSizer>
  <DialogButtonsOkCancelSizer border="LEFT|BOTTOM|RIGHT"
                              event_EVT_BUTTON__ID_OK="on_ok_clicked"/>
</BoxSizerVertical>
)~";

Variables EditContainerDialog::layout_variables(MemoryDB& db) {
    return {{"name_label", tr("Name:")},
            {"category_label", tr("Category:")},
            {"db", Value::object<MemoryDB*>(&db)}};
}

EditContainerDialog::EditContainerDialog(wxWindow* parent, const std::string& title, MemoryDB& db,
                                         std::shared_ptr<Container> container)
    : Dialog(parent, title), controller_(*this) {
    // Has to come before on_init, which fills the choice and sets both fields straight away.
    build(LAYOUT, controller_, layout_variables(db));
    controller_.on_init(db, std::move(container));
}

void EditContainerDialog::PopulateCategories() {
    // Called without a category to exclude, since a container is not part of the category tree.
    get<CategoryChoice>("category_choice").Populate();
    Fit();
}

std::string EditContainerDialog::GetName() {
    return stripped_text(get<wxTextCtrl>("txt_name"));
}

void EditContainerDialog::SetName(const std::string& name) {
    get<wxTextCtrl>("txt_name").SetValue(wx_text(name));
}

std::shared_ptr<Category> EditContainerDialog::GetCategory() {
    return get<CategoryChoice>("category_choice").GetSelectedCategory();
}

void EditContainerDialog::SetCategory(const std::shared_ptr<Category>& category) {
    get<CategoryChoice>("category_choice").SetSelectedCategory(category);
}

void EditContainerDialog::DisplayInvalidName(const std::string& message) {
    DisplayErrorMessage(message, &get<wxTextCtrl>("txt_name"));
}

void EditContainerDialog::EndModalOk() {
    // Names the base class explicitly, because a plain EndModalOk() would call this override
    // endlessly.
    Dialog::EndModalOk();
}

std::shared_ptr<Container> add_container_from(wxWindow& parent, MemoryDB& db) {
    // Passing nullptr puts the controller in its new-container mode, in which OK saves nothing.
    // The result is a shared_ptr of its own and stays valid once the dialog is gone.
    return show_editor_dialog<std::shared_ptr<Container>>(
        new EditContainerDialog(&parent, tr("Add Container"), db, nullptr),
        [](EditContainerDialog& dialog) { return dialog.GetEditedContainer(); });
}

}  // namespace chronark
