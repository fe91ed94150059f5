/*
 * Presents the plain event box drawer as a plugin, with its translated name, menu id and painter.
 */
#include "plugin/plugins/eventboxdrawers/defaulteventboxdrawer.h"

#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "config/menuids.h"
#include "general/translation.h"

namespace chronark::plugins {

std::string DefaultEventBoxDrawer::display_name() const {
    return tr("Default Event box drawer");
}

int DefaultEventBoxDrawer::wxid() const {
    return ID_EVENTBOX_DRAWER_PLAIN;
}

// The painter needs its namespace written out, as the bare name means this plugin class here.
std::unique_ptr<chronark::DefaultEventBoxDrawer> DefaultEventBoxDrawer::run() const {
    return std::make_unique<chronark::DefaultEventBoxDrawer>();
}

}  // namespace chronark::plugins
