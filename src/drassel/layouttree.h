#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chronark::drassel {

// One element of a layout text: its tag, its attributes in document order and its child
// elements. Text content is not kept.
struct LayoutElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<LayoutElement> children;

    // The attribute's value, or nullptr when the element has no such attribute.
    const std::string* attribute(std::string_view name) const;
    // The value, or the empty text.
    std::string attribute_or_empty(std::string_view name) const;
};

// The tree of a layout text. A text that is not well-formed XML, or that declares a
// document type, fails with LayoutError giving the parser's reason with line and column.
LayoutElement parse_layout(std::string_view text);

// The text as a failure message quotes it: in one line, shortened when long.
std::string quote_layout(std::string_view text);

}  // namespace chronark::drassel
