/*
 * Offers one choice of event box painter: the menu id and the translated name identify it, and a
 * run hands the caller a newly allocated painter to own.
 */
#include "plugin/plugins/eventboxdrawers/gradienteventboxdrawer.h"

#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "config/menuids.h"
#include "general/translation.h"

namespace chronark::plugins {

std::string GradientEventBoxDrawer::display_name() const {
    return tr("Gradient Event box drawer");
}

int GradientEventBoxDrawer::wxid() const {
    return ID_EVENTBOX_DRAWER_GRADIENT_VERTICAL;
}

std::unique_ptr<chronark::DefaultEventBoxDrawer> GradientEventBoxDrawer::run() const {
    // The qualified name is needed: unqualified, it would mean this plugin class.
    return std::make_unique<chronark::GradientEventBoxDrawer>();
}

}  // namespace chronark::plugins
