#pragma once

#include "components/choiceentries.h"

#include <wx/choice.h>

namespace chronark {

// Shows the entries in the choice, each carrying its entry (kind and id) as client data,
// and selects the entry the entries name as selected.
void show_choice_entries(wxChoice& choice, const ChoiceEntries& entries);
// The entry shown at the index; nullptr for an index the choice does not hold.
const ChoiceEntry* choice_entry_at(const wxChoice& choice, int index);
// Takes the user's pick of the chosen entry: the entry that counts as selected afterwards
// becomes the current one and is shown selected.
ChoicePick take_pick(wxChoice& choice, const ChoiceEntries& entries, int& current, int chosen);

}  // namespace chronark
