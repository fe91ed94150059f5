#pragma once

#include <memory>
#include <vector>

namespace chronark {

class Category;
class CategoryTreeStandIn;
class MainFrame;

// A short way from the main window to the category tree of its document panel's sidebar,
// for the category finder: the categories become visible or hidden in one change.
class SidebarProxy {
  public:
    explicit SidebarProxy(MainFrame& main_frame);

    void check_categories(const std::vector<std::shared_ptr<Category>>& categories);
    void uncheck_categories(const std::vector<std::shared_ptr<Category>>& categories);

  private:
    CategoryTreeStandIn& category_tree_;
};

}  // namespace chronark
