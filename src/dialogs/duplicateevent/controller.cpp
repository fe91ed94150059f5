/*
 * Turns the choices of the dialog into stored copies of one event. On OK, direction and count
 * become a list of step indices, each index times the frequency is passed to the chosen step
 * function, and the resulting periods go to the duplicator, which saves one copy per period.
 * Indices without a date are only counted, and that number goes back to the view. on_init has to
 * run before on_ok, since it supplies the document and the event id that on_ok works from.
 */
#include "dialogs/duplicateevent/controller.h"

#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/subevent.h"
#include "general/translation.h"

#include <string>

namespace chronark {

std::string missing_dates_message(int count) {
    return fill(tr("%d Events not duplicated due to missing dates."), {std::to_string(count)});
}

// Index 0 is left out because it would be the source's own position. BOTH with a count of 2 gives
// -2, -1, 1, 2; a count of 0 gives an empty list.
std::vector<std::int64_t> duplicate_indices(int direction, int count) {
    std::vector<std::int64_t> indices;
    if (direction == duplicate_direction::BACKWARD || direction == duplicate_direction::BOTH) {
        for (std::int64_t i = -count; i <= -1; ++i) {
            indices.push_back(i);
        }
    }
    if (direction == duplicate_direction::FORWARD || direction == duplicate_direction::BOTH) {
        for (std::int64_t i = 1; i <= count; ++i) {
            indices.push_back(i);
        }
    }
    return indices;
}

DuplicatePeriods duplicate_periods(const TimePeriod& source, const DuplicateFunction& step,
                                   const std::vector<std::int64_t>& indices,
                                   std::int64_t frequency) {
    DuplicatePeriods result;
    for (const std::int64_t index : indices) {
        // The frequency stretches the distance, not the number of copies: indices 1 and 2 with
        // frequency 3 ask for steps 3 and 6. An index without a date leaves no gap in the periods
        // and does not stop the later ones.
        if (auto period = step(source, index * frequency)) {
            result.periods.push_back(*period);
        } else {
            ++result.missing;
        }
    }
    return result;
}

void EventDuplicator::duplicate(const Event& event, const std::vector<TimePeriod>& periods) {
    db_.transact("Duplicate event", [&](auto&) {
        for (const TimePeriod& period : periods) {
            if (event.is_container()) {
                duplicate_container(event, period);
                continue;
            }
            auto copy = event.duplicate();
            copy->set_time_period(period);
            if (event.is_subevent()) {
                copy->set_container(event.get_container());
            }
            db_.save_event(copy);
        }
    });
}

void EventDuplicator::duplicate_container(const Event& container, const TimePeriod& period) {
    // The cast is unchecked, so callers must have tested is_container() first, as duplicate does.
    auto copy = std::static_pointer_cast<Container>(container.duplicate());
    copy->set_time_period(period);
    db_.save_event(copy);
    // Sub-events move by this plain distance, not by the step function, so they keep their offsets
    // from the container's start. If the copy starts 7 days after the source, a sub-event on day 3
    // lands on day 10.
    const Delta delta = period.start_time() - container.get_time_period().start_time();
    for (const auto& subevent : static_cast<const Container&>(container).subevents()) {
        auto sub_copy = subevent->duplicate();
        sub_copy->set_time_period(subevent->get_time_period().move_delta(delta));
        sub_copy->set_container(copy);
        db_.save_event(sub_copy);
    }
}

void DuplicateEventDialogController::on_init(MemoryDB& db, const std::shared_ptr<Event>& event) {
    db_ = &db;
    // Only the id is kept, so that on_ok works on the event as stored at that time.
    event_id_ = event->get_id();
    view_.SetCount(1);
    view_.SetFrequency(1);
    view_.SetDirection(duplicate_direction::FORWARD);
    view_.SelectMovePeriodFnAtIndex(0);
}

void DuplicateEventDialogController::on_ok() {
    // The stored item as it is now (a container with the sub-events it holds today), none
    // when it is gone.
    const auto source = event_id_ ? db_->find_event_with_id(*event_id_) : nullptr;
    // When the event is gone, nothing is stored and the dialog still closes.
    if (source) {
        const DuplicatePeriods copies = duplicate_periods(
            source->get_time_period(), view_.GetMovePeriodFn(),
            duplicate_indices(view_.GetDirection(), view_.GetCount()), view_.GetFrequency());
        EventDuplicator(*db_).duplicate(*source, copies.periods);
        if (copies.missing > 0) {
            view_.HandleDateErrors(copies.missing);
        }
    }
    view_.Close();
}

}  // namespace chronark
