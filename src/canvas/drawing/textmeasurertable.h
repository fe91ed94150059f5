#pragma once

#include "canvas/drawing/surface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace chronark {

// Text sizes by text, kept compactly for the hundred thousand labels of a large document:
// the texts one after another in one buffer and an open-addressing index of 20 bytes an
// entry. Entries are only ever added, or all cleared together.
class TextSizeTable {
  public:
    std::size_t size() const { return count_; }
    // The bytes of all texts kept.
    std::size_t text_bytes() const { return chars_.size(); }
    std::optional<Size> find(std::string_view text) const;
    // The place of the text's entry; places stay until the table grows.
    std::optional<std::size_t> find_place(std::string_view text) const;
    // The same with the text's hash, as hash_of gives it.
    std::optional<std::size_t> find_place(std::string_view text, std::uint32_t hash) const;
    static std::uint32_t hash_of(std::string_view text);
    // Asks the processor to fetch where a text of the hash is looked for first, so that
    // finding it soon after waits less.
    void prefetch(std::uint32_t hash) const;
    // Changes whenever the table grows.
    std::size_t slot_count() const { return slots_.size(); }
    // Makes room for count more entries of bytes bytes of text in all: no entry moves while
    // that many are added.
    void reserve(std::size_t count, std::size_t bytes = 0);
    // The place of the text's entry, added with no size when it was not there, and whether
    // it was added. Texts of 4 GiB or more are not kept.
    std::pair<std::size_t, bool> insert(std::string_view text);
    std::pair<std::size_t, bool> insert(std::string_view text, std::uint32_t hash);
    void set(std::size_t place, Size size);
    Size get(std::size_t place) const;
    void clear();

  private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    // A width that says the size did not fit the entry: it is kept on the side.
    static constexpr std::int32_t kOnTheSide = INT32_MIN;
    struct Slot {
        std::uint32_t offset = 0;
        std::uint32_t length = kEmpty;
        std::uint32_t hash = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    std::size_t place_of(std::string_view text, std::uint32_t hash) const;
    void grow_to(std::size_t slots);

    std::string chars_;
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::unordered_map<std::size_t, Size> on_the_side_;
};

}  // namespace chronark
