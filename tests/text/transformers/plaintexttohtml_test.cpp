/*
 * Pins down how description text becomes output: one transformer hands it through unchanged, the
 * other converts Markdown to HTML and keeps the raw markup tried here out. Both turn a missing
 * text into an empty one. The failure cases pass in their own conversion function, so that it
 * fails on demand.
 */
#include "text/transformers/plaintexttohtml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace chronark {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(DefaultTextTransformer, GivesTheTextUnchangedAndNoneAsEmpty) {
    const DefaultTextTransformer transformer;
    EXPECT_EQ(transformer.transform(std::nullopt), "");
    EXPECT_EQ(transformer.transform("<b>a & b</b>\n*x*"), "<b>a & b</b>\n*x*");
}

TEST(PlainTextToHtml, ConvertsMarkdown) {
    const PlainTextToHtml transformer;
    EXPECT_EQ(transformer.transform("*word*"), "<p><em>word</em></p>\n");
    EXPECT_EQ(transformer.transform(std::nullopt), "");
    EXPECT_EQ(transformer.transform("a & b"), "<p>a &amp; b</p>\n");
}

TEST(PlainTextToHtml, LetsNoMarkupOfTheDescriptionThrough) {
    const PlainTextToHtml transformer;
    for (const std::string_view description :
         {"<script>alert(1)</script>", "text <script>alert(1)</script> more",
          "a <img src=x onerror=alert(1)> b", "<iframe src=\"https://x\"></iframe>",
          "[click](javascript:alert(1))", "![x](javascript:alert(1))"}) {
        SCOPED_TRACE(description);
        const std::string html = transformer.transform(description);
        // The checks look for the opening of a tag with its real angle bracket, since the escaped
        // words may still stand in the result.
        EXPECT_THAT(html, Not(HasSubstr("<script")));
        EXPECT_THAT(html, Not(HasSubstr("<img src=x")));
        EXPECT_THAT(html, Not(HasSubstr("<iframe")));
        EXPECT_THAT(html, Not(HasSubstr("javascript:")));
    }
}

TEST(PlainTextToHtml, EscapesOnlyAngleBracketsWhenTheConversionFails) {
    // A conversion can fail by returning nothing or by throwing, and both lead to the same
    // fallback. It leaves & alone, whereas the Markdown path above gives &amp;.
    const PlainTextToHtml failing([](std::string_view) { return std::nullopt; });
    EXPECT_EQ(failing.transform("a <b> & c"), "a &lt;b&gt; & c");
    const PlainTextToHtml throwing(
        [](std::string_view) -> std::optional<std::string> { throw std::runtime_error("x"); });
    EXPECT_EQ(throwing.transform("<script>"), "&lt;script&gt;");
}

}  // namespace
}  // namespace chronark
