#include "dataimport/chronarkxmlscan.h"

#include <array>
#include <cstddef>
#include <string>

namespace chronark {
namespace {

// The bytes that stand for themselves in character data of the plain form: printable
// ASCII but the markup characters, and tabs and line feeds. A carriage return is left to
// the parser, which turns line ends into line feeds.
constexpr std::array<bool, 256> PLAIN_BYTES = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x7F; ++byte) {
        plain[byte] = byte != '&' && byte != '<' && byte != '>';
    }
    plain['\t'] = plain['\n'] = true;
    return plain;
}();

struct Entity {
    std::string_view name;  // from the ampersand to the semicolon
    char character;
};
constexpr std::array<Entity, 5> ENTITIES = {{
    {"&amp;", '&'},
    {"&lt;", '<'},
    {"&gt;", '>'},
    {"&quot;", '"'},
    {"&apos;", '\''},
}};

bool continuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 sequence at the start of the bytes when it encodes
// a character that XML allows (no surrogates, no U+FFFE or U+FFFF), 0 otherwise.
std::size_t xml_character_length(std::string_view bytes) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead >= 0xC2 && lead <= 0xDF) {
        return bytes.size() >= 2 && continuation(at(1)) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (bytes.size() < 3) {
            return 0;
        }
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        if (!continuation(at(1), low, high) || !continuation(at(2))) {
            return 0;
        }
        const bool non_character = lead == 0xEF && at(1) == 0xBF && at(2) >= 0xBE;
        return non_character ? 0 : 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (bytes.size() < 4) {
            return 0;
        }
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(at(1), low, high) && continuation(at(2)) && continuation(at(3)) ? 4 : 0;
    }
    return 0;
}

class PlainEventsScanner {
  public:
    PlainEventsScanner(std::string_view part, EventLeaves& leaves) : in_(part), leaves_(leaves) {}

    bool scan(const std::function<void()>& on_event) {
        for (;;) {
            skip_white_space();
            if (at_ == in_.size()) {
                return true;
            }
            if (!take("<event>") || !event()) {
                return false;
            }
            on_event();
        }
    }

  private:
    // The leaves of one event after its start tag, up to and with its end tag, each at most
    // once, in their order, none that must be there left out.
    bool event() {
        std::size_t next = 0;
        for (;;) {
            skip_white_space();
            if (take("</event>")) {
                return none_required(next, EVENT_LEAVES.size());
            }
            const std::string_view name = start_tag();
            std::size_t leaf = next;
            while (leaf < EVENT_LEAVES.size() && EVENT_LEAVES[leaf].name != name) {
                ++leaf;
            }
            if (leaf == EVENT_LEAVES.size() || !none_required(next, leaf)) {
                return false;
            }
            if (const auto member = EVENT_LEAVES[leaf].member) {
                if (!leaf_text(name)) {
                    return false;
                }
                (leaves_.*member).store(text_);
            } else if (!category_list()) {
                return false;
            }
            next = leaf + 1;
        }
    }

    static bool none_required(std::size_t from, std::size_t to) {
        for (std::size_t leaf = from; leaf < to; ++leaf) {
            if (EVENT_LEAVES[leaf].rule == SINGLE) {
                return false;
            }
        }
        return true;
    }

    // The category elements of a list after its start tag, up to and with its end tag.
    bool category_list() {
        for (;;) {
            skip_white_space();
            if (take("</categories>")) {
                return true;
            }
            if (!take("<category>") || !leaf_text("category")) {
                return false;
            }
            leaves_.categories.append(text_);
        }
    }

    // "<name>" with a name of lower-case letters and underscores; empty otherwise.
    std::string_view start_tag() {
        if (at_ == in_.size() || in_[at_] != '<') {
            return {};
        }
        std::size_t end = at_ + 1;
        while (end < in_.size() && ((in_[end] >= 'a' && in_[end] <= 'z') || in_[end] == '_')) {
            ++end;
        }
        if (end == at_ + 1 || end == in_.size() || in_[end] != '>') {
            return {};
        }
        const std::string_view name = in_.substr(at_ + 1, end - at_ - 1);
        at_ = end + 1;
        return name;
    }

    // The character data of a leaf after its start tag into text_, up to and with its end
    // tag.
    bool leaf_text(std::string_view name) {
        text_.clear();
        for (;;) {
            const std::size_t run = at_;
            while (at_ < in_.size() && PLAIN_BYTES[static_cast<unsigned char>(in_[at_])]) {
                ++at_;
            }
            text_.append(in_.substr(run, at_ - run));
            if (at_ == in_.size()) {
                return false;
            }
            const char next = in_[at_];
            if (next == '<') {
                return end_tag(name);
            }
            if (next == '&') {
                if (!entity()) {
                    return false;
                }
                continue;
            }
            const std::size_t length = xml_character_length(in_.substr(at_));
            if (length == 0) {
                return false;
            }
            text_.append(in_.substr(at_, length));
            at_ += length;
        }
    }

    bool entity() {
        for (const Entity& entity : ENTITIES) {
            if (take(entity.name)) {
                text_ += entity.character;
                return true;
            }
        }
        return false;
    }

    bool end_tag(std::string_view name) {
        if (!in_.substr(at_).starts_with("</") || !in_.substr(at_ + 2).starts_with(name) ||
            !in_.substr(at_ + 2 + name.size()).starts_with('>')) {
            return false;
        }
        at_ += name.size() + 3;
        return true;
    }

    bool take(std::string_view literal) {
        if (!in_.substr(at_).starts_with(literal)) {
            return false;
        }
        at_ += literal.size();
        return true;
    }

    void skip_white_space() {
        while (at_ < in_.size() && (in_[at_] == ' ' || in_[at_] == '\n' || in_[at_] == '\t')) {
            ++at_;
        }
    }

    std::string_view in_;
    std::size_t at_ = 0;
    EventLeaves& leaves_;
    std::string text_;
};

}  // namespace

bool scan_plain_events(std::string_view part, EventLeaves& leaves,
                       const std::function<void()>& on_event) {
    return PlainEventsScanner(part, leaves).scan(on_event);
}

}  // namespace chronark
