#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace chronark {

class ItemBase;

// Owns a group of item objects that link to each other (an event and its categories, a
// container and its sub-events, a category and its parents). Links between items are plain
// pointers inside one group, and every handle to an item keeps its whole group alive, so no
// link can dangle and the container/sub-event cycle needs no owner of its own. Linking two
// items of different groups first merges the smaller group into the larger one; the emptied
// group then forwards to the other, so old handles stay valid.
//
// One read of the document makes one group for all the objects it hands out; an item made
// on its own (a new item, a duplicate) starts a group of one.
class ItemArena : public std::enable_shared_from_this<ItemArena> {
  public:
    ItemArena() = default;
    ItemArena(const ItemArena&) = delete;
    ItemArena& operator=(const ItemArena&) = delete;
    ~ItemArena();

    // A new item in a new group of its own.
    template <typename T, typename... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        return std::make_shared<ItemArena>()->add<T>(std::forward<Args>(args)...);
    }

    // A new item in this group.
    template <typename T, typename... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = item.get();
        adopt(std::move(item));
        return std::shared_ptr<T>(shared_from_this(), raw);
    }

    // Room for that many items of one kind in one allocation, owned by this group; make()
    // places each one in turn. Cheaper than add() for the many objects of one read.
    template <typename T>
    class Block;
    template <typename T>
    Block<T>& add_block(std::size_t capacity);

    // The group the item is in now.
    static inline ItemArena& group_of(const ItemBase& item);

    // Keeps something alive as long as the group (or the group it is merged into) lives.
    void keep_alive(std::shared_ptr<const void> kept) { kept_.push_back(std::move(kept)); }

    // Puts both items into one group.
    static void join(const ItemBase& a, const ItemBase& b);

    // Told by an item when it first comes to own something: an item of a block is then
    // destroyed with its group, while the others of the block are let go unseen.
    static void came_to_own(ItemBase& item);

    // A handle to an item that keeps its group alive; nullptr for nullptr.
    template <typename T>
    static std::shared_ptr<T> handle(T* item);

  private:
    class AnyBlock {
      public:
        virtual ~AnyBlock() = default;
        virtual void move_to(ItemArena& group) = 0;
        virtual bool holds(const ItemBase& item) const = 0;
    };

    void adopt(std::unique_ptr<ItemBase> item);
    static inline void place_in(ItemBase& item, ItemArena* group);

    // Declared first, so that it is destroyed after the items, which may point into it.
    std::vector<std::shared_ptr<const void>> kept_;
    std::vector<std::unique_ptr<ItemBase>> items_;
    std::vector<std::unique_ptr<AnyBlock>> blocks_;
    // The items of blocks that came to own something, some more than once.
    std::vector<ItemBase*> block_owners_;
    // Items in items_ and blocks_ together.
    std::size_t count_ = 0;
    // Set once this group has been merged into another.
    std::shared_ptr<ItemArena> merged_into_;
};

template <typename T>
class ItemArena::Block : public ItemArena::AnyBlock {
  public:
    Block(ItemArena& group, std::size_t capacity)
        : group_(&group), items_(std::allocator<T>().allocate(capacity)), capacity_(capacity) {}
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    // Most objects of a read are dropped as they were made: their storage goes with the
    // block, and the group has destroyed those that came to own something.
    ~Block() override { std::allocator<T>().deallocate(items_, capacity_); }

    // The next item of the block; at most capacity of them.
    template <typename... Args>
    T& make(Args&&... args) {
        T* item = std::construct_at(items_ + size_, std::forward<Args>(args)...);
        ++size_;
        ++group_->count_;
        ItemArena::place_in(*item, group_);
        return *item;
    }

    // Makes count items side by side, cheaper than make() for each: make(at) places the next
    // one at the given storage and answers it. Answers the first; at most the room left.
    template <typename Make>
    T* make_each(std::size_t count, Make make) {
        static_assert(noexcept(make(items_)), "a half-made block is not kept");
        if (count > capacity_ - size_) {
            throw std::length_error("More items than their block has room for");
        }
        T* const first = items_ + size_;
        T* const end = first + count;
        ItemArena* const group = group_;
        for (T* at = first; at != end; ++at) {
            ItemArena::place_in(*make(at), group);
        }
        size_ += count;
        group->count_ += count;
        return first;
    }

    bool full() const { return size_ == capacity_; }
    ItemArena& group() const { return *group_; }

    void move_to(ItemArena& group) override {
        group_ = &group;
        for (std::size_t i = 0; i < size_; ++i) {
            ItemArena::place_in(items_[i], &group);
        }
    }

    bool holds(const ItemBase& item) const override {
        const std::less<const void*> before;
        return !before(&item, items_) && before(&item, items_ + size_);
    }

  private:
    ItemArena* group_;
    T* items_;
    std::size_t capacity_;
    std::size_t size_ = 0;
};

template <typename T>
ItemArena::Block<T>& ItemArena::add_block(std::size_t capacity) {
    auto block = std::make_unique<Block<T>>(*this, capacity);
    Block<T>& added = *block;
    blocks_.push_back(std::move(block));
    return added;
}

}  // namespace chronark
