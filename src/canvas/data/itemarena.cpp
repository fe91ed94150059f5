/*
 * Keeps items that link to each other in one group and merges groups when a link crosses them.
 * Separately allocated items are freed by their own pointers. Items placed in blocks are destroyed
 * only if they were noted as owning something, which must happen while the block storage still
 * exists.
 */
#include "canvas/data/itemarena.h"

#include "canvas/data/base.h"

#include <algorithm>
#include <functional>

namespace chronark {

ItemArena::~ItemArena() {
    // Before the blocks' storage goes; the virtual destructor destroys the whole object.
    std::sort(block_owners_.begin(), block_owners_.end(), std::less<>());
    // An item may be noted more than once: A, B, A sorts to A, A, B and shrinks to A, B. Without
    // this its destructor would run twice.
    block_owners_.erase(std::unique(block_owners_.begin(), block_owners_.end()),
                        block_owners_.end());
    for (ItemBase* owner : block_owners_) {
        owner->~ItemBase();
    }
}

void ItemArena::came_to_own(ItemBase& item) {
    ItemArena* group = item.arena_;
    if (group == nullptr) {
        return;
    }
    // Items outside the blocks belong to items_, so noting them here would destroy them twice.
    const bool in_block = std::any_of(group->blocks_.begin(), group->blocks_.end(),
                                      [&](const auto& block) { return block->holds(item); });
    if (in_block) {
        group->block_owners_.push_back(&item);
    }
}

void ItemArena::adopt(std::unique_ptr<ItemBase> item) {
    item->arena_ = this;
    items_.push_back(std::move(item));
    ++count_;
}

void ItemArena::join(const ItemBase& a, const ItemBase& b) {
    ItemArena* first = a.arena_;
    ItemArena* second = b.arena_;
    if (first == second || first == nullptr || second == nullptr) {
        return;
    }
    // On equal counts the first group stays. With 2 and 5 items the second stays and ends with 7.
    ItemArena* larger = first->count_ >= second->count_ ? first : second;
    ItemArena* smaller = larger == first ? second : first;
    for (auto& item : smaller->items_) {
        item->arena_ = larger;
        larger->items_.push_back(std::move(item));
    }
    smaller->items_.clear();
    for (auto& block : smaller->blocks_) {
        block->move_to(*larger);
        larger->blocks_.push_back(std::move(block));
    }
    smaller->blocks_.clear();
    larger->block_owners_.insert(larger->block_owners_.end(), smaller->block_owners_.begin(),
                                 smaller->block_owners_.end());
    smaller->block_owners_.clear();
    for (auto& kept : smaller->kept_) {
        larger->kept_.push_back(std::move(kept));
    }
    smaller->kept_.clear();
    larger->count_ += smaller->count_;
    smaller->count_ = 0;
    // Handles to the emptied group now keep the larger one alive through it.
    smaller->merged_into_ = larger->shared_from_this();
}

}  // namespace chronark
