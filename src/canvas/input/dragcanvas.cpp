/*
 * Looks the event up by id in the document, falling back on the passed one without a document, id
 * or match.
 */
#include "canvas/input/dragcanvas.h"

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"

namespace chronark {

bool DragCanvas::EventEndsToday(const Event& event) {
    MemoryDB* db = chronark();
    const auto id = event.get_id();
    const auto stored = db && id ? db->find_event_with_id(*id) : nullptr;
    return stored ? stored->get_ends_today() : event.get_ends_today();
}

}  // namespace chronark
