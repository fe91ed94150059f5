/*
 * Makes a Markdown transformer available as a plugin.
 */
#include "plugin/plugins/texttransformers/plaintexttohtml.h"

#include "general/translation.h"
#include "text/transformers/plaintexttohtml.h"

namespace chronark::plugins {

std::string PlainTextToHtml::display_name() const {
    return tr("Plain text to HTML transformer");
}

std::unique_ptr<chronark::DefaultTextTransformer> PlainTextToHtml::run() const {
    // No converter is passed, so the transformer takes its default, the safe one.
    return std::make_unique<chronark::PlainTextToHtml>();
}

}  // namespace chronark::plugins
