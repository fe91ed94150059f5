// The one place that turns call addresses into names; it alone chooses the way of reading
// the debug information.
#define BOOST_STACKTRACE_USE_BACKTRACE
#include "wxgui/setup/stacktrace.h"

#include <boost/stacktrace.hpp>

namespace chronark {

std::string stack_trace_text(const StackFrames& frames) {
    std::string text;
    int number = 0;
    for (void* address : frames) {
        const boost::stacktrace::frame frame(address);
        text += "#" + std::to_string(number++) + " " + boost::stacktrace::to_string(frame) + "\n";
    }
    return text;
}

std::string stack_trace_of(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const ChronarkError& failure) {
        return stack_trace_text(failure.stack_frames());
    } catch (...) {
        return stack_trace_text(capture_stack_frames());
    }
}

}  // namespace chronark
