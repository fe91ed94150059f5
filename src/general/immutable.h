#pragma once

#include "general/boxed.h"
#include "general/errors.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace chronark {

// A key that a dictionary or record does not hold: the caller's error.
class KeyError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

// A text between single quotes, or between double quotes when it holds a single quote and
// no double quote; backslashes, the chosen quote and control characters are escaped.
std::string quoted_text(std::string_view text);

// Debug texts of plain values, for diagnosis only. Nothing is "None".
std::string debug_text(std::monostate);
std::string debug_text(bool value);
std::string debug_text(int value);
std::string debug_text(std::int64_t value);
std::string debug_text(const std::string& value);

template <typename T>
requires requires(const T& value) {
    value.debug_text();
}
std::string debug_text(const T& value) {
    return value.debug_text();
}

template <typename T>
std::string debug_text(const std::optional<T>& value) {
    return value ? debug_text(*value) : debug_text(std::monostate{});
}

template <typename T>
std::string debug_text(const std::shared_ptr<const T>& value) {
    return value ? debug_text(*value) : debug_text(std::monostate{});
}

template <typename... Ts>
std::string debug_text(const std::variant<Ts...>& value) {
    return std::visit([](const auto& alternative) { return debug_text(alternative); }, value);
}

namespace immutable_detail {

// Values held through shared pointers compare by what they point to.
template <typename V>
bool values_equal(const V& a, const V& b) {
    return a == b;
}
template <typename T>
bool values_equal(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b) {
    return a == b || (a && b && *a == *b);
}

// Calls debug_text without being hidden by a member of that name, finding the overloads of
// later headers by argument-dependent lookup.
template <typename T>
std::string text_of(const T& value) {
    return debug_text(value);
}

// "Name({" then one indented line per entry, then "})"; nested texts indent further.
std::string entries_debug_text(std::string_view kind,
                               const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace immutable_detail

// A persistent radix tree from whole-number positions to slots, 32 ways per level, growing
// upwards as positions grow. Copying it shares every node; writing a slot copies the nodes
// on the path that someone else also holds and changes in place the ones held alone.
template <typename Slot>
class RadixTrie {
  public:
    static constexpr unsigned kBits = 5;
    static constexpr std::uint64_t kWidth = 1U << kBits;
    static constexpr std::uint64_t kMask = kWidth - 1;
    using Leaf = std::array<Slot, kWidth>;

    // The leaf that holds the position, or nullptr when none was ever written there.
    const Leaf* leaf(std::uint64_t position) const {
        if (!root_ || (position >> shift_ >> kBits) != 0) {
            return nullptr;
        }
        const Node* node = root_.get();
        for (unsigned shift = shift_; shift > 0 && node != nullptr; shift -= kBits) {
            node = static_cast<const Branch*>(node)->kids[(position >> shift) & kMask].get();
        }
        return node == nullptr ? nullptr : &static_cast<const LeafNode*>(node)->slots;
    }

    Slot& writable(std::uint64_t position) {
        if (!root_) {
            root_ = std::make_shared<LeafNode>();
        }
        while ((position >> shift_ >> kBits) != 0) {
            auto root = std::make_shared<Branch>();
            root->kids[0] = std::move(root_);
            root_ = std::move(root);
            shift_ += kBits;
        }
        std::shared_ptr<Node>* node = &root_;
        for (unsigned shift = shift_; shift > 0; shift -= kBits) {
            auto& kid = own<Branch>(*node).kids[(position >> shift) & kMask];
            if (!kid) {
                kid = shift == kBits ? std::shared_ptr<Node>(std::make_shared<LeafNode>())
                                     : std::shared_ptr<Node>(std::make_shared<Branch>());
            }
            node = &kid;
        }
        return own<LeafNode>(*node).slots[position & kMask];
    }

    bool shares_root_with(const RadixTrie& other) const { return root_ == other.root_; }

  private:
    struct Node {};
    struct LeafNode : Node {
        Leaf slots{};
    };
    struct Branch : Node {
        std::array<std::shared_ptr<Node>, kWidth> kids;
    };

    template <typename N>
    static N& own(std::shared_ptr<Node>& node) {
        if (node.use_count() != 1) {
            node = std::make_shared<N>(*static_cast<const N*>(node.get()));
        }
        return *static_cast<N*>(node.get());
    }

    std::shared_ptr<Node> root_;
    unsigned shift_ = 0;
};

// A persistent dictionary keyed by whole numbers (the record ids): an insertion-ordered map
// that never changes once made. Every change answers a new dictionary and leaves this one
// intact, sharing all unchanged entries with it (a change copies one short path of a tree,
// not the whole map), so the undo history can keep old states cheaply. A replaced key keeps
// its first position; new keys go to the end; removing a key keeps the order of the rest.
//
// A change made on an rvalue whose tree it alone owns happens in place: nobody can observe
// it, and a loop of `d = std::move(d).update(k, v)` costs the same per step at any size.
template <std::integral K, typename V>
class ImmutableDict {
  public:
    using Entry = std::pair<K, V>;

    ImmutableDict() = default;
    // Later pairs replace earlier ones under equal keys.
    ImmutableDict(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) {
            assign(key, value);
        }
    }

    ImmutableDict update(K key, V value) const& {
        return ImmutableDict(*this).update(key, std::move(value));
    }
    ImmutableDict update(K key, V value) && {
        assign(key, std::move(value));
        return std::move(*this);
    }
    // This value's entries merged with the given ones, in their order.
    ImmutableDict update(const ImmutableDict& other) const& {
        return ImmutableDict(*this).update(other);
    }
    ImmutableDict update(const ImmutableDict& other) && {
        for (const auto& [key, value] : other) {
            assign(key, value);
        }
        return std::move(*this);
    }
    ImmutableDict update(std::initializer_list<Entry> entries) const& {
        return ImmutableDict(*this).update(entries);
    }
    ImmutableDict update(std::initializer_list<Entry> entries) && {
        for (const auto& [key, value] : entries) {
            assign(key, value);
        }
        return std::move(*this);
    }

    // A new dictionary without the key; KeyError when the key is not there.
    ImmutableDict remove(K key) const& { return ImmutableDict(*this).remove(key); }
    ImmutableDict remove(K key) && {
        erase(key);
        return std::move(*this);
    }

    // The same keys in the same order, each value replaced by function(value).
    template <typename F>
    auto map(F&& function) const {
        using R = std::decay_t<std::invoke_result_t<F&, const V&>>;
        ImmutableDict<K, R> result;
        for (const auto& [key, value] : *this) {
            result = std::move(result).update(key, function(value));
        }
        return result;
    }

    // The value for the key, or nullptr.
    const V* find(K key) const {
        const std::uint64_t seq = seq_of(key);
        return seq == 0 ? nullptr : &entry_at(seq - 1)->second;
    }
    std::optional<V> get(K key) const {
        const V* value = find(key);
        return value == nullptr ? std::nullopt : std::optional<V>(*value);
    }
    V get(K key, V fallback) const {
        const V* value = find(key);
        return value == nullptr ? std::move(fallback) : *value;
    }
    // KeyError when the key is not there.
    const V& operator[](K key) const {
        const V* value = find(key);
        if (value == nullptr) {
            throw KeyError("Key not in dictionary: " + std::to_string(key));
        }
        return *value;
    }
    bool contains(K key) const { return seq_of(key) != 0; }
    // The key's place in the order of this value: larger for a later key, 0 for none.
    std::uint64_t position(K key) const { return seq_of(key); }
    // No key of this value has a place beyond this one.
    std::uint64_t last_position() const { return next_seq_; }
    // The entry at the place of a key of this value.
    const Entry& at_position(std::uint64_t position) const { return *entry_at(position - 1); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        const_iterator() = default;
        reference operator*() const { return *entry_; }
        pointer operator->() const { return entry_; }
        const_iterator& operator++() {
            ++seq_;
            settle();
            return *this;
        }
        const_iterator operator++(int) {
            auto old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.seq_ == b.seq_;
        }

      private:
        friend class ImmutableDict;
        const_iterator(const ImmutableDict* dict, std::uint64_t seq) : dict_(dict), seq_(seq) {
            settle();
        }
        // Moves to the first live entry at or after seq_.
        void settle() {
            entry_ = nullptr;
            while (seq_ < dict_->next_seq_) {
                if (leaf_ == nullptr || (seq_ & Order::kMask) == 0) {
                    leaf_ = dict_->order_.leaf(seq_);
                }
                const auto& slot = (*leaf_)[seq_ & Order::kMask];
                if (slot) {
                    entry_ = &*slot;
                    return;
                }
                ++seq_;
            }
        }

        const ImmutableDict* dict_ = nullptr;
        std::uint64_t seq_ = 0;
        const typename RadixTrie<std::optional<Entry>>::Leaf* leaf_ = nullptr;
        const Entry* entry_ = nullptr;
    };

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, next_seq_); }

    // Equal entries under equal keys; the order does not matter.
    friend bool operator==(const ImmutableDict& a, const ImmutableDict& b) {
        if (a.order_.shares_root_with(b.order_) && a.next_seq_ == b.next_seq_) {
            return true;
        }
        if (a.size_ != b.size_) {
            return false;
        }
        for (const auto& [key, value] : a) {
            const V* other = b.find(key);
            if (other == nullptr || !immutable_detail::values_equal(value, *other)) {
                return false;
            }
        }
        return true;
    }

    std::string debug_text() const {
        std::vector<std::pair<std::string, std::string>> entries;
        entries.reserve(size_);
        for (const auto& [key, value] : *this) {
            entries.emplace_back(std::to_string(key), immutable_detail::text_of(value));
        }
        return immutable_detail::entries_debug_text("ImmutableDict", entries);
    }

  private:
    // The order maps a sequence number, given out in insertion order, to its entry; removed
    // entries leave an empty slot. The index maps a key to its sequence number plus one (0
    // for none).
    using Order = RadixTrie<std::optional<Entry>>;
    using Index = RadixTrie<std::uint64_t>;

    static std::uint64_t position_of(K key) { return static_cast<std::uint64_t>(key); }

    std::uint64_t seq_of(K key) const {
        const auto* leaf = index_.leaf(position_of(key));
        return leaf == nullptr ? 0 : (*leaf)[position_of(key) & Index::kMask];
    }
    const Entry* entry_at(std::uint64_t seq) const {
        return &*(*order_.leaf(seq))[seq & Order::kMask];
    }

    void assign(K key, V value) {
        const std::uint64_t seq = seq_of(key);
        if (seq != 0) {
            order_.writable(seq - 1)->second = std::move(value);
            return;
        }
        order_.writable(next_seq_).emplace(key, std::move(value));
        index_.writable(position_of(key)) = ++next_seq_;
        ++size_;
    }

    void erase(K key) {
        const std::uint64_t seq = seq_of(key);
        if (seq == 0) {
            throw KeyError("Key not in dictionary: " + std::to_string(key));
        }
        order_.writable(seq - 1).reset();
        index_.writable(position_of(key)) = 0;
        --size_;
        // Renumber once the empty slots outnumber the entries, so they cost O(1) amortised.
        const std::uint64_t holes = next_seq_ - size_;
        if (holes > Order::kWidth && holes > size_) {
            ImmutableDict compact;
            for (const auto& [k, v] : *this) {
                compact.assign(k, v);
            }
            *this = std::move(compact);
        }
    }

    Order order_;
    Index index_;
    std::uint64_t next_seq_ = 0;
    std::size_t size_ = 0;
};

class RecordKindBase;

// The declaration of one record field: its name and its default value, which is the value
// the field has in a record made without arguments.
template <typename Value>
struct Field {
    std::string name;
    Value default_value;
};

// What every record kind has: its name, its fields in declaration order, and the names no
// field may take (the record operations and everything a base kind declares).
class RecordKindBase {
  public:
    // ValueError "'x' is a reserved field name" when a field takes such a name.
    RecordKindBase(std::string name, std::vector<std::string> field_names,
                   const RecordKindBase* base = nullptr);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& field_names() const { return field_names_; }
    bool is_reserved(std::string_view name) const;
    // ValueError "'x' is not a valid field of K" unless the name is a field of this kind.
    std::size_t field_position(std::string_view name) const;

  private:
    std::string name_;
    std::vector<std::string> field_names_;
    std::vector<std::string> reserved_;
};

// A record kind: for each field, how to read and write it as a value of the kind's value
// type (a variant of the field types; std::monostate stands for nothing). Declared once per
// kind, when first used.
template <typename Record, typename Value>
class RecordKind : public RecordKindBase {
  public:
    struct Accessor {
        std::string name;
        Value (*read)(const Record&);
        void (*write)(Record&, const Value&);
    };

    RecordKind(std::string name, std::vector<Accessor> accessors,
               const RecordKindBase* base = nullptr)
        : RecordKindBase(std::move(name), names_of(accessors), base),
          accessors_(std::move(accessors)) {}

    const std::vector<Accessor>& accessors() const { return accessors_; }
    const Accessor& accessor(std::string_view name) const {
        return accessors_[field_position(name)];
    }
    // The fields with their defaults.
    std::vector<Field<Value>> fields() const {
        const Record defaults{};
        std::vector<Field<Value>> result;
        for (const auto& accessor : accessors_) {
            result.push_back({accessor.name, accessor.read(defaults)});
        }
        return result;
    }

    // An accessor over a data member; optional members read as std::monostate when empty.
    template <auto Member>
    static Accessor field(std::string name) {
        return Accessor{std::move(name), &read_member<Member>, &write_member<Member>};
    }

  private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <typename T>
    struct IsOptional<Boxed<T>> : std::true_type {};

    template <auto Member>
    static Value read_member(const Record& record) {
        const auto& member = record.*Member;
        using M = std::decay_t<decltype(member)>;
        if constexpr (IsOptional<M>::value) {
            return member ? Value(*member) : Value(std::monostate{});
        } else {
            return Value(member);
        }
    }

    template <auto Member>
    static void write_member(Record& record, const Value& value) {
        auto& member = record.*Member;
        using M = std::decay_t<decltype(member)>;
        if constexpr (IsOptional<M>::value) {
            if (std::holds_alternative<std::monostate>(value)) {
                member.reset();
                return;
            }
            member = checked_get<typename M::value_type>(value);
        } else {
            member = checked_get<M>(value);
        }
    }

    template <typename T>
    static const T& checked_get(const Value& value) {
        if (const T* alternative = std::get_if<T>(&value)) {
            return *alternative;
        }
        throw TypeError("Wrong kind of value for a field of a record");
    }

    static std::vector<std::string> names_of(const std::vector<Accessor>& accessors) {
        std::vector<std::string> names;
        for (const auto& accessor : accessors) {
            names.push_back(accessor.name);
        }
        return names;
    }

    std::vector<Accessor> accessors_;
};

// Base of the record kinds: a value with a fixed set of named fields, each with a default.
// A kind is a plain struct deriving from ImmutableRecord<Kind, Value> whose data members are
// its fields, with a static `kind()` answering its RecordKind. Records are shared through
// std::shared_ptr<const Kind>; a change makes a new record and never touches the old one.
// Equality is the struct's own, so records of different kinds, or a record and a
// dictionary, never compare.
template <typename Derived, typename Value>
class ImmutableRecord {
  public:
    using FieldValue = Value;
    using Named = std::pair<std::string_view, Value>;

    // The defaults, then the named values in order. ValueError "'x' is not a valid field of
    // K" for a name the kind does not declare; nothing is made then.
    static Derived make(std::initializer_list<Named> named) { return Derived{}.update(named); }

    // A record of the same kind with the named fields replaced.
    Derived update(std::initializer_list<Named> named) const {
        const auto& kind = Derived::kind();
        for (const auto& entry : named) {
            kind.field_position(entry.first);
        }
        Derived result = self();
        for (const auto& [name, value] : named) {
            kind.accessor(name).write(result, value);
        }
        return result;
    }

    std::optional<Value> get(std::string_view name) const {
        const auto& kind = Derived::kind();
        for (const auto& accessor : kind.accessors()) {
            if (accessor.name == name) {
                return accessor.read(self());
            }
        }
        return std::nullopt;
    }
    Value operator[](std::string_view name) const {
        auto value = get(name);
        if (!value) {
            throw KeyError("Key not in record: " + quoted_text(name));
        }
        return *std::move(value);
    }
    bool contains(std::string_view name) const { return get(name).has_value(); }
    std::size_t size() const { return Derived::kind().accessors().size(); }
    // The (field name, value) pairs in declaration order.
    std::vector<std::pair<std::string, Value>> items() const {
        std::vector<std::pair<std::string, Value>> result;
        for (const auto& accessor : Derived::kind().accessors()) {
            result.emplace_back(accessor.name, accessor.read(self()));
        }
        return result;
    }

    std::string debug_text() const {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto& [name, value] : items()) {
            entries.emplace_back(quoted_text(name), immutable_detail::text_of(value));
        }
        return immutable_detail::entries_debug_text(Derived::kind().name(), entries);
    }

    friend bool operator==(const ImmutableRecord&, const ImmutableRecord&) = default;

  private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace chronark
