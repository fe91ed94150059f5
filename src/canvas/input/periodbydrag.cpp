/*
 * Turns a drag into a period by keeping three plain times: the one under the press, the one under
 * the pointer and the last one that gave a valid period. A motion or a scroll of the view runs one
 * step, which updates the times and the shading. Periods are not stored but formed and snapped
 * again from those times when asked for. At the release the subclass's action reads the last valid
 * period before the shading goes and the idle state comes in.
 */
#include "canvas/input/periodbydrag.h"

#include "general/errors.h"
#include "general/translation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace chronark {

SelectPeriodByDragInputHandler::SelectPeriodByDragInputHandler(InputHandlerState& state,
                                                               DragCanvas& canvas,
                                                               const Time& initial_time)
    : ScrollViewInputHandler(state, canvas),
      initial_time_(initial_time),
      last_valid_time_(initial_time),
      current_time_(initial_time) {}

void SelectPeriodByDragInputHandler::mouse_moved(const Cursor& cursor, const Keyboard& keyboard) {
    ScrollViewInputHandler::mouse_moved(cursor, keyboard);
    if (!ended()) {
        period_step();
    }
}

void SelectPeriodByDragInputHandler::left_mouse_up() {
    if (!end_scroll_drag()) {
        return;
    }
    run_every_step({[this] { end_action(); }, [this] { leave(); }});
}

void SelectPeriodByDragInputHandler::cancel() {
    if (!end_scroll_drag()) {
        return;
    }
    run_every_step({[this] { state_.display_status(""); }, [this] { leave(); }});
}

// The times are put in order before they are snapped, so the direction of the drag does not
// matter: a press at 10:00 and a pointer at 8:00 give a period starting at the snap of 8:00.
// `std::minmax` returns references here, which is sound because both times outlive the call.
TimePeriod SelectPeriodByDragInputHandler::period_between(const Time& time) const {
    const auto [start, end] = std::minmax(initial_time_, time);
    return TimePeriod(canvas_.Snap(start), canvas_.Snap(end));
}

void SelectPeriodByDragInputHandler::period_step() {
    std::optional<TimePeriod> period;
    try {
        // The order matters: `get_current_period` reads `current_time_`, and `last_valid_time_`
        // takes over the new time after the period has been formed without an exception. Setting
        // it earlier would leave the fallback with a time that cannot be used.
        current_time_ = canvas_.GetTimeAt(last_x());
        period = get_current_period();
        last_valid_time_ = current_time_;
    } catch (const ValueError&) {
        period.reset();
    } catch (const std::overflow_error&) {
        period.reset();
    }
    canvas_.SetPeriodSelection(period ? *period : get_last_valid_period());
}

void SelectPeriodByDragInputHandler::leave() {
    run_every_step({
        [this] { canvas_.SetPeriodSelection(std::nullopt); },
        [this] { state_.change_to_no_op(); },
        [this] { state_.edit_ends(); },
    });
}

CreatePeriodEventByDragInputHandler::CreatePeriodEventByDragInputHandler(InputHandlerState& state,
                                                                         DragCanvas& canvas,
                                                                         Editor editor,
                                                                         const Time& initial_time)
    : SelectPeriodByDragInputHandler(state, canvas, initial_time), editor_(std::move(editor)) {
    state_.display_status(tr("Select region for event"));
}

void CreatePeriodEventByDragInputHandler::end_action() {
    // The status is cleared before the editor is called, so that a message set from the editor is
    // not wiped out.
    state_.display_status("");
    editor_(state_, get_last_valid_period());
}

ZoomByDragInputHandler::ZoomByDragInputHandler(InputHandlerState& state, DragCanvas& canvas,
                                               const Time& initial_time)
    : SelectPeriodByDragInputHandler(state, canvas, initial_time) {
    state_.display_status(tr("Select region to zoom into"));
}

void ZoomByDragInputHandler::end_action() {
    // The period is copied into the function given to the navigation, which ignores the period on
    // display and returns the selected one. Clearing the status first leaves a refusal message of
    // the navigation standing.
    const TimePeriod period = get_last_valid_period();
    state_.display_status("");
    canvas_.NavigateWithFunction([period](const TimePeriod&) { return period; });
}

}  // namespace chronark
