#pragma once

#include "canvas/data/immutable.h"

#include <cstddef>
#include <memory>

namespace chronark {

// Makes the records of events being read one after the other in rooms of many records
// each, instead of one allocation a record. A thread that reads thousands of events then
// asks its heap for room a few times, rather than having the heap grow a page at a time
// while the other reading threads wait on each growth. Each record owns itself as any
// record does; a room goes back to the heap with its last record. Used by one thread at a
// time; the records may go on any thread.
class EventRecordBlock {
  public:
    EventRecordBlock() = default;
    ~EventRecordBlock();
    EventRecordBlock(const EventRecordBlock&) = delete;
    EventRecordBlock& operator=(const EventRecordBlock&) = delete;

    // A new record of default values.
    std::shared_ptr<ImmutableEvent> make();

    struct Room;

  private:
    // The room the next record goes into, with space for it.
    Room& room_for_next();

    Room* room_ = nullptr;
    std::size_t next_records_ = 0;
};

}  // namespace chronark
