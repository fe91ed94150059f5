#pragma once

#include "canvas/data/color.h"
#include "dataexport/xmltext.h"
#include "db/textsink.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace chronark {

// An element name given as a template argument: write_text_leaf<"start", 3>(out, text).
template <std::size_t N>
struct TagName {
    consteval TagName(const char (&text)[N]) { std::copy_n(text, N - 1, chars.begin()); }
    std::array<char, N - 1> chars{};
};

// The fixed text of an element at a depth of the file, two blanks of indentation per
// level. It is made at compile time, so that writing a line copies a few pieces of known
// length: a large document has millions of lines.
template <TagName name, std::size_t depth>
struct XmlTag {
    static constexpr std::size_t INDENT = 2 * depth;
    static constexpr std::size_t NAME = name.chars.size();
    // "<indent><name>"
    static constexpr std::array<char, INDENT + NAME + 2> OPEN = [] {
        std::array<char, INDENT + NAME + 2> text{};
        std::fill_n(text.begin(), INDENT, ' ');
        text[INDENT] = '<';
        std::copy(name.chars.begin(), name.chars.end(), text.begin() + INDENT + 1);
        text.back() = '>';
        return text;
    }();
    // "<indent></name>\n"
    static constexpr std::array<char, INDENT + NAME + 4> CLOSE = [] {
        std::array<char, INDENT + NAME + 4> text{};
        std::fill_n(text.begin(), INDENT, ' ');
        text[INDENT] = '<';
        text[INDENT + 1] = '/';
        std::copy(name.chars.begin(), name.chars.end(), text.begin() + INDENT + 2);
        text[INDENT + NAME + 2] = '>';
        text[INDENT + NAME + 3] = '\n';
        return text;
    }();

    static constexpr std::string_view open() { return {OPEN.data(), OPEN.size()}; }
    // The closing line of a group.
    static constexpr std::string_view close_line() { return {CLOSE.data(), CLOSE.size()}; }
    // The closing text of a leaf, which follows its content on the same line.
    static constexpr std::string_view close_leaf() {
        return {CLOSE.data() + INDENT, CLOSE.size() - INDENT};
    }
};

// A group: its opening line, what `children` writes, its closing line.
template <TagName name, std::size_t depth, class Children>
void write_group(TextSink& out, Children&& children) {
    using Tag = XmlTag<name, depth>;
    out += Tag::open();
    out += '\n';
    children();
    out += Tag::close_line();
}

// A leaf whose content `content` appends as it is: it never needs escaping.
template <TagName name, std::size_t depth, class Content>
void write_leaf(TextSink& out, Content&& content) {
    using Tag = XmlTag<name, depth>;
    out += Tag::open();
    content();
    out += Tag::close_leaf();
}

// A leaf holding text, made safe for XML.
template <TagName name, std::size_t depth>
void write_text_leaf(TextSink& out, std::string_view text) {
    write_leaf<name, depth>(out, [&] { append_xml_text(out, text); });
}

// "True" or "False".
template <TagName name, std::size_t depth>
void write_bool_leaf(TextSink& out, bool value) {
    write_leaf<name, depth>(out, [&] {
        if (value) {
            out += std::string_view("True");
        } else {
            out += std::string_view("False");
        }
    });
}

// A whole number in decimal.
inline void append_decimal(TextSink& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// "r,g,b".
template <TagName name, std::size_t depth>
void write_color_leaf(TextSink& out, const Color& color) {
    write_leaf<name, depth>(out, [&] {
        append_decimal(out, color.r);
        out += ',';
        append_decimal(out, color.g);
        out += ',';
        append_decimal(out, color.b);
    });
}

}  // namespace chronark
