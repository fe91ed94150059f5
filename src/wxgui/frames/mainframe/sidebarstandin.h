#pragma once

#include <wx/panel.h>

#include <memory>
#include <vector>

namespace chronark {

class Category;
class ViewProperties;

// Stand-in for the category tree until the sidebar is built: it shows and hides the given
// categories in the canvas's view state, in one change.
class CategoryTreeStandIn {
  public:
    explicit CategoryTreeStandIn(ViewProperties& view_properties)
        : view_properties_(view_properties) {}

    void check_categories(const std::vector<std::shared_ptr<Category>>& categories);
    void uncheck_categories(const std::vector<std::shared_ptr<Category>>& categories);

  private:
    ViewProperties& view_properties_;
};

// Stand-in for the sidebar until it is built: an empty pane of the document panel's
// splitter with the category tree stand-in.
class SidebarStandIn : public wxPanel {
  public:
    SidebarStandIn(wxWindow* parent, ViewProperties& view_properties);

    CategoryTreeStandIn& category_tree() { return category_tree_; }

  private:
    CategoryTreeStandIn category_tree_;
};

}  // namespace chronark
