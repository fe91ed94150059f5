/*
 * Checks the lists of choices built for picking a category or a container, using items stored in
 * an in-memory database. Both lists share a layout: a blank entry, the real items, then optionally
 * for categories a second blank and an "Add new" entry. The tests compare the entries together
 * with the indexes that point into them, since these have to shift in step when items are added.
 */
#include "components/choiceentries.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "repositories/dbwrapper.h"

#include "support/stored_items.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chronark {
namespace {

using Kind = ChoiceEntry::Kind;

// Keeps the texts alone, so a comparison through it says nothing about the kind or id of an entry.
std::vector<std::string> texts(const ChoiceEntries& choice) {
    std::vector<std::string> result;
    for (const auto& entry : choice.entries) {
        result.push_back(entry.text);
    }
    return result;
}

class ChoiceEntriesTest : public ::testing::Test {
  protected:
    std::shared_ptr<Category> category(const std::string& name,
                                       const std::shared_ptr<Category>& parent = nullptr) {
        return testing::stored_category(db, name, parent);
    }
    std::shared_ptr<Container> container(const std::string& text) {
        return testing::stored_container(db, text);
    }

    // Has to be declared before the repository, which is constructed from it.
    MemoryDB db;
    DbWrapperCategoryRepository categories{db};
};

TEST_F(ChoiceEntriesTest, CategoryEntriesIndentChildrenAndEndWithAddNew) {
    // Stored in the order b, a2, A, c, so the expected A, b, c shows that siblings are sorted and
    // not listed as created, with a2 directly below its parent.
    const auto b = category("b");
    const auto a2 = category("a2", b);
    category("A");
    category("c");
    struct Case {
        const char* name;
        bool allow_add;
        std::optional<Id> select;
        std::vector<std::string> texts;
        int last_real;
        std::optional<int> add;
        int selected;
    };
    // Index 0 is the blank, so four categories end at index 4. The separator then takes 5 and "Add
    // new" takes 6. Selecting a2 gives 3, its place in the list, while no selection or an id that
    // is not listed falls back to the blank at 0.
    const std::vector<Case> cases = {
        {"tree without Add new",
         false,
         a2->get_id(),
         {"", "A", "b", "    a2", "c"},
         4,
         std::nullopt,
         3},
        {"tree with Add new",
         true,
         std::nullopt,
         {"", "A", "b", "    a2", "c", "", "Add new"},
         4,
         6,
         0},
        {"a category not listed",
         true,
         Id{999},
         {"", "A", "b", "    a2", "c", "", "Add new"},
         4,
         6,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto choice =
            category_choice_entries(categories.get_tree(nullptr), c.allow_add, c.select);
        EXPECT_EQ(texts(choice), c.texts);
        EXPECT_EQ(choice.last_real_index, c.last_real);
        EXPECT_EQ(choice.add_index, c.add);
        EXPECT_EQ(choice.selected, c.selected);
        // The indentation is part of the text, and the entry still carries the child's own id.
        EXPECT_EQ(choice.entries[3], (ChoiceEntry{Kind::item, "    a2", a2->get_id()}));
    }
}

TEST_F(ChoiceEntriesTest, NoCategoriesGiveTwoBlanksAndAddNew) {
    const auto choice = category_choice_entries(categories.get_tree(nullptr), true, std::nullopt);
    EXPECT_EQ(choice.entries, (std::vector<ChoiceEntry>{{}, {}, {Kind::add_new, "Add new", {}}}));
    // With no items the leading blank counts as the last real entry, so "Add new" sits at 0 + 2 =
    // 2.
    EXPECT_EQ(choice.last_real_index, 0);
    EXPECT_EQ(choice.add_index, 2);
}

TEST_F(ChoiceEntriesTest, ContainerEntriesListAnUnsavedContainerFirstAndSelectIt) {
    const auto first = container("First");
    const auto second = container("Second");
    // Created but not stored, so get_containers() does not return it; it can reach the list
    // through the select argument alone.
    const auto unsaved = db.new_container({.text = "New"});
    struct Case {
        const char* name;
        bool with_containers;
        std::shared_ptr<Container> select;
        std::vector<ChoiceEntry> entries;
        int last_real;
        int selected;
    };
    const ChoiceEntry blank{};
    const ChoiceEntry add{Kind::add_new, "Add new", {}};
    // An unsaved container has no id yet, so its kind is what tells it from a stored one.
    const ChoiceEntry fresh{Kind::unsaved, "New", std::nullopt};
    const ChoiceEntry one{Kind::item, "First", first->get_id()};
    const ChoiceEntry two{Kind::item, "Second", second->get_id()};
    const std::vector<Case> cases = {
        {"no containers", false, nullptr, {blank, blank, add}, 0, 0},
        {"only an unsaved container", false, unsaved, {blank, fresh, blank, add}, 1, 1},
        {"an unsaved container first", true, unsaved, {blank, fresh, one, two, blank, add}, 3, 1},
        {"a stored container", true, db.get_containers()[1], {blank, one, two, blank, add}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty vector is spelled out in full because both branches of the conditional need a
        // common type.
        const auto choice = container_choice_entries(
            c.with_containers ? db.get_containers() : std::vector<std::shared_ptr<Container>>{},
            c.select);
        EXPECT_EQ(choice.entries, c.entries);
        EXPECT_EQ(choice.last_real_index, c.last_real);
        // The separator comes between the last real entry and "Add new": with last_real 3 the list
        // has six entries and "Add new" is at 5.
        EXPECT_EQ(choice.add_index, c.last_real + 2);
        EXPECT_EQ(choice.selected, c.selected);
    }
}

}  // namespace
}  // namespace chronark
