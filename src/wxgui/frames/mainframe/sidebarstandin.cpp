/*
 * Turns checking and unchecking into one call on the view properties with true or false and keeps
 * no state of its own; the properties are held by reference and must outlive the calls.
 */
#include "wxgui/frames/mainframe/sidebarstandin.h"

#include "canvas/drawing/viewproperties.h"

namespace chronark {

void CategoryTreeStandIn::check_categories(
    const std::vector<std::shared_ptr<Category>>& categories) {
    view_properties_.set_categories_visible(categories, true);
}

void CategoryTreeStandIn::uncheck_categories(
    const std::vector<std::shared_ptr<Category>>& categories) {
    view_properties_.set_categories_visible(categories, false);
}

SidebarStandIn::SidebarStandIn(wxWindow* parent, ViewProperties& view_properties)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "sidebar"),
      category_tree_(view_properties) {}

}  // namespace chronark
