#pragma once

#include <string>

namespace chronark {

// A plugin: one exchangeable piece of a service (event-box drawers, exporters, text
// transformers). Each service adds its own `run`; the registry holds one object of each
// plugin class for the whole run, and a plugin keeps nothing that a later `run` uses.
class PluginBase {
  public:
    virtual ~PluginBase() = default;

    bool isplugin() const { return true; }
    // The name in the user's language, translated now: the label of the plugin's menu
    // entry and the key of the lookup by name.
    virtual std::string display_name() const = 0;
    virtual std::string service() const = 0;
};

}  // namespace chronark
