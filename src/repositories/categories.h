#pragma once

#include "general/observer.h"

#include <memory>
#include <vector>

namespace chronark {

class Category;
class MemoryDB;
class ViewProperties;

// The category tree as the sidebar shows it: the document's categories joined with the
// visibility kept in the canvas's view state. It notifies its listeners (without a state
// change) once for every notification of the document or of the view state. Nothing is
// cached. The document and the view state must outlive it; its subscriptions to them end
// with it.
class CategoriesFacade : public Observable {
  public:
    CategoriesFacade(MemoryDB& db, ViewProperties& view_properties);

    std::vector<std::shared_ptr<Category>> get_all();
    // The categories whose parent equals the given one; the top level for nullptr.
    std::vector<std::shared_ptr<Category>> get_immediate_children(const Category* category);
    // All descendants, each child followed at once by its own descendants.
    std::vector<std::shared_ptr<Category>> get_all_children(const Category* category);
    // The ancestors, nearest first.
    std::vector<std::shared_ptr<Category>> get_parents(const Category& category);
    // The ancestors of every visible category, in document order, lists concatenated.
    std::vector<std::shared_ptr<Category>> get_parents_for_checked_childs();
    bool is_visible(const Category& category) const;
    bool is_event_with_category_visible(const Category* category) const;

  private:
    std::vector<std::shared_ptr<Category>> children_of(
        const std::vector<std::shared_ptr<Category>>& all, const Category* category);
    void add_descendants(const std::vector<std::shared_ptr<Category>>& all,
                         const Category* category, std::vector<std::shared_ptr<Category>>& out);

    MemoryDB& db_;
    ViewProperties& view_properties_;
    Subscription db_subscription_;
    Subscription view_subscription_;
};

}  // namespace chronark
