/*
 * Stores text sizes in a hash table with linear probing whose slots refer to ranges of one shared
 * character buffer. A lookup starts at a slot derived from the hash and walks on, wrapping at the
 * end, until it meets the text or an empty slot. Entries are made by insert without a size, and
 * set and get then work by the place it returned, which holds only until the table grows.
 */
#include "canvas/drawing/textmeasurertable.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

namespace chronark {
namespace {

// Entries per slot at most, in quarters.
constexpr std::size_t kMostLoadQuarters = 3;

// The first slot to look at for a hash, spread over any number of slots.
std::size_t first_place(std::uint32_t hash, std::size_t slots) {
    // Takes the hash as a fraction of 2^32 of the slots: hash 0x80000000 with 24 slots gives 12.
    // The result is below the slot count even for the largest hash.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * slots) >> 32);
}

// The lowest 32-bit value is refused because as a width it is the mark for a size kept on the
// side.
bool fits_an_entry(std::int64_t value) {
    return value > std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::uint32_t TextSizeTable::hash_of(std::string_view text) {
    const std::size_t hash = std::hash<std::string_view>{}(text);
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// Returns the text's own slot or the empty one where it would go. There must be at least one slot
// and one of them empty, or the walk has no end; the load limit in reserve sees to that.
std::size_t TextSizeTable::place_of(std::string_view text, std::uint32_t hash) const {
    for (std::size_t place = first_place(hash, slots_.size());;
         place = place + 1 == slots_.size() ? 0 : place + 1) {
        const Slot& slot = slots_[place];
        // Hash and length are compared first, so that the characters are read only for a likely
        // match.
        if (slot.length == kEmpty ||
            (slot.hash == hash && slot.length == text.size() &&
             std::string_view(chars_).substr(slot.offset, slot.length) == text)) {
            return place;
        }
    }
}

std::optional<std::size_t> TextSizeTable::find_place(std::string_view text) const {
    return find_place(text, hash_of(text));
}

void TextSizeTable::prefetch(std::uint32_t hash) const {
    if (!slots_.empty()) {
        __builtin_prefetch(&slots_[first_place(hash, slots_.size())]);
    }
}

std::optional<std::size_t> TextSizeTable::find_place(std::string_view text,
                                                     std::uint32_t hash) const {
    if (slots_.empty()) {
        return std::nullopt;
    }
    const std::size_t place = place_of(text, hash);
    if (slots_[place].length == kEmpty) {
        return std::nullopt;
    }
    return place;
}

std::optional<Size> TextSizeTable::find(std::string_view text) const {
    const auto place = find_place(text);
    return place ? std::optional<Size>(get(*place)) : std::nullopt;
}

void TextSizeTable::reserve(std::size_t count, std::size_t bytes) {
    if (bytes > chars_.capacity() - chars_.size()) {
        chars_.reserve(chars_.size() + bytes);
    }
    const std::size_t needed = count_ + count;
    if (needed * 4 <= slots_.size() * kMostLoadQuarters) {
        return;
    }
    // Rounds up to keep the load within three quarters. With 12 entries in 16 slots, one more
    // needs 52 quarters against 48; the least is 18 slots, but growing by half gives 24.
    const std::size_t least = (needed * 4 + kMostLoadQuarters - 1) / kMostLoadQuarters;
    grow_to(std::max({least, slots_.size() + slots_.size() / 2, std::size_t{16}}));
}

void TextSizeTable::grow_to(std::size_t slots) {
    std::vector<Slot> old(slots, Slot{});
    old.swap(slots_);
    std::unordered_map<std::size_t, Size> old_side;
    old_side.swap(on_the_side_);
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (old[i].length == kEmpty) {
            continue;
        }
        // The stored hash suffices to place an entry again, and no texts are compared since all
        // entries differ.
        std::size_t place = first_place(old[i].hash, slots_.size());
        while (slots_[place].length != kEmpty) {
            place = place + 1 == slots_.size() ? 0 : place + 1;
        }
        slots_[place] = old[i];
        if (old[i].width == kOnTheSide) {
            // Sizes on the side are keyed by place, so they must follow their entry to its new
            // one.
            on_the_side_.emplace(place, old_side.at(i));
        }
    }
}

std::pair<std::size_t, bool> TextSizeTable::insert(std::string_view text) {
    return insert(text, hash_of(text));
}

std::pair<std::size_t, bool> TextSizeTable::insert(std::string_view text, std::uint32_t hash) {
    // Offsets and lengths are 32 bits wide and kEmpty is taken as a mark. Checking before anything
    // changes leaves the table as it was on a throw.
    if (text.size() >= kEmpty || chars_.size() + text.size() >= kEmpty) {
        throw std::length_error("a text too long to keep its size");
    }
    // Must come before the search: growing afterwards would make the place stale, and a table
    // without slots cannot be searched.
    reserve(1);
    const std::size_t place = place_of(text, hash);
    Slot& slot = slots_[place];
    if (slot.length != kEmpty) {
        return {place, false};
    }
    slot.offset = static_cast<std::uint32_t>(chars_.size());
    slot.length = static_cast<std::uint32_t>(text.size());
    slot.hash = hash;
    chars_.append(text);
    ++count_;
    return {place, true};
}

void TextSizeTable::set(std::size_t place, Size size) {
    Slot& slot = slots_[place];
    if (fits_an_entry(size.width) && fits_an_entry(size.height)) {
        slot.width = static_cast<std::int32_t>(size.width);
        slot.height = static_cast<std::int32_t>(size.height);
        // An earlier size of this entry may have been too large; its leftover is dropped here.
        on_the_side_.erase(place);
    } else {
        slot.width = kOnTheSide;
        on_the_side_[place] = size;
    }
}

Size TextSizeTable::get(std::size_t place) const {
    const Slot& slot = slots_[place];
    if (slot.width == kOnTheSide) {
        return on_the_side_.at(place);
    }
    return {slot.width, slot.height};
}

void TextSizeTable::clear() {
    chars_ = {};
    slots_ = {};
    on_the_side_ = {};
    count_ = 0;
}

}  // namespace chronark
