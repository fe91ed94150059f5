#pragma once

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"

#include <memory>
#include <string>

namespace chronark::testing {

// A category stored in the document under the parent.
inline std::shared_ptr<Category> stored_category(
    MemoryDB& db, const std::string& name, const std::shared_ptr<Category>& parent = nullptr) {
    auto made = db.new_category();
    made->set_name(name);
    made->set_parent(parent);
    db.save_category(made);
    return made;
}

// An empty container stored in the document.
inline std::shared_ptr<Container> stored_container(MemoryDB& db, const std::string& text) {
    auto made = db.new_container({.text = text});
    db.save_event(made);
    return made;
}

}  // namespace chronark::testing
