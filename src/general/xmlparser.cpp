/*
 * Checks an XML document against a tree of tags while expat reads it. The parse functions feed
 * blocks to a SaxHandler, whose callbacks move a current-tag pointer down the tree at each start
 * tag and back to the parent at each end tag. At an end tag the element's parse function gets its
 * text and the ScratchMap, through which inner elements hand values to outer ones. Read position
 * and counts live in the tags themselves, so a failed parse leaves them where it stopped.
 */
#include "general/xmlparser.h"

#include "general/translation.h"

#include <expat.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <string>
#include <system_error>
#include <utility>

namespace chronark {
namespace {

bool is_white_space(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Never returning lets callers such as find_next_child end on this call without a return value.
[[noreturn]] void fail(std::string_view pattern, std::initializer_list<std::string_view> values) {
    throw ValidationError(fill(pattern, values));
}

// The receiver of the parser's events: walks them against the schema. No exception leaves
// a callback: the first one is kept, the parser stopped, and the failure raised again once
// the parser has returned.
class SaxHandler {
  public:
    // The parser keeps this object's address as user data, so the handler must stay in place for
    // as long as blocks are fed.
    SaxHandler(XML_Parser parser, Tag& schema, ScratchMap& map)
        : parser_(parser), current_(&schema), map_(map) {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &SaxHandler::on_start, &SaxHandler::on_end);
        XML_SetCharacterDataHandler(parser, &SaxHandler::on_text);
        XML_SetStartDoctypeDeclHandler(parser, &SaxHandler::on_doctype);
    }

    // Feeds one block; the last block has final set.
    void feed(const char* data, std::size_t size, bool final) {
        if (XML_Parse(parser_, data, static_cast<int>(size), final ? XML_TRUE : XML_FALSE) ==
            XML_STATUS_OK) {
            return;
        }
        // A stopped parser also reports an error of its own, so the kept exception must be looked
        // at first; otherwise the real cause would be lost behind an "aborted" message.
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        throw XmlSyntaxError(
            fill("%s: line %d, column %d", {XML_ErrorString(XML_GetErrorCode(parser_)),
                                            std::to_string(XML_GetCurrentLineNumber(parser_)),
                                            std::to_string(XML_GetCurrentColumnNumber(parser_))}));
    }

  private:
    template <class Step>
    static void guarded(void* data, Step step) {
        auto* self = static_cast<SaxHandler*>(data);
        // Expat may still deliver some callbacks after XML_StopParser; they must neither replace
        // the first failure nor move the tree on.
        if (self->failure_) {
            return;
        }
        try {
            step(*self);
        } catch (...) {
            // Expat is a C library, so an exception must not unwind through its frames; it waits
            // here until feed raises it again.
            self->failure_ = std::current_exception();
            XML_StopParser(self->parser_, XML_FALSE);
        }
    }

    static void on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
        guarded(data, [&](SaxHandler& self) { self.start(name, attributes); });
    }
    static void on_end(void* data, const XML_Char* name) {
        guarded(data, [&](SaxHandler& self) { self.end(name); });
    }
    static void on_text(void* data, const XML_Char* text, int length) {
        guarded(data, [&](SaxHandler& self) {
            // Expat may deliver one run of text in several calls, for instance at a block's end,
            // so the parts are joined until the next tag.
            self.text_.append(text, static_cast<std::size_t>(length));
        });
    }
    static void on_doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        guarded(data, [](SaxHandler&) {
            throw XmlSyntaxError("Did not expect a document type declaration.");
        });
    }

    void start(std::string_view name, const XML_Char** attributes) {
        // The attribute array ends with a null pointer, so a null first entry means that there are
        // none.
        if (attributes[0] != nullptr) {
            fail("Did not expect attributes on <%s>.", {name});
        }
        // The text gathered here stands before a child element, and only white space may:
        // "<a>x<b>" fails at <b>.
        if (!is_white_space(text_)) {
            fail("Did not expect text but got '%s'.", {abbreviate(text_)});
        }
        current_ = current_->handle_start_tag(name);
        text_.clear();
    }

    void end(std::string_view name) {
        // The text goes in by reference, so it may be cleared only after the call. After the
        // root's end the current tag is null, but expat itself refuses a second root element.
        current_ = current_->handle_end_tag(name, text_, map_);
        text_.clear();
    }

    XML_Parser parser_;
    Tag* current_;
    ScratchMap& map_;
    std::string text_;
    std::exception_ptr failure_;
};

class ParserHandle {
  public:
    ParserHandle() : parser_(XML_ParserCreate(nullptr)) {
        if (parser_ == nullptr) {
            throw std::bad_alloc();
        }
    }
    ~ParserHandle() { XML_ParserFree(parser_); }
    ParserHandle(const ParserHandle&) = delete;
    ParserHandle& operator=(const ParserHandle&) = delete;
    XML_Parser get() const { return parser_; }

  private:
    XML_Parser parser_;
};

// Small enough for the int length that XML_Parse takes.
constexpr std::size_t BLOCK_SIZE = 64 * 1024;

template <class ReadBlock>
void parse_blocks(Tag& schema, ScratchMap& map, ReadBlock read_block) {
    ParserHandle parser;
    SaxHandler handler(parser.get(), schema, map);
    std::string block(BLOCK_SIZE, '\0');
    for (;;) {
        const std::size_t size = read_block(block.data(), block.size());
        // The empty read that marks the end is fed too, as the final block, so that expat can
        // report an unfinished or empty document. A stream of 100000 bytes arrives as 65536, 34464
        // and 0.
        handler.feed(block.data(), size, size == 0);
        if (size == 0) {
            return;
        }
    }
}

class FileHandle {
  public:
    explicit FileHandle(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0) {
            throw std::system_error(errno, std::system_category(), path.string());
        }
    }
    ~FileHandle() { ::close(fd_); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

// Replaces whatever the key held, a list included.
void ScratchMap::store(const std::string& key, std::string text) {
    values_.insert_or_assign(key, std::move(text));
}

void ScratchMap::append(const std::string& key, std::string text) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(key, std::vector<std::string>{std::move(text)});
    } else if (auto* list = std::get_if<std::vector<std::string>>(&it->second)) {
        list->push_back(std::move(text));
    } else {
        // A single text under the key is dropped, not made the first item: store "x", then append
        // "y", leaves a list of only "y".
        it->second = std::vector<std::string>{std::move(text)};
    }
}

bool ScratchMap::contains(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void ScratchMap::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
}

std::string ScratchMap::take(std::string_view key) {
    std::optional<std::string> text = take_optional(key);
    if (!text) {
        throw std::out_of_range("'" + std::string(key) + "'");
    }
    return std::move(*text);
}

std::optional<std::string> ScratchMap::take_optional(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    if (auto* value = std::get_if<std::string>(&it->second)) {
        text = std::move(*value);
    }
    // The entry goes even when it holds a list, in which case the answer is nothing and the list
    // is lost. take_list treats a single text in the same way.
    values_.erase(it);
    return text;
}

std::vector<std::string> ScratchMap::take_list(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return {};
    }
    std::vector<std::string> list;
    if (auto* value = std::get_if<std::vector<std::string>>(&it->second)) {
        list = std::move(*value);
    }
    values_.erase(it);
    return list;
}

Tag::Tag(std::string name, OccurrenceRule occurrence_rule, ParseFn parse_fn)
    : name_(std::move(name)), occurrence_rule_(occurrence_rule), parse_fn_(std::move(parse_fn)) {}

Tag& Tag::add_child_tag(std::unique_ptr<Tag> tag) {
    tag->parent_ = this;
    child_tags_.push_back(std::move(tag));
    // The reference stays valid when more children are added, since the vector moves only the
    // pointers.
    return *child_tags_.back();
}

void Tag::add_child_tags(std::vector<std::unique_ptr<Tag>> tags) {
    for (auto& tag : tags) {
        add_child_tag(std::move(tag));
    }
}

bool Tag::read_enough_times() const {
    return occurrences_ > 0 || occurrence_rule_ == OPTIONAL || occurrence_rule_ == ANY;
}

bool Tag::can_read_more() const {
    return occurrences_ == 0 || occurrence_rule_ == ANY;
}

// Called on the current tag: the root takes its own start directly, and a started tag passes the
// name on to the matching child. The own name is compared first, so an element cannot contain a
// child of its own name.
Tag* Tag::handle_start_tag(std::string_view name) {
    if (name == name_) {
        if (start_read_) {
            fail("Did not expect <%s>.", {name});
        }
        start_read_ = true;
        return this;
    }
    if (start_read_) {
        return find_next_child(name).handle_start_tag(name);
    }
    fail("Expected <%s> but got <%s>.", {name_, name});
}

// The position only moves forward, which enforces the schema's order. With children a (SINGLE), b
// (OPTIONAL) and c (ANY), <c> after <a> passes over a and b; a later <b> fails because the
// position has left it behind.
Tag& Tag::find_next_child(std::string_view name) {
    while (next_possible_child_pos_ < child_tags_.size()) {
        Tag& child = *child_tags_[next_possible_child_pos_];
        if (child.name_ == name) {
            if (child.can_read_more()) {
                // The position stays on the child found, so that an ANY child can be found again
                // and a repeated SINGLE or OPTIONAL one is recognised and refused.
                return child;
            }
            break;
        }
        if (!child.read_enough_times()) {
            break;
        }
        ++next_possible_child_pos_;
    }
    fail("Did not expect <%s>.", {name});
}

Tag* Tag::handle_end_tag(std::string_view name, const std::string& text, ScratchMap& map) {
    if (name != name_) {
        fail("Expected </%s> but got </%s>.", {name_, name});
    }
    // Only a leaf may carry real text; in a group this catches text after the last child.
    if (!child_tags_.empty() && !is_white_space(text)) {
        fail("Did not expect text but got '%s'.", {abbreviate(text)});
    }
    if (parse_fn_) {
        // Runs after the children's functions but before the check for missing children, so it
        // cannot count on the values of a required child. If it throws, its error is raised
        // instead of "not read enough times".
        parse_fn_(text, map);
    }
    // Children before the position were passed only once they had been read enough times, so the
    // check can start here.
    for (std::size_t i = next_possible_child_pos_; i < child_tags_.size(); ++i) {
        if (!child_tags_[i]->read_enough_times()) {
            fail("<%s> not read enough times.", {child_tags_[i]->name_});
        }
    }
    // Ready for the next element of the same name.
    for (auto& child : child_tags_) {
        child->occurrences_ = 0;
    }
    next_possible_child_pos_ = 0;
    start_read_ = false;
    // Counts this element for the parent's checks until the parent's own end sets it back to 0.
    ++occurrences_;
    return parent_;
}

void parse(std::istream& source, Tag& schema, ScratchMap& map) {
    parse_blocks(schema, map, [&](char* data, std::size_t size) {
        source.read(data, static_cast<std::streamsize>(size));
        // Reaching the end sets only the eof and fail bits, so a short last block passes and the
        // next read gives 0.
        if (source.bad()) {
            throw std::runtime_error("Unable to read from the stream.");
        }
        return static_cast<std::size_t>(source.gcount());
    });
}

void parse(const std::filesystem::path& file, Tag& schema, ScratchMap& map) {
    FileHandle handle(file);
    parse_blocks(schema, map, [&](char* data, std::size_t size) {
        for (;;) {
            const ssize_t got = ::read(handle.get(), data, size);
            if (got >= 0) {
                return static_cast<std::size_t>(got);
            }
            // A signal can interrupt the read before data arrives; that is no failure, and the
            // read is tried again.
            if (errno != EINTR) {
                throw std::system_error(errno, std::system_category(), file.string());
            }
        }
    });
}

void parse_bytes(std::string_view bytes, Tag& schema, ScratchMap& map) {
    parse_pieces({bytes}, schema, map);
}

void parse_pieces(std::initializer_list<std::string_view> pieces, Tag& schema, ScratchMap& map) {
    ParserHandle parser;
    SaxHandler handler(parser.get(), schema, map);
    for (std::string_view bytes : pieces) {
        // Empty pieces are skipped and long ones split: 150000 bytes go in as 65536, 65536 and
        // 18928. Pieces may end inside a tag or a character, as expat keeps the unfinished rest.
        while (!bytes.empty()) {
            const std::size_t size = std::min(bytes.size(), BLOCK_SIZE);
            handler.feed(bytes.data(), size, false);
            bytes.remove_prefix(size);
        }
    }
    handler.feed(nullptr, 0, true);
}

std::string abbreviate(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) {
        return std::string(text);
    }
    // The text is longer than max_bytes, so text[cut] exists. If a two-byte character fills bytes
    // 199 and 200, a limit of 200 steps back to 199 and drops it whole. The dots come on top of
    // the limit.
    std::size_t cut = max_bytes;
    // Step back over UTF-8 continuation bytes so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "...";
}

}  // namespace chronark
