/*
 * Copies the viewed text, so the result outlives the caller's buffer.
 */
#include "text/transformers/defaulttransformer.h"

namespace chronark {

std::string DefaultTextTransformer::transform(std::optional<std::string_view> text) const {
    return text ? std::string(*text) : std::string();
}

}  // namespace chronark
