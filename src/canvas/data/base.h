#pragma once

#include "canvas/data/immutable.h"
#include "canvas/data/itemarena.h"

#include <memory>
#include <optional>

namespace chronark {

class MemoryDB;

// Which document an item belongs to. Stays valid when the document is gone; it then names
// no document any more.
using DbToken = std::shared_ptr<MemoryDB*>;

// A value that the item's group keeps alive as long as the item (a read keeps its token and
// the state whose records its items show): the item points at it instead of holding a
// count of its own.
template <typename T>
struct GroupKept {
    const T* value;
};

// The base of every item: the owning document (set once), the id (nothing until the first
// save) and the group that owns the object. Items are handed out through shared_ptr handles
// (see ItemArena); they are not shared with anything else and not copied.
class ItemBase {
  public:
    explicit ItemBase(DbToken db = nullptr, std::optional<Id> id = std::nullopt);
    ItemBase(GroupKept<DbToken> db, Id id) noexcept : db_(db.value), id_(id) {}
    virtual ~ItemBase() = default;
    ItemBase(const ItemBase&) = delete;
    ItemBase& operator=(const ItemBase&) = delete;

    // The owning document, or nullptr.
    MemoryDB* db() const { return *db_ ? **db_ : nullptr; }
    const DbToken& db_token() const { return *db_; }
    // Binds the item to a document; ValueError "Can't change db" for a second document.
    void set_db(const DbToken& db);

    std::optional<Id> get_id() const { return id_; }
    bool has_id() const { return id_.has_value(); }
    ItemBase& set_id(std::optional<Id> id) {
        id_ = id;
        return *this;
    }
    // Draws the next id from the document when there is none. ValueError without a document.
    Id ensure_id();

  protected:
    // The document, or ValueError when the item has none.
    MemoryDB& checked_db() const;

  private:
    friend class ItemArena;

    // Never null: the item's own token, or one its group keeps.
    const DbToken* db_;
    std::unique_ptr<const DbToken> own_db_;
    std::optional<Id> id_;
    ItemArena* arena_ = nullptr;
};

ItemArena& ItemArena::group_of(const ItemBase& item) {
    return *item.arena_;
}

void ItemArena::place_in(ItemBase& item, ItemArena* group) {
    item.arena_ = group;
}

template <typename T>
std::shared_ptr<T> ItemArena::handle(T* item) {
    if (item == nullptr) {
        return nullptr;
    }
    return std::shared_ptr<T>(item->ItemBase::arena_->shared_from_this(), item);
}

}  // namespace chronark
