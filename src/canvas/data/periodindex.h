#pragma once

#include "canvas/data/immutable.h"
#include "canvas/data/timeperiod.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace chronark {

// The stored periods of one kind of record, for finding those that touch a period in
// O(log n + answers): a persistent treap ordered by (start, id), each node knowing the
// latest end below it. A change copies the path to the changed node and shares the rest,
// so every state of a document can keep its own index. Records without a period are not
// in it. The nodes keep their records, whose periods they read.
template <typename Record>
class PeriodIndex {
  public:
    using RecordPtr = std::shared_ptr<const Record>;

    PeriodIndex() = default;

    // From (id, record) pairs; those without a period are left out. The nodes are made in
    // order into one block, which every later version of the index keeps.
    template <typename Range>
    static PeriodIndex build(const Range& records) {
        std::vector<Key> keys;
        keys.reserve(records.size());
        bool plain = true;
        std::optional<TimeKind> kind;
        for (const auto& [id, record] : records) {
            if (record->time_period) {
                Key& key = keys.emplace_back(Key{0, 0, id, &record});
                plain = plain && plain_start(record->time_period->start_time(), kind, key);
            }
        }
        if (plain) {
            std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
                if (a.day != b.day) {
                    return a.day < b.day;
                }
                if (a.second != b.second) {
                    return a.second < b.second;
                }
                return a.id < b.id;
            });
        } else {
            std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
                return before(a.id, **a.record, b.id, **b.record);
            });
        }
        PeriodIndex index;
        if (keys.empty()) {
            return index;
        }
        auto block = std::make_shared<std::vector<Node>>();
        block->reserve(keys.size());
        // A treap from its keys in order: the right spine on a stack, in O(n).
        std::vector<Node*> spine;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The records lie in store order, the keys in time order: each record is fetched
            // a few keys ahead of its node, which takes a handle to it and reads its period.
            if (i + kFetchAhead < keys.size()) {
                const Record* ahead = keys[i + kFetchAhead].record->get();
                __builtin_prefetch(ahead);
                __builtin_prefetch(&ahead->time_period);
            }
            const Key& key = keys[i];
            Node& node = block->emplace_back(key.id, *key.record);
            Node* last = nullptr;
            const std::uint64_t priority = node.priority();
            while (!spine.empty() && spine.back()->priority() < priority) {
                last = spine.back();
                spine.pop_back();
                last->update_latest_end();
                if (!spine.empty()) {
                    spine.back()->right = in_block(last);
                }
            }
            node.left = in_block(last);
            if (!spine.empty()) {
                spine.back()->right = in_block(&node);
            }
            spine.push_back(&node);
        }
        for (auto it = spine.rbegin(); it != spine.rend(); ++it) {
            (*it)->update_latest_end();
        }
        index.root_ = in_block(spine.front());
        index.block_ = std::move(block);
        return index;
    }

    // The record under its id replaced by another (either may be nullptr: none).
    PeriodIndex replace(Id id, const RecordPtr& old_record, const RecordPtr& new_record) const {
        PeriodIndex result = *this;
        if (old_record && old_record->time_period) {
            result.root_ = erase(root_, id, *old_record);
        }
        if (new_record && new_record->time_period) {
            result.root_ = insert(result.root_, std::make_shared<Node>(id, new_record));
        }
        return result;
    }

    // Calls found(id, record) for every record whose period touches the period (closed
    // periods: touching ends count), in the order of their starts.
    template <typename Found>
    void for_each_touching(const TimePeriod& period, Found&& found) const {
        const std::span<const Node> block =
            block_ ? std::span<const Node>(*block_) : std::span<const Node>();
        visit(root_.get(), period, found, block);
    }

  private:
    // How many nodes ahead of the build its record is fetched.
    static constexpr std::size_t kFetchAhead = 8;

    struct Node {
        Node(Id node_id, RecordPtr node_record) : id(node_id), record(std::move(node_record)) {}
        const TimePeriod& period() const { return *record->time_period; }
        // Worked out from the id when asked: a node then fills one cache line.
        std::uint64_t priority() const { return mix(id); }
        void update_latest_end() {
            latest_end = &period().end_time();
            for (const Node* child : {left.get(), right.get()}) {
                if (child != nullptr && *latest_end < *child->latest_end) {
                    latest_end = child->latest_end;
                }
            }
        }

        Id id;
        RecordPtr record;
        // Points into this node or one below it, which the node or the block keeps alive.
        const Time* latest_end = nullptr;
        std::shared_ptr<Node> left;
        std::shared_ptr<Node> right;
    };
    using NodePtr = std::shared_ptr<Node>;

    // A record's place in the order: a start of a julian-day calendar as its day and second
    // when the day fits 64 bits.
    struct Key {
        std::int64_t day;
        std::int64_t second;
        Id id;
        const RecordPtr* record;
    };

    // Gives the key the start's day and second: false when the start has none, or is of
    // another calendar than the starts before it, whose keys then order as times.
    static bool plain_start(const Time& start, std::optional<TimeKind>& kind, Key& key) {
        if (!start.is_julian() || (kind && *kind != start.kind())) {
            return false;
        }
        const auto day = start.julian_day().small_value();
        if (!day) {
            return false;
        }
        kind = start.kind();
        key.day = *day;
        key.second = start.seconds();
        return true;
    }

    // A node of the block, which holds it: a link that keeps nothing alive.
    static NodePtr in_block(Node* node) { return NodePtr(NodePtr(), node); }

    static std::uint64_t mix(Id id) {
        auto x = static_cast<std::uint64_t>(id) + 0x9e3779b97f4a7c15ULL;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        return x ^ (x >> 31);
    }

    static bool before(Id a_id, const Record& a, Id b_id, const Record& b) {
        const Time& a_start = a.time_period->start_time();
        const Time& b_start = b.time_period->start_time();
        if (a_start < b_start) {
            return true;
        }
        return !(b_start < a_start) && a_id < b_id;
    }

    static NodePtr with_children(const Node& node, NodePtr left, NodePtr right) {
        auto copy = std::make_shared<Node>(node);
        copy->left = std::move(left);
        copy->right = std::move(right);
        copy->update_latest_end();
        return copy;
    }

    // The nodes before (id, record) and those at or after it.
    static std::pair<NodePtr, NodePtr> split(const NodePtr& node, Id id, const Record& record) {
        if (!node) {
            return {};
        }
        if (before(node->id, *node->record, id, record)) {
            auto [low, high] = split(node->right, id, record);
            return {with_children(*node, node->left, std::move(low)), std::move(high)};
        }
        auto [low, high] = split(node->left, id, record);
        return {std::move(low), with_children(*node, std::move(high), node->right)};
    }

    static NodePtr merge(const NodePtr& low, const NodePtr& high) {
        if (!low || !high) {
            return low ? low : high;
        }
        if (low->priority() > high->priority()) {
            return with_children(*low, low->left, merge(low->right, high));
        }
        return with_children(*high, merge(low, high->left), high->right);
    }

    static NodePtr insert(const NodePtr& node, NodePtr added) {
        if (!node || added->priority() > node->priority()) {
            auto [low, high] = split(node, added->id, *added->record);
            added->left = std::move(low);
            added->right = std::move(high);
            added->update_latest_end();
            return added;
        }
        if (before(added->id, *added->record, node->id, *node->record)) {
            return with_children(*node, insert(node->left, std::move(added)), node->right);
        }
        return with_children(*node, node->left, insert(node->right, std::move(added)));
    }

    static NodePtr erase(const NodePtr& node, Id id, const Record& record) {
        if (!node) {
            return node;
        }
        if (node->id == id) {
            return merge(node->left, node->right);
        }
        if (before(id, record, node->id, *node->record)) {
            return with_children(*node, erase(node->left, id, record), node->right);
        }
        return with_children(*node, node->left, erase(node->right, id, record));
    }

    template <typename Found>
    static void visit(const Node* node, const TimePeriod& period, Found& found,
                      std::span<const Node> block) {
        while (node != nullptr && !(*node->latest_end < period.start_time())) {
            visit(node->left.get(), period, found, block);
            if (period.end_time() < node->period().start_time()) {
                return;
            }
            fetch_ahead(node, block);
            if (!(node->period().end_time() < period.start_time())) {
                found(node->id, node->record);
            }
            node = node->right.get();
        }
    }

    // The nodes of the block lie in the order of a visit: the record of one a few nodes
    // further on is fetched while this one is read.
    static void fetch_ahead(const Node* node, std::span<const Node> block) {
        const std::less<const Node*> before;
        if (before(node, block.data()) || !before(node, block.data() + block.size())) {
            return;
        }
        const auto at = static_cast<std::size_t>(node - block.data());
        if (at + kFetchAhead < block.size()) {
            const Record* ahead = block[at + kFetchAhead].record.get();
            __builtin_prefetch(ahead);
            __builtin_prefetch(&ahead->time_period);
        }
    }

    // The nodes made together by the build, kept alive for every version; links to them
    // keep nothing alive themselves.
    std::shared_ptr<const std::vector<Node>> block_;
    NodePtr root_;
};

}  // namespace chronark
