#include "text/transformers/plaintexttohtml.h"

#include "utils/text.h"

#include <cmark.h>

#include <cstdlib>
#include <exception>
#include <memory>

namespace chronark {

MarkdownConverter safe_markdown_converter() {
    return [](std::string_view markdown) -> std::optional<std::string> {
        // The default options are the safe ones: CMARK_OPT_UNSAFE is never given.
        std::unique_ptr<char, decltype(&std::free)> html(
            cmark_markdown_to_html(markdown.data(), markdown.size(), CMARK_OPT_DEFAULT),
            &std::free);
        if (!html) {
            return std::nullopt;
        }
        return std::string(html.get());
    };
}

std::string PlainTextToHtml::transform(std::optional<std::string_view> text) const {
    const std::string plain = DefaultTextTransformer::transform(text);
    try {
        if (auto html = converter_(plain)) {
            return std::move(*html);
        }
    } catch (const std::exception&) {
        // Falls back to the escaped text below.
    }
    return replace_all(replace_all(plain, "<", "&lt;"), ">", "&gt;");
}

}  // namespace chronark
