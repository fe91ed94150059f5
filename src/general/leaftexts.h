#pragma once

#include "general/xmlparser.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chronark {

// The text of one leaf element, kept from its end tag until the parse function of the
// enclosing element takes it. The buffer outlives each element, so that a leaf read again
// allocates nothing once its buffer holds the longest text so far. A view handed out stays
// valid until the leaf is stored again.
class LeafText {
  public:
    // The key names the leaf in the failure for a missing required leaf.
    explicit LeafText(std::string key = {}) : key_(std::move(key)) {}
    LeafText(const LeafText&) = delete;
    LeafText& operator=(const LeafText&) = delete;

    void set_key(std::string key) { key_ = std::move(key); }

    void store(std::string_view text) {
        text_.assign(text);
        present_ = true;
    }
    // The text, taken; std::out_of_range whose text is the key in single quotes when the
    // leaf was not read since the last take.
    std::string_view take() {
        if (!present_) {
            throw std::out_of_range("'" + key_ + "'");
        }
        present_ = false;
        return text_;
    }
    // The text, taken, or nothing when the leaf was not read since the last take.
    std::optional<std::string_view> take_optional() {
        if (!present_) {
            return std::nullopt;
        }
        present_ = false;
        return std::string_view(text_);
    }

  private:
    std::string key_;
    std::string text_;
    bool present_ = false;
};

// The texts of a leaf that may occur any number of times, in document order, kept until
// the enclosing element's parse function takes them; the buffers are kept as in LeafText.
class LeafTexts {
  public:
    void append(std::string_view text) {
        if (count_ < texts_.size()) {
            texts_[count_].assign(text);
        } else {
            texts_.emplace_back(text);
        }
        ++count_;
    }
    // The texts appended since the last take, valid until the next append.
    std::span<const std::string> take() { return {texts_.data(), std::exchange(count_, 0)}; }

  private:
    std::vector<std::string> texts_;
    std::size_t count_ = 0;
};

// A leaf element whose text is stored in the leaf text at its end tag.
inline std::unique_ptr<Tag> leaf_tag(std::string name, OccurrenceRule rule, LeafText& text) {
    return make_tag(std::move(name), rule,
                    [&text](const std::string& read, ScratchMap&) { text.store(read); });
}

// A leaf element that may occur any number of times, each text appended to the leaf texts.
inline std::unique_ptr<Tag> leaf_list_tag(std::string name, LeafTexts& texts) {
    return make_tag(std::move(name), ANY,
                    [&texts](const std::string& read, ScratchMap&) { texts.append(read); });
}

}  // namespace chronark
