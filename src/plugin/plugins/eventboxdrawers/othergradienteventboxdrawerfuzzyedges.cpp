/*
 * Offers the variant with fuzzy edges under a menu id of its own, so that both variants can be
 * told apart in the menu.
 */
#include "plugin/plugins/eventboxdrawers/othergradienteventboxdrawerfuzzyedges.h"

#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "config/menuids.h"
#include "general/translation.h"

namespace chronark::plugins {

std::string OtherGradientEventBoxDrawerFuzzyEdges::display_name() const {
    return tr("Other Gradient Event box drawer with fuzzy edges");
}

int OtherGradientEventBoxDrawerFuzzyEdges::wxid() const {
    return ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL_ALT;
}

std::unique_ptr<chronark::DefaultEventBoxDrawer> OtherGradientEventBoxDrawerFuzzyEdges::run()
    const {
    // There is no separate painter class for this variant; true is what selects it.
    return std::make_unique<chronark::OtherGradientEventBoxDrawer>(true);
}

}  // namespace chronark::plugins
