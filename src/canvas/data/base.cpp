/*
 * Ties an item to its document through a pointer that is never null, an unbound item pointing at
 * one shared empty token, and draws ids from the document on demand.
 */
#include "canvas/data/base.h"

#include "canvas/data/memorydb/db.h"
#include "general/errors.h"

namespace chronark {

namespace {

const DbToken no_document;

}  // namespace

ItemBase::ItemBase(DbToken db, std::optional<Id> id) : db_(&no_document), id_(id) {
    if (db) {
        own_db_ = std::make_unique<const DbToken>(std::move(db));
        db_ = own_db_.get();
    }
}

void ItemBase::set_db(const DbToken& db) {
    // The tokens are compared, not the documents, so an item whose document is gone still refuses
    // another one.
    if (*db_ && *db_ != db) {
        throw ValueError("Can't change db");
    }
    if (*db_ == db) {
        return;
    }
    if (!own_db_) {
        ItemArena::came_to_own(*this);
    }
    own_db_ = std::make_unique<const DbToken>(db);
    db_ = own_db_.get();
}

Id ItemBase::ensure_id() {
    if (!id_) {
        id_ = checked_db().next_id();
    }
    return *id_;
}

MemoryDB& ItemBase::checked_db() const {
    MemoryDB* document = db();
    if (document == nullptr) {
        throw ValueError("The item belongs to no document");
    }
    return *document;
}

}  // namespace chronark
