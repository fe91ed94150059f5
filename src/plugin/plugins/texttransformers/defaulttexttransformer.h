#pragma once

#include "plugin/plugins/texttransformers/texttransformers.h"

namespace chronark::plugins {

// Makes the transformer that keeps a description as it is.
class DefaultTextTransformer : public TextTransformerPlugin {
  public:
    std::string display_name() const override;
    std::unique_ptr<chronark::DefaultTextTransformer> run() const override;
};

}  // namespace chronark::plugins
