/*
 * Builds the category editor's window from a layout text and implements the view its controller
 * talks to. Each getter and setter looks its control up by the name given in the layout and
 * converts between toolkit values and the program's strings, Colors and categories. The
 * constructor creates the controls first and then lets the controller fill them; after that the OK
 * button drives the controller, which reads the fields back through the same methods. The window
 * itself decides nothing about whether the input is valid.
 */
#include "wxgui/dialogs/editcategory/view.h"

#include "canvas/data/category.h"
#include "general/translation.h"
#include "wxgui/components/categorychoice.h"
#include "wxgui/components/colourselect.h"
#include "wxgui/components/textctrl.h"
#include "wxgui/utils/windows.h"

#include <tuple>
#include <utility>

namespace chronark {

// The control names are the keys the methods below pass to get, each $(...) is filled from
// layout_variables, and on_ok_clicked has to match the operation the controller registers.
// Renaming one of them in a single place breaks the link without a compile error. The grid is
// filled cell by cell, so each label must be directly followed by its field: six pairs make the
// six rows.
const char* const EditCategoryDialog::LAYOUT = R"~(
<BoxSizerVertical>
  <FlexGridSizer rows="6" columns="2" growableColumns="1" proportion="1" border="ALL">
    <StaticText label="$(name_label)" align="ALIGN_CENTER_VERTICAL"/>
    <TextCtrl name="txt_name" width="150"/>
    <StaticText label="$(color_label)" align="ALIGN_CENTER_VERTICAL"/>
    <ColourSelect name="colorpicker" align="ALIGN_CENTER_VERTICAL" width="60" height="30"/>
    <StaticText label="$(progress_color_label)" align="ALIGN_CENTER_VERTICAL"/>
    <ColourSelect name="progresscolorpicker" align="ALIGN_CENTER_VERTICAL" width="60"
                  height="30"/>
    <StaticText label="$(done_color_label)" align="ALIGN_CENTER_VERTICAL"/>
    <ColourSelect name="donecolorpicker" align="ALIGN_CENTER_VERTICAL" width="60" height="30"/>
    <StaticText label="$(font_color_label)" align="ALIGN_CENTER_VERTICAL"/>
    <ColourSelect name="fontcolorpicker" align="ALIGN_CENTER_VERTICAL" width="60" height="30"/>
    <StaticText label="$(parent_label)" align="ALIGN_CENTER_VERTICAL"/>
    <CategoryChoice name="category_choice" allow_add="True" chronark="$(db)"
                    align="ALIGN_CENTER_VERTICAL"/>
  </FlexGridSizer>
  <DialogButtonsOkCancelSizer border="LEFT|BOTTOM|RIGHT"
                              event_EVT_BUTTON__ID_OK="on_ok_clicked"/>
</BoxSizerVertical>
)~";

// Each key has to match a $(...) in LAYOUT. The db entry holds a pointer, not a copy, so the
// document must outlive the controls built with it.
Variables EditCategoryDialog::layout_variables(MemoryDB& db) {
    return {{"name_label", tr("Name:")},
            {"color_label", tr("Color:")},
            {"progress_color_label", tr("Progress Color:")},
            {"done_color_label", tr("Done Color:")},
            {"font_color_label", tr("Font Color:")},
            {"parent_label", tr("Parent:")},
            {"db", Value::object<MemoryDB*>(&db)}};
}

EditCategoryDialog::EditCategoryDialog(wxWindow* parent, const std::string& title, MemoryDB& db,
                                       std::shared_ptr<Category> category)
    : Dialog(parent, title), controller_(*this) {
    // The order matters: build creates the controls, and on_init at once calls the setters that
    // look them up. The controller was constructed before either, but its constructor merely keeps
    // the view reference and registers the OK operation.
    build(LAYOUT, controller_, layout_variables(db));
    controller_.on_init(db, std::move(category));
}

void EditCategoryDialog::PopulateCategories(const std::shared_ptr<Category>& exclude) {
    get<CategoryChoice>("category_choice").Populate(exclude);
    // The entries can change the width the choice needs, so the dialog is sized again after they
    // are filled in.
    Fit();
}

std::string EditCategoryDialog::GetName() {
    return stripped_text(get<wxTextCtrl>("txt_name"));
}

void EditCategoryDialog::SetName(const std::string& name) {
    get<wxTextCtrl>("txt_name").SetValue(wx_text(name));
}

// Shared by the four colour getters; picker is a control name from LAYOUT. The tuple is unpacked
// in the order red, green, blue, the same order set_color_of packs it in.
Color EditCategoryDialog::color_of(const char* picker) {
    const auto [r, g, b] = get<ColourSelect>(picker).GetValueAsRgbTuple();
    return {r, g, b};
}

void EditCategoryDialog::set_color_of(const char* picker, const Color& color) {
    get<ColourSelect>(picker).SetValue(std::make_tuple(color.r, color.g, color.b));
}

Color EditCategoryDialog::GetColor() {
    return color_of("colorpicker");
}

void EditCategoryDialog::SetColor(const Color& color) {
    set_color_of("colorpicker", color);
}

Color EditCategoryDialog::GetProgressColor() {
    return color_of("progresscolorpicker");
}

void EditCategoryDialog::SetProgressColor(const Color& color) {
    set_color_of("progresscolorpicker", color);
}

Color EditCategoryDialog::GetDoneColor() {
    return color_of("donecolorpicker");
}

void EditCategoryDialog::SetDoneColor(const Color& color) {
    set_color_of("donecolorpicker", color);
}

Color EditCategoryDialog::GetFontColor() {
    return color_of("fontcolorpicker");
}

void EditCategoryDialog::SetFontColor(const Color& color) {
    set_color_of("fontcolorpicker", color);
}

std::shared_ptr<Category> EditCategoryDialog::GetParent() {
    return get<CategoryChoice>("category_choice").GetSelectedCategory();
}

void EditCategoryDialog::SetParent(const std::shared_ptr<Category>& parent) {
    get<CategoryChoice>("category_choice").SetSelectedCategory(parent);
}

void EditCategoryDialog::HandleInvalidName(const std::string& name) {
    // The controller calls this for an empty name, so the message then shows '' where the name
    // would stand.
    DisplayErrorMessage(fill(tr("Category name '%s' not valid. Must be non-empty."), {name}),
                        &get<wxTextCtrl>("txt_name"));
}

void EditCategoryDialog::HandleUsedName(const std::string& name) {
    DisplayErrorMessage(fill(tr("Category name '%s' already in use."), {name}),
                        &get<wxTextCtrl>("txt_name"));
}

void EditCategoryDialog::HandleSaveFailure(const std::string& message) {
    // A refused save is not tied to one field, so no control is passed along, unlike in the two
    // name errors above.
    DisplayErrorMessage(message);
}

void EditCategoryDialog::EndModalOk() {
    // The qualifier is needed: an unqualified call would reach this override again and recurse
    // without end.
    Dialog::EndModalOk();
}

std::shared_ptr<Category> add_category_from(wxWindow& parent, MemoryDB& db) {
    // The null category makes the controller create a new one. The lambda returns its own
    // shared_ptr rather than a reference into the dialog, so the category can outlive the window.
    return show_editor_dialog<std::shared_ptr<Category>>(
        new EditCategoryDialog(&parent, tr("Add Category"), db, nullptr),
        [](EditCategoryDialog& dialog) { return dialog.GetEditedCategory(); });
}

}  // namespace chronark
