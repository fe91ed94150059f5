#pragma once

#include "repositories/interface.h"

#include <memory>
#include <vector>

namespace chronark {

class MemoryDB;

// The repositories over a document. They hold the document (which must outlive them) and
// nothing else: every answer is read from it at the time of the call.
class DbWrapperCategoryRepository : public CategoryRepository {
  public:
    explicit DbWrapperCategoryRepository(MemoryDB& db) : db_(db) {}

    std::vector<std::shared_ptr<Category>> get_all() override;
    CategoryTree get_tree(const Category* leave_out) override;
    // The document's save_category.
    void save(const std::shared_ptr<Category>& category) override;

  private:
    MemoryDB& db_;
};

class DbWrapperEventRepository : public EventRepository {
  public:
    explicit DbWrapperEventRepository(MemoryDB& db) : db_(db) {}

    // The document's save_event, containers included.
    void save(const std::shared_ptr<Event>& event) override;

  private:
    MemoryDB& db_;
};

// The tree whose top level is the parent's children (the top-level categories for
// nullptr), each level sorted by lower-cased name; the category to leave out is dropped
// with its whole subtree.
CategoryTree category_tree(const std::vector<std::shared_ptr<Category>>& categories,
                           const Category* parent = nullptr, const Category* leave_out = nullptr);

}  // namespace chronark
