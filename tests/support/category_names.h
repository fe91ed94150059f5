#pragma once

#include "canvas/data/category.h"
#include "canvas/data/memorydb/db.h"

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

}  // namespace chronark::testing
