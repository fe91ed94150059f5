/*
 * Passes a failure to the installed handler or, while there is none, to standard error and an
 * error box.
 */
#include "wxgui/utils/failures.h"

#include "utils/utils.h"
#include "wxgui/utils/messages.h"

#include <iostream>
#include <utility>

namespace chronark {
namespace {

FailureHandler& installed_handler() {
    static FailureHandler handler;
    return handler;
}

}  // namespace

void set_unhandled_failure_handler(FailureHandler handler) {
    installed_handler() = std::move(handler);
}

void report_unhandled_failure(std::exception_ptr failure) {
    try {
        // An empty std::function tests false, so setting an empty handler brings back the fallback
        // below.
        if (installed_handler()) {
            installed_handler()(failure);
            return;
        }
        // Written before the box opens, so the text is out even if showing the box throws.
        std::cerr << ex_msg(failure) << std::endl;
        display_error_message(ex_msg(failure));
    } catch (...) {
        // Reporting must not fail in turn: the caller is a toolkit callback.
        std::cerr << "A failure could not be reported." << std::endl;
    }
}

}  // namespace chronark
