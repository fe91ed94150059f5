#pragma once

#include <wx/utils.h>

#include <exception>

namespace chronark {

// Runs a handler of a toolkit event so that no failure crosses the toolkit's C callbacks:
// a failure rings the bell and leaves the control as the handler left it.
template <class Handler>
void run_guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception&) {
        wxBell();
    }
}

}  // namespace chronark
