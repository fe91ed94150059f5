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
// collision column), so that a few hundred thousand boxes far apart cost O(log n) each.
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
    explicit ColumnMax(std::vector<std::int64_t> columns) : columns_(std::move(columns)) {
        std::sort(columns_.begin(), columns_.end());
        columns_.erase(std::unique(columns_.begin(), columns_.end()), columns_.end());
        leaves_ = 1;
        while (leaves_ < columns_.size()) {
            leaves_ *= 2;
        }
        best_.assign(2 * leaves_, none());
        tag_.assign(2 * leaves_, none());
    }

    // Raises the key over the columns first to last (nothing when last < first).
    void raise(std::int64_t first, std::int64_t last, const Key& key) {
        if (const auto range = indexes(first, last)) {
            raise(1, 0, leaves_ - 1, range->first, range->second, key);
        }
    }

    // The largest key over the columns first to last, none() when no range covers any.
    Key largest(std::int64_t first, std::int64_t last) const {
        if (const auto range = indexes(first, last)) {
            return largest(1, 0, leaves_ - 1, range->first, range->second);
        }
        return none();
    }

  private:
    struct Range {
        std::size_t first;
        std::size_t second;
    };
    std::optional<Range> indexes(std::int64_t first, std::int64_t last) const {
        if (last < first || columns_.empty()) {
            return std::nullopt;
        }
        const auto lo = std::lower_bound(columns_.begin(), columns_.end(), first);
        const auto hi = std::upper_bound(columns_.begin(), columns_.end(), last);
        if (lo >= hi) {
            return std::nullopt;
        }
        return Range{static_cast<std::size_t>(lo - columns_.begin()),
                     static_cast<std::size_t>(hi - columns_.begin()) - 1};
    }

    void raise(std::size_t node, std::size_t lo, std::size_t hi, std::size_t first,
               std::size_t last, const Key& key) {
        if (last < lo || hi < first) {
            return;
        }
        best_[node] = std::max(best_[node], key);
        if (first <= lo && hi <= last) {
            tag_[node] = std::max(tag_[node], key);
            return;
        }
        const std::size_t mid = lo + (hi - lo) / 2;
        raise(2 * node, lo, mid, first, last, key);
        raise(2 * node + 1, mid + 1, hi, first, last, key);
    }

    Key largest(std::size_t node, std::size_t lo, std::size_t hi, std::size_t first,
                std::size_t last) const {
        if (last < lo || hi < first) {
            return none();
        }
        if (first <= lo && hi <= last) {
            return best_[node];
        }
        const std::size_t mid = lo + (hi - lo) / 2;
        return std::max({tag_[node], largest(2 * node, lo, mid, first, last),
                         largest(2 * node + 1, mid + 1, hi, first, last)});
    }

    std::vector<std::int64_t> columns_;
    std::size_t leaves_ = 1;
    std::vector<Key> best_;
    std::vector<Key> tag_;
};

}  // namespace chronark
