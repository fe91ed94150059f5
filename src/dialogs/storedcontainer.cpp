/*
 * Looks a container up among the stored ones by id, not by address, so another object with the
 * same id counts as stored.
 */
#include "dialogs/storedcontainer.h"

#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"

#include <algorithm>

namespace chronark {

bool is_stored_container(MemoryDB& db, const Container& container) {
    if (!container.has_id()) {
        return false;
    }
    const auto containers = db.get_containers();
    return std::any_of(containers.begin(), containers.end(),
                       [&](const auto& stored) { return stored->get_id() == container.get_id(); });
}

}  // namespace chronark
