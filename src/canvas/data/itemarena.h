#pragma once

#include <memory>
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

    // The group the item is in now.
    static ItemArena& group_of(const ItemBase& item);

    // Puts both items into one group.
    static void join(const ItemBase& a, const ItemBase& b);

    // A handle to an item that keeps its group alive; nullptr for nullptr.
    template <typename T>
    static std::shared_ptr<T> handle(T* item);

  private:
    void adopt(std::unique_ptr<ItemBase> item);

    std::vector<std::unique_ptr<ItemBase>> items_;
    // Set once this group has been merged into another.
    std::shared_ptr<ItemArena> merged_into_;
};

}  // namespace chronark
