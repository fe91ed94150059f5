/*
 * Builds the entry lists of the category and container choices and interprets picks from them.
 * Both builders share one layout: a blank entry at index 0, the real entries up to
 * `last_real_index`, then optionally a separator and "Add new". `pick_entry` and `entry_index`
 * depend on that layout, so the bounds must be recorded in the same order as the entries are
 * added.
 */
#include "components/choiceentries.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "general/translation.h"

#include <algorithm>

namespace chronark {
namespace {

// Goes depth first, so a parent comes right before its children. The depth survives just as
// leading blanks in the text.
void append_tree(const CategoryTree& tree, const std::string& indent,
                 std::vector<ChoiceEntry>& entries) {
    for (const auto& node : tree) {
        entries.push_back(
            {ChoiceEntry::Kind::item, indent + node.category->get_name(), node.category->get_id()});
        append_tree(node.children, indent + "    ", entries);
    }
}

int last_index(const std::vector<ChoiceEntry>& entries) {
    return static_cast<int>(entries.size()) - 1;
}

// Must run after `last_real_index` is set, or the separator and "Add new" would count as real
// entries.
void append_add_new(ChoiceEntries& choice) {
    choice.entries.push_back({});
    choice.entries.push_back({ChoiceEntry::Kind::add_new, tr("Add new"), std::nullopt});
    choice.add_index = last_index(choice.entries);
}

}  // namespace

int entry_index(const ChoiceEntries& choice, std::optional<Id> id) {
    if (!id) {
        return 0;
    }
    for (std::size_t i = 0; i < choice.entries.size(); ++i) {
        // The kind is tested too, since an unsaved container may carry an id without being a
        // stored item.
        if (choice.entries[i].kind == ChoiceEntry::Kind::item && choice.entries[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// With a blank, three items, a separator and "Add new", `last_real_index` is 3 and `add_index` 5.
// Picking 2 selects it, picking 4 keeps the current entry, and picking 5 keeps it and opens the
// editor. A negative index changes nothing, and without an `add_index` the comparison is false.
ChoicePick pick_entry(const ChoiceEntries& choice, int current, int chosen) {
    if (chosen < 0 || chosen > choice.last_real_index) {
        return {current, false, choice.add_index == chosen};
    }
    return {chosen, true, false};
}

ChoiceEntries category_choice_entries(const CategoryTree& tree, bool allow_add,
                                      std::optional<Id> select) {
    ChoiceEntries choice;
    choice.entries.push_back({});
    append_tree(tree, "", choice.entries);
    choice.last_real_index = last_index(choice.entries);
    if (allow_add) {
        append_add_new(choice);
    }
    choice.selected = entry_index(choice, select);
    return choice;
}

ChoiceEntries container_choice_entries(const std::vector<std::shared_ptr<Container>>& containers,
                                       const std::shared_ptr<Container>& select) {
    ChoiceEntries choice;
    choice.entries.push_back({});
    const std::optional<Id> select_id = select ? select->get_id() : std::nullopt;
    const bool stored = std::any_of(containers.begin(), containers.end(), [&](const auto& c) {
        // Without the test of `select_id`, two missing ids would compare as equal and an unsaved
        // container would pass for a stored one.
        return select_id && c->get_id() == select_id;
    });
    if (select && !stored) {
        choice.entries.push_back({ChoiceEntry::Kind::unsaved, select->get_text(), select_id});
        // The unsaved container is placed right after the blank entry, hence index 1.
        choice.selected = 1;
    }
    for (const auto& container : containers) {
        choice.entries.push_back(
            {ChoiceEntry::Kind::item, container->get_text(), container->get_id()});
    }
    choice.last_real_index = last_index(choice.entries);
    append_add_new(choice);
    if (stored) {
        choice.selected = entry_index(choice, select_id);
    }
    return choice;
}

}  // namespace chronark
