#include "canvas/data/itemarena.h"

#include "canvas/data/base.h"

namespace chronark {

ItemArena::~ItemArena() = default;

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
    for (auto& kept : smaller->kept_) {
        larger->kept_.push_back(std::move(kept));
    }
    smaller->kept_.clear();
    larger->count_ += smaller->count_;
    smaller->count_ = 0;
    smaller->merged_into_ = larger->shared_from_this();
}

}  // namespace chronark
