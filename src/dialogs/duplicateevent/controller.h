#pragma once

#include "canvas/data/base.h"
#include "canvas/data/timeperiod.h"
#include "dialogs/duplicateevent/duplicateeventview.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace chronark {

class Event;
class MemoryDB;

// The step indices of the copies, in the order they are made: forward 1..n, backward
// -n..-1, both -n..-1 then 1..n.
std::vector<std::int64_t> duplicate_indices(int direction, int count);

// The periods of the copies and how many indices gave no date.
struct DuplicatePeriods {
    std::vector<TimePeriod> periods;
    int missing = 0;
};

DuplicatePeriods duplicate_periods(const TimePeriod& source, const DuplicateFunction& step,
                                   const std::vector<std::int64_t>& indices,
                                   std::int64_t frequency);

// Stores copies of one event, a container with copies of all its sub-events.
class EventDuplicator {
  public:
    explicit EventDuplicator(MemoryDB& db) : db_(db) {}

    // One copy per period, in order, all in one "Duplicate event" transaction: one undo step
    // and one write of the file, also when there are no periods. A copy joins the source's
    // container; a container's copy gets copies of the source's sub-events, moved by the
    // distance between the two containers' starts.
    void duplicate(const Event& event, const std::vector<TimePeriod>& periods);

  private:
    void duplicate_container(const Event& container, const TimePeriod& period);

    MemoryDB& db_;
};

// The logic of the duplicate-event dialog: one, forward, every step of the first kind when
// it opens; on OK it stores the copies and says how many had no date.
class DuplicateEventDialogController {
  public:
    explicit DuplicateEventDialogController(DuplicateEventView& view) : view_(view) {}

    // The document must outlive the controller; the event is a stored one.
    void on_init(MemoryDB& db, const std::shared_ptr<Event>& event);
    void on_ok();

  private:
    DuplicateEventView& view_;
    MemoryDB* db_ = nullptr;
    std::optional<Id> event_id_;
};

}  // namespace chronark
