/*
 * Checks category queries over an in-memory document, as flat lists of names and as a nested tree.
 * The fixture joins one MemoryDB and one ViewProperties under a CategoriesFacade: tests save
 * categories through the database, hide them through the view and read the outcome back through
 * the facade. The last test puts a DbWrapperCategoryRepository over the same database instead.
 */
#include "repositories/categories.h"

#include "canvas/data/category.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "repositories/dbwrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace chronark {
namespace {

std::vector<std::string> names(const std::vector<std::shared_ptr<Category>>& categories) {
    std::vector<std::string> result;
    for (const auto& category : categories) {
        result.push_back(category->get_name());
    }
    return result;
}

// Names with their children in brackets: "A[B[D],C]".
std::string text_of(const CategoryTree& tree) {
    std::string result;
    for (const auto& node : tree) {
        result += (result.empty() ? "" : ",") + node.category->get_name();
        if (!node.children.empty()) {
            result += "[" + text_of(node.children) + "]";
        }
    }
    return result;
}

class CategoriesFacadeTest : public ::testing::Test {
  protected:
    // Reads the category back by its id after saving, so that a later add gets a parent taken from
    // the database and not the object that was edited here.
    std::shared_ptr<Category> add(const std::string& name,
                                  const std::shared_ptr<Category>& parent = nullptr) {
        auto category = db.new_category();
        category->set_name(name).set_parent(parent);
        db.save_category(category);
        return db.get_category_by_id(*category->get_id());
    }
    std::shared_ptr<Category> find(const std::string& name) {
        for (const auto& category : facade.get_all()) {
            if (category->get_name() == name) {
                return category;
            }
        }
        return nullptr;
    }

    MemoryDB db;
    ViewProperties view;
    // Members are built in declaration order, so the database and the view must stay above the
    // facade that takes them.
    CategoriesFacade facade{db, view};
};

TEST_F(CategoriesFacadeTest, WalksTheTreeInDocumentOrder) {
    const auto a = add("A");
    const auto b = add("B", a);
    add("C", a);
    add("D", b);
    add("E");

    EXPECT_EQ(names(facade.get_immediate_children(nullptr)), (std::vector<std::string>{"A", "E"}));
    EXPECT_EQ(names(facade.get_immediate_children(find("A").get())),
              (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(names(facade.get_all_children(find("A").get())),
              (std::vector<std::string>{"B", "D", "C"}));
    EXPECT_EQ(names(facade.get_parents(*find("D"))), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(facade.get_parents(*find("A")).empty());

    view.set_category_visible(*find("A"), false);
    view.set_category_visible(*find("D"), false);
    view.set_category_visible(*find("E"), false);
    // B and C are the categories below A that are still checked, and each contributes its parent,
    // so A comes twice. D is hidden and adds nothing.
    EXPECT_EQ(names(facade.get_parents_for_checked_childs()), (std::vector<std::string>{"A", "A"}));
    // C itself isn't hidden; its hidden parent A decides.
    EXPECT_FALSE(facade.is_event_with_category_visible(find("C").get()));
    EXPECT_TRUE(facade.is_event_with_category_visible(nullptr));
}

TEST_F(CategoriesFacadeTest, NotifiesOncePerNotificationOfTheDocumentOrTheView) {
    int notified = 0;
    auto listener = facade.listen_for_any([&] { ++notified; });
    const auto a = add("A");
    EXPECT_EQ(notified, 1);
    view.change_view_cats_individually(true);
    EXPECT_EQ(notified, 2);
    db.undo();
    EXPECT_EQ(notified, 3);
}

TEST_F(CategoriesFacadeTest, TheTreeIsSortedByUnicodeLowerCaseAndLeavesOutAWholeSubtree) {
    add("b");
    const auto upper_a = add("Ä");
    add("c", upper_a);
    const auto big_b = add("B");
    add("D", big_b);
    add("a");

    DbWrapperCategoryRepository repository(db);
    // The names b and B are equal in lower case and keep the order they were saved in, while ä,
    // with its higher code point, comes after both.
    EXPECT_EQ(text_of(repository.get_tree(nullptr)), "a,b,B[D],Ä[c]");
    EXPECT_EQ(text_of(repository.get_tree(find("B").get())), "a,b,Ä[c]");
    EXPECT_EQ(names(repository.get_all()),
              (std::vector<std::string>{"b", "Ä", "c", "B", "D", "a"}));
}

}  // namespace
}  // namespace chronark
