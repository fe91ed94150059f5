/*
 * Ties the entries of a choice to the strings the toolkit shows, by hanging a copy of each entry
 * on its string as client data. Reading an index back therefore needs no second list.
 */
#include "wxgui/components/choiceentrydata.h"

#include <wx/clntdata.h>

#include <utility>

namespace chronark {
namespace {

class EntryData : public wxClientData {
  public:
    explicit EntryData(ChoiceEntry shown) : entry(std::move(shown)) {}
    const ChoiceEntry entry;
};

}  // namespace

void show_choice_entries(wxChoice& choice, const ChoiceEntries& entries) {
    choice.Clear();
    for (const auto& entry : entries.entries) {
        // The choice owns the client data and deletes it on Clear, which also ends the pointers
        // choice_entry_at gave out.
        choice.Append(wxString::FromUTF8(entry.text), new EntryData(entry));
    }
    choice.SetSelection(entries.selected);
}

const ChoiceEntry* choice_entry_at(const wxChoice& choice, int index) {
    // The sign is tested before the cast, so wxNOT_FOUND (-1) is refused too.
    if (index < 0 || static_cast<unsigned>(index) >= choice.GetCount()) {
        return nullptr;
    }
    const auto* data = dynamic_cast<const EntryData*>(choice.GetClientObject(index));
    return data == nullptr ? nullptr : &data->entry;
}

ChoicePick take_pick(wxChoice& choice, const ChoiceEntries& entries, int& current, int chosen) {
    const ChoicePick pick = pick_entry(entries, current, chosen);
    current = pick.selection;
    if (choice.GetSelection() != current) {
        choice.SetSelection(current);
    }
    return pick;
}

}  // namespace chronark
