#pragma once

#include "plugin/pluginbase.h"
#include "plugin/plugins/eventboxdrawers/eventboxdrawers.h"
#include "plugin/plugins/exporters/exporters.h"
#include "plugin/plugins/texttransformers/texttransformers.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace chronark {

using PluginList = std::vector<std::unique_ptr<PluginBase>>;

// The fixed table of the program's plugins, by service key, each list in the order its
// menu shows them. Built on first use and never changed: nothing is discovered or loaded.
const std::map<std::string, PluginList, std::less<>>& PLUGINS();

// The lookups of the registry. It holds no state; every caller asks the one `factory()`.
class PluginFactory {
  public:
    // The service's plugins in table order; an empty list for a key that is not registered.
    const PluginList& get_plugins(std::string_view service) const;
    // The first plugin of the service whose display name (in the current language) is
    // exactly the name; nothing when none is, or when a name cannot be produced.
    const PluginBase* get_plugin(std::string_view service, std::string_view name) const;

    // The found plugin as the service's plugin class.
    template <class Plugin>
    const Plugin* get_plugin_as(std::string_view service, std::string_view name) const {
        return dynamic_cast<const Plugin*>(get_plugin(service, name));
    }
};

const PluginFactory& factory();

}  // namespace chronark
