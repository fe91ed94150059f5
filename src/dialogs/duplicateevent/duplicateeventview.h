#pragma once

#include "calendar/timetype.h"

#include <string>

namespace chronark {

// Positions of the direction choices, apart from the canvas's drawing directions of the
// same names.
namespace duplicate_direction {
inline constexpr int FORWARD = 0;
inline constexpr int BACKWARD = 1;
inline constexpr int BOTH = 2;
}  // namespace duplicate_direction

// What the duplicate-event controller needs of the dialog. The dialog implements it; tests
// use a mock.
class DuplicateEventView {
  public:
    virtual ~DuplicateEventView() = default;

    virtual void SetCount(int count) = 0;
    virtual int GetCount() = 0;
    virtual void SetFrequency(int frequency) = 0;
    virtual int GetFrequency() = 0;
    // FORWARD, BACKWARD or BOTH.
    virtual void SetDirection(int direction) = 0;
    virtual int GetDirection() = 0;
    // Chooses the step kind at that position of the calendar's list.
    virtual void SelectMovePeriodFnAtIndex(int index) = 0;
    // The step function of the chosen step kind.
    virtual DuplicateFunction GetMovePeriodFn() = 0;
    // The error box "Error" saying how many copies had no date.
    virtual void HandleDateErrors(int count) = 0;
    // Ends the dialog with OK.
    virtual void Close() = 0;
};

// "%d Events not duplicated due to missing dates.", translated and filled in.
std::string missing_dates_message(int count);

}  // namespace chronark
