#include "canvas/data/base.h"

#include "canvas/data/memorydb/db.h"
#include "general/errors.h"

namespace chronark {

void ItemBase::set_db(const DbToken& db) {
    if (db_ && db_ != db) {
        throw ValueError("Can't change db");
    }
    db_ = db;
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
