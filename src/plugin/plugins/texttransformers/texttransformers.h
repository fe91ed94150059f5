#pragma once

#include "plugin/pluginbase.h"
#include "text/transformers/defaulttransformer.h"

#include <memory>
#include <string>
#include <string_view>

namespace chronark {

// The service of the conversions of descriptions into HTML for the slide show.
inline constexpr std::string_view TEXT_TRANSFORMER = "texttransformer";

// A plugin of that service; every `run` makes a new transformer.
class TextTransformerPlugin : public PluginBase {
  public:
    std::string service() const override { return std::string(TEXT_TRANSFORMER); }
    virtual std::unique_ptr<DefaultTextTransformer> run() const = 0;
};

}  // namespace chronark
