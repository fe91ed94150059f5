/*
 * Forwards lists of categories to the category tree, which is reached once through main panel,
 * document panel and sidebar; these must exist before the proxy is made, and the tree must outlive
 * its use.
 */
#include "wxgui/frames/mainframe/proxies/sidebar.h"

#include "wxgui/frames/mainframe/chronarkpanel.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/frames/mainframe/mainpanel.h"
#include "wxgui/frames/mainframe/sidebarstandin.h"

namespace chronark {

SidebarProxy::SidebarProxy(MainFrame& main_frame)
    : category_tree_(main_frame.main_panel().chronark_panel()->sidebar()->category_tree()) {}

void SidebarProxy::check_categories(const std::vector<std::shared_ptr<Category>>& categories) {
    category_tree_.check_categories(categories);
}

void SidebarProxy::uncheck_categories(const std::vector<std::shared_ptr<Category>>& categories) {
    category_tree_.uncheck_categories(categories);
}

}  // namespace chronark
