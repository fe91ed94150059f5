/*
 * Parses a layout text with expat into a tree of LayoutElement values. The handlers reach the
 * TreeBuilder through expat's user data and grow the tree along a stack of open elements. A
 * failure inside a handler is stored and rethrown once XML_Parse has returned. parse_layout then
 * moves the finished root out to its caller, and its own message for malformed text carries the
 * excerpt made by quote_layout.
 */
#include "drassel/layouttree.h"

#include "drassel/layouterror.h"
#include "general/xmlparser.h"

#include <expat.h>

#include <exception>
#include <memory>

namespace chronark::drassel {
namespace {

// Builds the tree from expat's callbacks. No exception may cross expat: a failure is kept
// and the parse stopped, and the caller rethrows it.
class TreeBuilder {
  public:
    explicit TreeBuilder(XML_Parser parser) : parser_(parser) {}

    static void XMLCALL start(void* data, const XML_Char* name, const XML_Char** attributes) {
        auto* builder = static_cast<TreeBuilder*>(data);
        try {
            LayoutElement element{name, {}, {}};
            // Expat passes names and values alternately in one array closed by a null pointer,
            // hence the step of two.
            for (const XML_Char** attribute = attributes; *attribute != nullptr; attribute += 2) {
                element.attributes.emplace_back(attribute[0], attribute[1]);
            }
            if (builder->open_.empty()) {
                builder->root_ = std::move(element);
                builder->open_.push_back(&builder->root_);
            } else {
                // The child is moved in before its address is taken. When a second sibling
                // arrives, the first has already been popped, so a reallocation of this vector
                // leaves no stale pointer on the stack.
                auto& children = builder->open_.back()->children;
                children.push_back(std::move(element));
                builder->open_.push_back(&children.back());
            }
        } catch (...) {
            builder->stop(std::current_exception());
        }
    }

    static void XMLCALL end(void* data, const XML_Char*) {
        static_cast<TreeBuilder*>(data)->open_.pop_back();
    }

    static void XMLCALL doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*,
                                int) {
        auto* builder = static_cast<TreeBuilder*>(data);
        builder->stop(std::make_exception_ptr(
            LayoutError("A layout text must not declare a document type.")));
    }

    void stop(std::exception_ptr failure) {
        failure_ = std::move(failure);
        XML_StopParser(parser_, XML_FALSE);
    }

    std::exception_ptr failure() const { return failure_; }
    LayoutElement take_root() { return std::move(root_); }

  private:
    XML_Parser parser_;
    LayoutElement root_;
    // The elements started and not yet ended; each points into the tree, whose vectors
    // grow only at the innermost open element.
    std::vector<LayoutElement*> open_;
    std::exception_ptr failure_;
};

}  // namespace

// The pointer refers into this element and is good only while its attributes stay unchanged.
const std::string* LayoutElement::attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

std::string LayoutElement::attribute_or_empty(std::string_view name) const {
    const std::string* value = attribute(name);
    return value == nullptr ? std::string() : *value;
}

LayoutElement parse_layout(std::string_view text) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreate("UTF-8"), &XML_ParserFree);
    if (!parser) {
        throw std::bad_alloc();
    }
    TreeBuilder builder(parser.get());
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), &TreeBuilder::start, &TreeBuilder::end);
    XML_SetStartDoctypeDeclHandler(parser.get(), &TreeBuilder::doctype);
    const auto status =
        XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE);
    // Looked at before the status, because a stopped parse also reports an error and expat's
    // general "aborted" message would hide the real reason.
    if (builder.failure()) {
        std::rethrow_exception(builder.failure());
    }
    if (status != XML_STATUS_OK) {
        throw LayoutError("Malformed layout text (" +
                          std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) +
                          " at line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) +
                          ", column " + std::to_string(XML_GetCurrentColumnNumber(parser.get())) +
                          ").\nIn the layout: " + quote_layout(text));
    }
    return builder.take_root();
}

std::string quote_layout(std::string_view text) {
    std::string line;
    bool blank = false;
    // A run of blanks becomes one space and leading blanks are dropped: "  a   b " gives "a b ",
    // and the loop below removes the last space.
    for (char c : text) {
        const bool is_blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (is_blank && (blank || line.empty())) {
            continue;
        }
        line += is_blank ? ' ' : c;
        blank = is_blank;
    }
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return abbreviate(line, 300);
}

}  // namespace chronark::drassel
