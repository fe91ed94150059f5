#pragma once

#include <memory>
#include <vector>

namespace chronark {

class Category;
class Event;

// One category with its children, each again such a node; the children are sorted.
struct CategoryTreeNode {
    std::shared_ptr<Category> category;
    std::vector<CategoryTreeNode> children;
};
using CategoryTree = std::vector<CategoryTreeNode>;

// The categories of a document as the category choice control needs them.
class CategoryRepository {
  public:
    virtual ~CategoryRepository() = default;
    virtual std::vector<std::shared_ptr<Category>> get_all() = 0;
    // The tree without the category to leave out and its whole subtree.
    virtual CategoryTree get_tree(const Category* leave_out) = 0;
    virtual void save(const std::shared_ptr<Category>& category) = 0;
};

// Saving events, for the event editor and the set-container dialog.
class EventRepository {
  public:
    virtual ~EventRepository() = default;
    virtual void save(const std::shared_ptr<Event>& event) = 0;
};

}  // namespace chronark
