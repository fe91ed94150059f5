/*
 * Answers questions about the category tree by reading the document's flat list at each call and
 * comparing parent links, and passes questions of visibility to the view state. Walks down the
 * tree scan the whole list once for each category they reach; walks up follow the parent pointers.
 */
#include "repositories/categories.h"

#include "canvas/data/category.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"

namespace chronark {

CategoriesFacade::CategoriesFacade(MemoryDB& db, ViewProperties& view_properties)
    : db_(db), view_properties_(view_properties) {
    // The callbacks capture this object's address, so the subscriptions are kept as members and
    // cannot outlast it.
    db_subscription_ = db_.listen_for_any([this] { notify(); });
    view_subscription_ = view_properties_.listen_for_any([this] { notify(); });
}

std::vector<std::shared_ptr<Category>> CategoriesFacade::get_all() {
    return db_.get_categories();
}

std::vector<std::shared_ptr<Category>> CategoriesFacade::children_of(
    const std::vector<std::shared_ptr<Category>>& all, const Category* category) {
    std::vector<std::shared_ptr<Category>> children;
    for (const auto& candidate : all) {
        const Category* parent = candidate->parent_link();
        // Parents are compared by value, not by address. The null test comes first so that a
        // top-level category's missing parent is never dereferenced.
        const bool match =
            category == nullptr ? parent == nullptr : parent != nullptr && *parent == *category;
        if (match) {
            children.push_back(candidate);
        }
    }
    return children;
}

std::vector<std::shared_ptr<Category>> CategoriesFacade::get_immediate_children(
    const Category* category) {
    return children_of(get_all(), category);
}

// If A has the children B and C, and B has the child D, the walk from A appends B, D, C. It ends
// only if the parent links form no cycle.
void CategoriesFacade::add_descendants(const std::vector<std::shared_ptr<Category>>& all,
                                       const Category* category,
                                       std::vector<std::shared_ptr<Category>>& out) {
    for (const auto& child : children_of(all, category)) {
        out.push_back(child);
        add_descendants(all, child.get(), out);
    }
}

std::vector<std::shared_ptr<Category>> CategoriesFacade::get_all_children(
    const Category* category) {
    std::vector<std::shared_ptr<Category>> result;
    // The list is fetched once, so the whole recursion works on the same categories.
    add_descendants(get_all(), category, result);
    return result;
}

std::vector<std::shared_ptr<Category>> CategoriesFacade::get_parents(const Category& category) {
    std::vector<std::shared_ptr<Category>> parents;
    for (auto parent = category.get_parent(); parent; parent = parent->get_parent()) {
        parents.push_back(parent);
    }
    return parents;
}

std::vector<std::shared_ptr<Category>> CategoriesFacade::get_parents_for_checked_childs() {
    std::vector<std::shared_ptr<Category>> result;
    for (const auto& category : get_all()) {
        if (is_visible(*category)) {
            const auto parents = get_parents(*category);
            // Duplicates stay: a parent of two visible categories is listed twice.
            result.insert(result.end(), parents.begin(), parents.end());
        }
    }
    return result;
}

bool CategoriesFacade::is_visible(const Category& category) const {
    return view_properties_.is_category_visible(category);
}

bool CategoriesFacade::is_event_with_category_visible(const Category* category) const {
    return view_properties_.is_event_with_category_visible(category);
}

}  // namespace chronark
