#include "canvas/data/itemarena.h"

#include "canvas/data/base.h"

namespace chronark {

ItemArena::~ItemArena() = default;

void ItemArena::adopt(std::unique_ptr<ItemBase> item) {
    item->arena_ = this;
    items_.push_back(std::move(item));
}

ItemArena& ItemArena::group_of(const ItemBase& item) {
    return *item.arena_;
}

void ItemArena::join(const ItemBase& a, const ItemBase& b) {
    ItemArena* first = a.arena_;
    ItemArena* second = b.arena_;
    if (first == second || first == nullptr || second == nullptr) {
        return;
    }
    ItemArena* larger = first->items_.size() >= second->items_.size() ? first : second;
    ItemArena* smaller = larger == first ? second : first;
    for (auto& item : smaller->items_) {
        item->arena_ = larger;
        larger->items_.push_back(std::move(item));
    }
    smaller->items_.clear();
    smaller->merged_into_ = larger->shared_from_this();
}

}  // namespace chronark
