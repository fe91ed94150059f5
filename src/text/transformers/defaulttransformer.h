#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace chronark {

// Turns an event description into the text a page shows: this one gives the text as it
// is. The slide show applies the transformer its plugin made to every description.
class DefaultTextTransformer {
  public:
    virtual ~DefaultTextTransformer() = default;
    // The text unchanged; the empty text for none.
    virtual std::string transform(std::optional<std::string_view> text) const;
};

}  // namespace chronark
