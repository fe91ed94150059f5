/*
 * Holds the plugin table and answers lookups in it by service key and display name. The table is
 * built on the first lookup, and the plugins stay owned by it, so callers get plain pointers and
 * references.
 */
#include "plugin/factory.h"

#include "plugin/plugins/eventboxdrawers/defaulteventboxdrawer.h"
#include "plugin/plugins/eventboxdrawers/gradienteventboxdrawer.h"
#include "plugin/plugins/eventboxdrawers/othergradienteventboxdrawer.h"
#include "plugin/plugins/eventboxdrawers/othergradienteventboxdrawerfuzzyedges.h"
#include "plugin/plugins/texttransformers/defaulttexttransformer.h"
#include "plugin/plugins/texttransformers/plaintexttohtml.h"

#include <exception>

namespace chronark {
namespace {

// The fold makes one object per type from left to right, so the order of the template arguments is
// the order of the list.
template <class... Plugin>
PluginList plugins_of() {
    PluginList list;
    (list.push_back(std::make_unique<Plugin>()), ...);
    return list;
}

// Filled by emplace because lists of unique_ptr cannot be copied out of an initializer list.
std::map<std::string, PluginList, std::less<>> build_table() {
    std::map<std::string, PluginList, std::less<>> table;
    table.emplace(EVENTBOX_DRAWER,
                  plugins_of<plugins::DefaultEventBoxDrawer, plugins::GradientEventBoxDrawer,
                             plugins::OtherGradientEventBoxDrawer,
                             plugins::OtherGradientEventBoxDrawerFuzzyEdges>());
    table.emplace(TEXT_TRANSFORMER,
                  plugins_of<plugins::DefaultTextTransformer, plugins::PlainTextToHtml>());
    return table;
}

}  // namespace

const std::map<std::string, PluginList, std::less<>>& PLUGINS() {
    static const auto table = build_table();
    return table;
}

const PluginList& PluginFactory::get_plugins(std::string_view service) const {
    // Static, because the answer is a reference that must outlive the call.
    static const PluginList none;
    const auto found = PLUGINS().find(service);
    return found == PLUGINS().end() ? none : found->second;
}

const PluginBase* PluginFactory::get_plugin(std::string_view service, std::string_view name) const {
    for (const auto& plugin : get_plugins(service)) {
        // The try stands inside the loop, so a failing name skips only that plugin and the search
        // goes on.
        try {
            if (plugin->display_name() == name) {
                return plugin.get();
            }
        } catch (const std::exception&) {
            // A name that cannot be produced matches nothing.
        }
    }
    return nullptr;
}

const PluginFactory& factory() {
    static const PluginFactory instance;
    return instance;
}

}  // namespace chronark
