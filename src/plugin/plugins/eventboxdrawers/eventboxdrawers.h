#pragma once

#include "plugin/pluginbase.h"

#include <memory>
#include <string>
#include <string_view>

namespace chronark {

class DefaultEventBoxDrawer;

// The service of the painters of event boxes, chosen in the View menu.
inline constexpr std::string_view EVENTBOX_DRAWER = "eventboxdrawer";

// A plugin of that service; every `run` makes a new painter.
class EventBoxDrawerPlugin : public PluginBase {
  public:
    std::string service() const override { return std::string(EVENTBOX_DRAWER); }
    // The fixed id of the plugin's View menu entry.
    virtual int wxid() const = 0;
    virtual std::unique_ptr<DefaultEventBoxDrawer> run() const = 0;
};

// A new painter of the drawer plugin with the display name (the setting
// selected_event_box_drawer), or of the default plugin when no plugin has that name.
std::unique_ptr<DefaultEventBoxDrawer> event_box_drawer_named(std::string_view name);

}  // namespace chronark
