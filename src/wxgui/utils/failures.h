#pragma once

#include <exception>
#include <functional>

namespace chronark {

// Where a failure goes that escaped a user action (an event handler, a timer tick): no
// exception may cross the toolkit's C callbacks, so those catch it and hand it here. The
// start-up installs the program's crash report; until then the failure's text is shown in
// an error box.
using FailureHandler = std::function<void(std::exception_ptr failure)>;

void set_unhandled_failure_handler(FailureHandler handler);
void report_unhandled_failure(std::exception_ptr failure);

// Calls the function; a failure it raises is reported, never thrown on.
template <class Function>
void run_guarded(Function&& function) noexcept {
    try {
        function();
    } catch (...) {
        report_unhandled_failure(std::current_exception());
    }
}

}  // namespace chronark
