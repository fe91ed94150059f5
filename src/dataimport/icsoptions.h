#pragma once

#include <functional>

namespace chronark {

// The choices of the options dialog "Options for ICS import", all off by default.
struct IcsImportOptions {
    // A LOCATION property is added to the event's description.
    bool import_location = false;
    // A to-do's event starts at its alarm time instead of its due time.
    bool trigger_as_start_time = false;
    // A to-do's alarm time becomes the event's alert.
    bool trigger_as_alarm = false;
};

// Shows the options dialog modally and answers its three check boxes.
using IcsOptionsDialog = std::function<IcsImportOptions()>;

}  // namespace chronark
