/*
 * Shows the rows of the event editor's tab order in a list and lets the user move the chosen one
 * up or down before confirming. The list box holds only the names, while their key characters are
 * kept in keys_ at the same indexes, so filling and moving always change both together. Clicks go
 * through the named operations to the controller, which works on the list and the buttons through
 * the view's index-based methods.
 */
#include "wxgui/dialogs/eventeditortabselection/view.h"

#include "config/paths.h"
#include "general/translation.h"
#include "wxgui/components/textctrl.h"
#include "wxgui/utils/bitmaps.h"
#include "wxgui/utils/windows.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/listbox.h>

#include <memory>

namespace chronark {
namespace {

// Each platform uses just one of the two parameters, hence the marks against warnings: Windows
// loads the file from the icon directory, the others ask the toolkit's art provider for a 24 by 24
// picture.
wxBitmap arrow_bitmap([[maybe_unused]] const char* file, [[maybe_unused]] const wxArtID& art) {
#ifdef __WXMSW__
    return load_bitmap(resource_dir(ICONS_DIR) / file);
#else
    return wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(24, 24));
#endif
}

}  // namespace

const char* const EventEditorTabSelectionDialog::LAYOUT = R"~(
<BoxSizerVertical>
  <StaticText label="$(header)" border="ALL"/>
  <BoxSizerHorizontal border="LEFT|RIGHT" proportion="1">
    <ListBox name="lst_tab_order" width="120" height="150" proportion="1"
             event_EVT_LISTBOX="on_selection_changed"/>
    <Spacer/>
    <BoxSizerVertical align="ALIGN_CENTER_VERTICAL">
      <BitmapButton name="btn_up" bitmap="$(up_bitmap)" event_EVT_BUTTON="on_up"/>
      <Spacer/>
      <BitmapButton name="btn_down" bitmap="$(down_bitmap)" event_EVT_BUTTON="on_down"/>
    </BoxSizerVertical>
  </BoxSizerHorizontal>
  <DialogButtonsOkCancelSizer border="ALL" event_EVT_BUTTON__ID_OK="on_ok"/>
</BoxSizerVertical>
)~";

Variables EventEditorTabSelectionDialog::layout_variables() {
    return {{"header", tr("Select Tab Order:")},
            {"up_bitmap", Value::object(arrow_bitmap("up.png", wxART_GO_UP))},
            {"down_bitmap", Value::object(arrow_bitmap("down.png", wxART_GO_DOWN))}};
}

// The handlers keep a reference to the controller, so it has to live as long as events can arrive.
EventEditorTabSelectionDialog::Operations::Operations(
    EventEditorTabSelectionDialogController& controller) {
    operation("on_selection_changed",
              [&controller](wxEvent&) { controller.on_selection_changed(); });
    operation("on_up", [&controller](wxEvent&) { controller.on_up(); });
    operation("on_down", [&controller](wxEvent&) { controller.on_down(); });
    operation("on_ok", [&controller](wxEvent&) { controller.on_ok(); });
}

EventEditorTabSelectionDialog::EventEditorTabSelectionDialog(wxWindow* parent, Config& config)
    : Dialog(parent, tr("Event Editor Tab Order"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      controller_(*this),
      operations_(controller_) {
    build(LAYOUT, operations_, layout_variables());
    // Has to follow build, since the controller reaches the list and buttons through controls that
    // build creates.
    controller_.on_init(config);
}

// Replaces the names and keys and selects the first row; an empty order leaves nothing selected.
// SetSelection sends no list box event, so on_selection_changed does not run from here.
void EventEditorTabSelectionDialog::FillListbox(const std::vector<TabOrderEntry>& entries) {
    auto& list = get<wxListBox>("lst_tab_order");
    list.Clear();
    keys_.clear();
    for (const auto& [name, key] : entries) {
        // The row names are shown as they stand.
        list.Append(wx_text(name));
        keys_.push_back(key);
    }
    if (!keys_.empty()) {
        list.SetSelection(0);
    }
}

// Gives wxNOT_FOUND, which is -1, when no row is selected.
int EventEditorTabSelectionDialog::GetSelection() {
    return get<wxListBox>("lst_tab_order").GetSelection();
}

// The index must name a row: -1 becomes a huge number in the cast, and at() then throws
// std::out_of_range.
char EventEditorTabSelectionDialog::GetClientData(int index) {
    return keys_.at(static_cast<std::size_t>(index));
}

void EventEditorTabSelectionDialog::EnableBtnUp() {
    get<wxBitmapButton>("btn_up").Enable();
}

void EventEditorTabSelectionDialog::DisableBtnUp() {
    get<wxBitmapButton>("btn_up").Disable();
}

void EventEditorTabSelectionDialog::EnableBtnDown() {
    get<wxBitmapButton>("btn_down").Enable();
}

void EventEditorTabSelectionDialog::DisableBtnDown() {
    get<wxBitmapButton>("btn_down").Disable();
}

void EventEditorTabSelectionDialog::MoveSelectionUp(int index) {
    move_selection(index, index - 1);
}

void EventEditorTabSelectionDialog::MoveSelectionDown(int index) {
    move_selection(index, index + 1);
}

// The target index counts in the list after the removal, so it needs no correction in either
// direction. With keys 0123, moving index 1 to 2 leaves 023 and then gives 0213; moving index 2 to
// 1 leaves 013 and also gives 0213.
void EventEditorTabSelectionDialog::move_selection(int from, int to) {
    auto& list = get<wxListBox>("lst_tab_order");
    const int count = static_cast<int>(keys_.size());
    // Covers a missing selection, the first row moved up (to is -1) and the last moved down (to
    // equals count); the list then stays as it is.
    if (from < 0 || to < 0 || from >= count || to >= count) {
        return;
    }
    // Name and key are read before the row is deleted from both places.
    const wxString name = list.GetString(static_cast<unsigned>(from));
    const char key = keys_[static_cast<std::size_t>(from)];
    list.Delete(static_cast<unsigned>(from));
    keys_.erase(keys_.begin() + from);
    list.Insert(name, static_cast<unsigned>(to));
    keys_.insert(keys_.begin() + to, key);
    // The selection went with the deleted row; setting it again lets repeated clicks carry the
    // same row further.
    list.SetSelection(to);
}

// EndModal needs a running modal loop; without one only the return code is set.
void EventEditorTabSelectionDialog::Close() {
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
    }
}

void open_event_editor_tab_selection_dialog(wxWindow* parent, Config& config) {
    show_dialog([&] { return new EventEditorTabSelectionDialog(parent, config); });
}

}  // namespace chronark
