/*
 * Passes reads and saves on to the document and builds the sorted category tree from its flat
 * list. Each call of the recursion picks one level, sorts it, and calls itself with each category
 * as the next parent.
 */
#include "repositories/dbwrapper.h"

#include "canvas/data/category.h"
#include "canvas/data/memorydb/db.h"

namespace chronark {

namespace {

// Two nulls count as the same, which is how a null parent selects the top level.
bool same(const Category* a, const Category* b) {
    return a == b || (a != nullptr && b != nullptr && *a == *b);
}

}  // namespace

std::vector<std::shared_ptr<Category>> DbWrapperCategoryRepository::get_all() {
    return db_.get_categories();
}

CategoryTree DbWrapperCategoryRepository::get_tree(const Category* leave_out) {
    return category_tree(get_all(), nullptr, leave_out);
}

void DbWrapperCategoryRepository::save(const std::shared_ptr<Category>& category) {
    db_.save_category(category);
}

void DbWrapperEventRepository::save(const std::shared_ptr<Event>& event) {
    db_.save_event(event);
}

CategoryTree category_tree(const std::vector<std::shared_ptr<Category>>& categories,
                           const Category* parent, const Category* leave_out) {
    std::vector<std::shared_ptr<Category>> level;
    for (const auto& category : categories) {
        // A category left out here is never used as a parent below, so its descendants vanish with
        // it.
        if (same(category->parent_link(), parent) &&
            !(leave_out != nullptr && *category == *leave_out)) {
            level.push_back(category);
        }
    }
    CategoryTree tree;
    for (auto& category : sort_categories(std::move(level))) {
        // The children are built first, because the next line moves the category away.
        CategoryTree children = category_tree(categories, category.get(), leave_out);
        tree.push_back({std::move(category), std::move(children)});
    }
    return tree;
}

}  // namespace chronark
