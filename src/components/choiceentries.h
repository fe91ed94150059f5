#pragma once

#include "canvas/data/immutable.h"
#include "repositories/interface.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chronark {

class Container;

// One entry of a category or container choice. The entry names its item by id, never by
// the item object, which every read of the document makes afresh.
struct ChoiceEntry {
    enum class Kind {
        blank,    // no item
        item,     // the stored item with the id
        unsaved,  // the container handed back by the container editor, not stored yet
        add_new,  // opens the editor
    };
    Kind kind = Kind::blank;
    std::string text;
    std::optional<Id> id;

    friend bool operator==(const ChoiceEntry&, const ChoiceEntry&) = default;
};

struct ChoiceEntries {
    std::vector<ChoiceEntry> entries;
    // The last entry that stands for an item or for no item; entries after it are only
    // for show or open the editor.
    int last_real_index = 0;
    std::optional<int> add_index;
    int selected = 0;
};

// A blank entry, the tree with each level indented by four more blanks than its parent,
// and, when adding is allowed, a blank entry and "Add new". Selects the entry of the
// category with the given id, else the first blank one.
ChoiceEntries category_choice_entries(const CategoryTree& tree, bool allow_add,
                                      std::optional<Id> select);

// A blank entry, the container to select when the document does not hold it yet, the
// document's containers in store order, a blank entry and "Add new". Selects the container
// to select, else the first blank entry.
ChoiceEntries container_choice_entries(const std::vector<std::shared_ptr<Container>>& containers,
                                       const std::shared_ptr<Container>& select);

// The first entry of the stored item with the id; the first blank entry when there is none
// or no id is given.
int entry_index(const ChoiceEntries& choice, std::optional<Id> id);

// What a user's pick of an entry leads to.
struct ChoicePick {
    // The entry that counts as selected afterwards: the one picked, or the one selected
    // before when the pick stands for no item of its own.
    int selection = 0;
    // The pick selected an item or the blank first entry.
    bool changed = false;
    // "Add new" was picked: open the editor.
    bool open_editor = false;
};
ChoicePick pick_entry(const ChoiceEntries& choice, int current, int chosen);

}  // namespace chronark
