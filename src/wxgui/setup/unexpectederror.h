#pragma once

#include <exception>
#include <functional>

namespace chronark {

// What is done with an error that escaped an event handler.
using UnexpectedErrorHandler = std::function<void(const std::exception_ptr& error)>;

// Installs the handler and answers the one it replaces (empty when none was installed).
UnexpectedErrorHandler set_unexpected_error_handler(UnexpectedErrorHandler handler);

// Hands the error to the installed handler; false when none is installed. A failure of
// the handler itself goes no further.
bool handle_unexpected_error(const std::exception_ptr& error);

// The program's handler: the crash report in the feedback dialog, without an owner window.
// The event loop goes on afterwards.
void report_unexpected_error(const std::exception_ptr& error);

}  // namespace chronark
