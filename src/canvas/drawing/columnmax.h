#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace chronark {

// The largest key over ranges of pixel columns, for the collision searches of the layout:
// every placed box raises the key over its columns, and a new box asks for the largest key
// over its own. The columns that can occur are given up front (each box's first and last
// collision column). When they lie close together, as boxes clipped to the canvas do, every
// column between the first and the last has its own leaf; otherwise only the given columns
// have leaves, so that a few hundred thousand boxes far apart still cost O(log n) each.
template <typename Key>
class ColumnMax {
  public:
    static constexpr Key none() {
        if constexpr (std::is_integral_v<Key>) {
            return std::numeric_limits<Key>::min();
        } else {
            return {std::numeric_limits<std::int64_t>::min(),
                    std::numeric_limits<std::int64_t>::min()};
        }
    }

    // The columns every later range starts or ends at, in any order.
    explicit ColumnMax(std::vector<std::int64_t> columns) {
        if (columns.empty()) {
            return;
        }
        const auto [low, high] = std::minmax_element(columns.begin(), columns.end());
        first_column_ = *low;
        last_column_ = *high;
        // The columns from the first to the last, less one: exact in unsigned arithmetic.
        const std::uint64_t span =
            static_cast<std::uint64_t>(last_column_) - static_cast<std::uint64_t>(first_column_);
        const bool close = span < std::max<std::uint64_t>(kDirectSpan, 4 * columns.size());
        std::size_t count = static_cast<std::size_t>(span) + 1;
        if (!close) {
            std::sort(columns.begin(), columns.end());
            columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
            count = columns.size();
            columns_ = std::move(columns);
        }
        while (leaves_ < count) {
            leaves_ *= 2;
        }
        // Node 1 is the root; the walks may read one node past the last leaf.
        best_.assign(2 * leaves_ + 1, none());
        tag_.assign(2 * leaves_ + 1, none());
    }

    // Raises the key over the columns first to last (nothing when last < first).
    void raise(std::int64_t first, std::int64_t last, const Key& key) {
        const auto range = indexes(first, last);
        if (!range) {
            return;
        }
        std::size_t lo = range->first + leaves_;
        std::size_t hi = range->second + leaves_ + 1;
        // Every node that meets the range lies above one of its ends or inside it. A node's
        // best is never below its children's, so the walk up from an end stops at the first
        // node that holds the key already: all above it do too. It runs before the nodes
        // inside take the key, which would break that order.
        for (std::size_t node = lo / 2; node > 0 && best_[node] < key; node /= 2) {
            best_[node] = key;
        }
        for (std::size_t node = (hi - 1) / 2; node > 0 && best_[node] < key; node /= 2) {
            best_[node] = key;
        }
        // The nodes that make up the range take the key for all below them. A node is
        // taken when its end of the range is odd; node 0, which belongs to no range, takes
        // the key for one not taken, so that the walk has no branches to guess.
        for (; lo < hi; lo /= 2, hi /= 2) {
            const std::size_t take_lo = lo % 2;
            const std::size_t take_hi = hi % 2;
            hi -= take_hi;
            cover(lo & (0 - take_lo), key);
            cover(hi & (0 - take_hi), key);
            lo += take_lo;
        }
    }

    // The largest key over the columns first to last, none() when no range covers any.
    Key largest(std::int64_t first, std::int64_t last) const {
        const auto range = indexes(first, last);
        if (!range) {
            return none();
        }
        std::size_t lo = range->first + leaves_;
        std::size_t hi = range->second + leaves_ + 1;
        Key result = none();
        // A key raised over a node above either end holds for a column of the range; the
        // two ends share the nodes from where their paths meet.
        std::size_t left = lo / 2;
        std::size_t right = (hi - 1) / 2;
        for (; left != right; left /= 2, right /= 2) {
            result = std::max(result, std::max(tag_[left], tag_[right]));
        }
        for (; left > 0; left /= 2) {
            result = std::max(result, tag_[left]);
        }
        for (; lo < hi; lo /= 2, hi /= 2) {
            const std::size_t take_lo = lo % 2;
            const std::size_t take_hi = hi % 2;
            hi -= take_hi;
            result = std::max(result, taken(best_[lo], take_lo));
            result = std::max(result, taken(best_[hi], take_hi));
            lo += take_lo;
        }
        return result;
    }

  private:
    // Spans of up to this many columns, or four per given column, get a leaf per column.
    static constexpr std::uint64_t kDirectSpan = 64;

    struct Range {
        std::size_t first;
        std::size_t second;
    };

    // The key when take is 1, none() when it is 0: for whole numbers without a branch.
    static Key taken(const Key& key, std::size_t take) {
        if constexpr (std::is_integral_v<Key>) {
            const Key mask = static_cast<Key>(0 - take);
            return (key & mask) | (none() & ~mask);
        } else {
            return take != 0 ? key : none();
        }
    }

    void cover(std::size_t node, const Key& key) {
        tag_[node] = std::max(tag_[node], key);
        best_[node] = std::max(best_[node], key);
    }

    std::optional<Range> indexes(std::int64_t first, std::int64_t last) const {
        if (last < first || best_.empty()) {
            return std::nullopt;
        }
        if (columns_.empty()) {
            first = std::max(first, first_column_);
            last = std::min(last, last_column_);
            if (last < first) {
                return std::nullopt;
            }
            return Range{static_cast<std::size_t>(static_cast<std::uint64_t>(first) -
                                                  static_cast<std::uint64_t>(first_column_)),
                         static_cast<std::size_t>(static_cast<std::uint64_t>(last) -
                                                  static_cast<std::uint64_t>(first_column_))};
        }
        const auto lo = std::lower_bound(columns_.begin(), columns_.end(), first);
        const auto hi = std::upper_bound(columns_.begin(), columns_.end(), last);
        if (lo >= hi) {
            return std::nullopt;
        }
        return Range{static_cast<std::size_t>(lo - columns_.begin()),
                     static_cast<std::size_t>(hi - columns_.begin()) - 1};
    }

    // The given columns when only they have leaves, else empty.
    std::vector<std::int64_t> columns_;
    std::int64_t first_column_ = 0;
    std::int64_t last_column_ = 0;
    std::size_t leaves_ = 1;
    // Per node: the largest key raised over any of its columns, and the largest raised
    // over all of them at once.
    std::vector<Key> best_;
    std::vector<Key> tag_;
};

}  // namespace chronark
