/*
 * Turns a drawer's display name into a new painter through the plugin registry.
 */
#include "plugin/plugins/eventboxdrawers/eventboxdrawers.h"

#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "plugin/factory.h"
#include "plugin/plugins/eventboxdrawers/defaulteventboxdrawer.h"

namespace chronark {

std::unique_ptr<DefaultEventBoxDrawer> event_box_drawer_named(std::string_view name) {
    if (const auto* plugin = factory().get_plugin_as<EventBoxDrawerPlugin>(EVENTBOX_DRAWER, name)) {
        return plugin->run();
    }
    // Made directly, so the fallback depends neither on the table nor on the current language.
    return plugins::DefaultEventBoxDrawer().run();
}

}  // namespace chronark
