/*
 * Keeps a drop-down of categories in step with a list of entries built from the document's
 * category tree. Populate builds the entries, shows them and notes the selected index; a pick by
 * the user then goes through take_pick, which settles the index and tells whether the editor is to
 * open. The editor is one function shared by all the choices, so it has to be installed before
 * adding does anything.
 */
#include "wxgui/components/categorychoice.h"

#include "canvas/data/category.h"
#include "canvas/data/memorydb/db.h"
#include "wxgui/components/choiceentrydata.h"
#include "wxgui/utils/failures.h"

#include <utility>

namespace chronark {
namespace {

CategoryChoice::Editor& installed_editor() {
    static CategoryChoice::Editor editor;
    return editor;
}

}  // namespace

CategoryChoice::Editor CategoryChoice::set_editor(Editor editor) {
    return std::exchange(installed_editor(), std::move(editor));
}

CategoryChoice::CategoryChoice(wxWindow* parent, MemoryDB& chronark, bool allow_add,
                               const wxString& name)
    : wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
               wxDefaultValidator, name),
      db_(chronark),
      repository_(chronark),
      allow_add_(allow_add) {
    Bind(wxEVT_CHOICE, &CategoryChoice::on_choice, this);
}

void CategoryChoice::Populate(std::shared_ptr<Category> exclude,
                              const std::shared_ptr<Category>& select) {
    // Kept beyond this call because add_category fills the list again with the same exclusion.
    exclude_ = std::move(exclude);
    entries_ = category_choice_entries(repository_.get_tree(exclude_.get()), allow_add_,
                                       select ? select->get_id() : std::nullopt);
    show_choice_entries(*this, entries_);
    current_ = entries_.selected;
}

std::shared_ptr<Category> CategoryChoice::GetSelectedCategory() {
    const ChoiceEntry* entry = choice_entry_at(*this, GetSelection());
    if (entry == nullptr || entry->kind != ChoiceEntry::Kind::item || !entry->id) {
        return nullptr;
    }
    return db_.get_category_by_id(*entry->id);
}

void CategoryChoice::SetSelectedCategory(const std::shared_ptr<Category>& category) {
    // An empty list has no entry to select, so a call before the first Populate changes nothing,
    // and current_ keeps its value.
    if (GetCount() == 0) {
        return;
    }
    current_ = entry_index(entries_, category ? category->get_id() : std::nullopt);
    SetSelection(current_);
}

void CategoryChoice::on_choice(wxCommandEvent& event) {
    // Others bound to the choice event (a dialog that recalculates) see it afterwards.
    event.Skip();
    run_guarded([&] {
        // current_ still holds the index from before the pick, while the event carries the new
        // one; take_pick needs both.
        const ChoicePick pick = take_pick(*this, entries_, current_, event.GetSelection());
        if (pick.open_editor) {
            add_category();
        }
    });
}

void CategoryChoice::add_category() {
    const Editor& editor = installed_editor();
    if (!editor) {
        return;
    }
    if (auto added = editor(*this, db_)) {
        // A null answer skips this and leaves the list and its selection as they are.
        Populate(exclude_, added);
    }
}

}  // namespace chronark
