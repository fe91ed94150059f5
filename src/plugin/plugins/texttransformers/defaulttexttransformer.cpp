/*
 * Makes the pass-through transformer available as a plugin.
 */
#include "plugin/plugins/texttransformers/defaulttexttransformer.h"

#include "general/translation.h"

namespace chronark::plugins {

std::string DefaultTextTransformer::display_name() const {
    return tr("Default Text transformer");
}

std::unique_ptr<chronark::DefaultTextTransformer> DefaultTextTransformer::run() const {
    // Qualified, because the bare name means the plugin class here, not the transformer.
    return std::make_unique<chronark::DefaultTextTransformer>();
}

}  // namespace chronark::plugins
