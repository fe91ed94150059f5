/*
 * Declares a plugin whose run hands over a new Markdown transformer, seen through the
 * transformers' base type.
 */
#pragma once

#include "plugin/plugins/texttransformers/texttransformers.h"

namespace chronark::plugins {

// Makes the Markdown-to-HTML transformer.
class PlainTextToHtml : public TextTransformerPlugin {
  public:
    std::string display_name() const override;
    std::unique_ptr<chronark::DefaultTextTransformer> run() const override;
};

}  // namespace chronark::plugins
