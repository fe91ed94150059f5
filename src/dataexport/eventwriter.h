#pragma once

#include "canvas/data/immutable.h"
#include "canvas/data/statecache.h"
#include "db/textsink.h"

#include <vector>

namespace chronark {

class TimeType;

// Writes the `events` group of one state of a document straight from the stored records:
// every container (with the period of its arranged sub-events) by sort order, then the
// milestones in store order, then the events and sub-events by sort order, store order on
// ties. `containers` is what the document's read answers for the state's containers, in
// store order. It makes no item object, and no text of its own except for icons.
void write_event_group(TextSink& out, const TimeType& time_type, const ImmutableDB& state,
                       const std::vector<ShapedContainer>& containers);

}  // namespace chronark
