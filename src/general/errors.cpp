/*
 * Captures the active calls inside the constructors of ChronarkError, so the frames are taken
 * before any unwinding discards them.
 */
#include "general/errors.h"

#include <execinfo.h>

#include <array>

namespace chronark {

StackFrames capture_stack_frames() {
    // On a deeper stack the outermost calls are lost, and dropping this function's own frame
    // leaves at most 63.
    constexpr int max_frames = 64;
    std::array<void*, max_frames> buffer{};
    const int count = ::backtrace(buffer.data(), max_frames);
    // The first frame is this function.
    return count > 1 ? StackFrames(buffer.begin() + 1, buffer.begin() + count) : StackFrames();
}

ChronarkError::ChronarkError(const std::string& message)
    : std::runtime_error(message),
      frames_(std::make_shared<const StackFrames>(capture_stack_frames())) {}

ChronarkError::ChronarkError(const char* message)
    : std::runtime_error(message),
      frames_(std::make_shared<const StackFrames>(capture_stack_frames())) {}

}  // namespace chronark
