/*
 * Puts a category choice and OK/Cancel buttons in a dialog and hands the decisions to a
 * controller. Both opening functions pass through one helper that needs an open document. The
 * constructor builds the controls from the layout and then starts the controller, which works
 * through the view methods here.
 */
#include "wxgui/dialogs/setcategory/view.h"

#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "general/translation.h"
#include "wxgui/components/categorychoice.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/utils/windows.h"

namespace chronark {
namespace {

void open_for(MainFrame& main_frame, std::vector<Id> ids) {
    const auto& db = main_frame.chronark();
    if (!db) {
        return;
    }
    // The factory moves the ids into the dialog, so it can serve only one call: a second would
    // find the list empty, which stands for the items without a category.
    show_dialog([&] { return new SetCategoryDialog(&main_frame, *db, std::move(ids)); });
}

}  // namespace

const char* const SetCategoryDialog::LAYOUT = R"~(
<BoxSizerVertical>
  <FlexGridSizer columns="2" growableColumns="1" proportion="1" border="ALL">
    <StaticText label="$(select_label)" align="ALIGN_CENTER_VERTICAL"/>
    <CategoryChoice name="category_choice" chronark="$(db)" align="ALIGN_CENTER_VERTICAL"/>
  </FlexGridSizer>
  <DialogButtonsOkCancelSizer border="LEFT|BOTTOM|RIGHT"
                              event_EVT_BUTTON__ID_OK="on_ok_clicked"/>
</BoxSizerVertical>
)~";

Variables SetCategoryDialog::layout_variables(MemoryDB& db) {
    return {{"select_label", tr("Select a Category:")}, {"db", Value::object<MemoryDB*>(&db)}};
}

SetCategoryDialog::SetCategoryDialog(wxWindow* parent, MemoryDB& db,
                                     std::vector<Id> selected_event_ids)
    : Dialog(parent, "") {
    build(LAYOUT, operations_, layout_variables(db));
    // Must follow build, because view methods such as PopulateCategories look up category_choice
    // by name.
    controller_.on_init(db, std::move(selected_event_ids));
}

void SetCategoryDialog::PopulateCategories() {
    get<CategoryChoice>("category_choice").Populate();
    Fit();
}

std::shared_ptr<Category> SetCategoryDialog::GetSelectedCategory() {
    return get<CategoryChoice>("category_choice").GetSelectedCategory();
}

void SetCategoryDialog::SetTitle(const std::string& title) {
    wxDialog::SetTitle(wxString::FromUTF8(title));
}

void SetCategoryDialog::DisplayErrorMessage(const std::string& message) {
    // The qualifier picks the base class version; without it the method would call itself without
    // end.
    Dialog::DisplayErrorMessage(message);
}

void SetCategoryDialog::EndModalOk() {
    Dialog::EndModalOk();
}

void open_set_category_dialog(MainFrame& main_frame) {
    open_for(main_frame, {});
}

void open_set_category_dialog_for_selected_events(MainFrame& main_frame) {
    // With nothing selected the list is empty, and the dialog then opens exactly as
    // open_set_category_dialog opens it.
    open_for(main_frame, main_frame.view_properties().get_selected_event_ids());
}

}  // namespace chronark
