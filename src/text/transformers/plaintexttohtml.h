#pragma once

#include "text/transformers/defaulttransformer.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace chronark {

// Markdown to HTML; nothing when the conversion fails.
using MarkdownConverter = std::function<std::optional<std::string>(std::string_view markdown)>;

// The Markdown text of a description as HTML. Descriptions come from document files, so
// the converter runs in its safe mode: raw HTML and unsafe links in the text never reach
// the page as markup.
MarkdownConverter safe_markdown_converter();

class PlainTextToHtml : public DefaultTextTransformer {
  public:
    explicit PlainTextToHtml(MarkdownConverter converter = safe_markdown_converter())
        : converter_(std::move(converter)) {}

    // The HTML of the text (none taken as the empty text); when the conversion fails, the
    // text with "<" and ">" escaped and nothing else changed.
    std::string transform(std::optional<std::string_view> text) const override;

  private:
    MarkdownConverter converter_;
};

}  // namespace chronark
