#pragma once

#include "general/errors.h"

#include <exception>
#include <string>

namespace chronark {

// One line per call, innermost first: the function, and its source file and line when
// the program's debug information has them.
std::string stack_trace_text(const StackFrames& frames);

// Where the error was raised when it is one of the program's own, else the calls active
// where this is asked (a handler that caught it).
std::string stack_trace_of(const std::exception_ptr& error);

}  // namespace chronark
