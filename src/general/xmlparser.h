#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace chronark {

// The encoding of document files, read and written.
inline constexpr std::string_view ENCODING = "utf-8";

// How often an element may occur inside its parent.
enum OccurrenceRule {
    SINGLE = 1,    // exactly once
    OPTIONAL = 2,  // at most once
    ANY = 3,       // any number, none included
};

// Input that the schema does not allow. The texts are not translated.
class ValidationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Input that is not well-formed XML (or holds a document type declaration); the text is
// the parser's own, with the line and column.
class XmlSyntaxError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The values that parse functions leave for the parse functions of enclosing elements:
// texts and lists of texts by key. A missing key fails with std::out_of_range whose text
// is the key in single quotes.
class ScratchMap {
  public:
    void store(const std::string& key, std::string text);
    void append(const std::string& key, std::string text);
    bool contains(std::string_view key) const;
    void erase(std::string_view key);

    // The text under the key, removed from the map; fails when there is none.
    std::string take(std::string_view key);
    // The text under the key, removed, or nothing.
    std::optional<std::string> take_optional(std::string_view key);
    // The list under the key, removed; empty when there is none.
    std::vector<std::string> take_list(std::string_view key);

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Value = std::variant<std::string, std::vector<std::string>>;
    std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
};

// One element of the expected document: its name, how often it may occur inside its
// parent, the function called at its end tag and its children in order. A tag owns its
// children; the tree holds the parse state, so one tree serves one parse at a time. Parse
// functions may add children to a tag whose children have not been reached yet.
class Tag {
  public:
    // Called with the element's text (a leaf's whole character data, untrimmed; for a
    // group the white space after its last child) and the scratch map.
    using ParseFn = std::function<void(const std::string& text, ScratchMap& map)>;

    Tag(std::string name, OccurrenceRule occurrence_rule, ParseFn parse_fn = {});

    const std::string& name() const { return name_; }
    OccurrenceRule occurrence_rule() const { return occurrence_rule_; }
    Tag* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Tag>>& child_tags() const { return child_tags_; }

    // Appends a child at the end and answers it.
    Tag& add_child_tag(std::unique_ptr<Tag> tag);
    void add_child_tags(std::vector<std::unique_ptr<Tag>> tags);

    bool read_enough_times() const;
    bool can_read_more() const;

    // The steps of an element start and end; each answers the tag that becomes current
    // (nullptr after the root's end).
    Tag* handle_start_tag(std::string_view name);
    Tag* handle_end_tag(std::string_view name, const std::string& text, ScratchMap& map);

  private:
    Tag& find_next_child(std::string_view name);

    std::string name_;
    OccurrenceRule occurrence_rule_;
    ParseFn parse_fn_;
    std::vector<std::unique_ptr<Tag>> child_tags_;
    Tag* parent_ = nullptr;
    int occurrences_ = 0;
    std::size_t next_possible_child_pos_ = 0;
    bool start_read_ = false;
};

// A new tag with the given children, in order.
template <class... Children>
std::unique_ptr<Tag> make_tag(std::string name, OccurrenceRule rule, Tag::ParseFn parse_fn,
                              Children&&... children) {
    auto tag = std::make_unique<Tag>(std::move(name), rule, std::move(parse_fn));
    (tag->add_child_tag(std::forward<Children>(children)), ...);
    return tag;
}

// Runs the XML parser over the source against the schema. Fails with XmlSyntaxError,
// ValidationError, or whatever a parse function raised; the first failure ends the parse.
// A document type declaration is refused.
void parse(std::istream& source, Tag& schema, ScratchMap& map);
void parse(const std::filesystem::path& file, Tag& schema, ScratchMap& map);
void parse_bytes(std::string_view bytes, Tag& schema, ScratchMap& map);
// The same over pieces that, one after the other, are the document.
void parse_pieces(std::initializer_list<std::string_view> pieces, Tag& schema, ScratchMap& map);

// The text as it may be shown inside a message: at most max_bytes of it, cut on a
// character boundary, with "..." appended when something was cut.
std::string abbreviate(std::string_view text, std::size_t max_bytes = 200);

}  // namespace chronark
