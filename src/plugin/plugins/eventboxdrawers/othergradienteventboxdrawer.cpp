/*
 * Offers the event box painter listed under the horizontal gradient's menu id. A run gives the
 * caller a new painter to own.
 */
#include "plugin/plugins/eventboxdrawers/othergradienteventboxdrawer.h"

#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "config/menuids.h"
#include "general/translation.h"

namespace chronark::plugins {

std::string OtherGradientEventBoxDrawer::display_name() const {
    return tr("Other Gradient Event box drawer");
}

int OtherGradientEventBoxDrawer::wxid() const {
    return ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL;
}

std::unique_ptr<chronark::DefaultEventBoxDrawer> OtherGradientEventBoxDrawer::run() const {
    // The plugin for fuzzy edges makes this same painter class with true, so the flag alone tells
    // the two apart.
    return std::make_unique<chronark::OtherGradientEventBoxDrawer>(false);
}

}  // namespace chronark::plugins
