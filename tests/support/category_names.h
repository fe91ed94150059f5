#pragma once

#include "canvas/data/category.h"
#include "canvas/data/memorydb/db.h"

#include <memory>
#include <string>
#include <vector>

namespace chronark::testing {

// The names of the document's categories in store order.
inline std::vector<std::string> category_names(MemoryDB& db) {
    std::vector<std::string> names;
    for (const auto& category : db.get_categories()) {
        names.push_back(category->get_name());
    }
    return names;
}

// A new top-level category of that name, stored.
inline std::shared_ptr<Category> stored_category(MemoryDB& db, const std::string& name) {
    auto made = db.new_category();
    made->set_name(name);
    db.save_category(made);
    return made;
}

}  // namespace chronark::testing
