#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {

// The return addresses of the calls that were active at one moment, innermost first.
using StackFrames = std::vector<void*>;

// The calls active where the function is called, the caller's frame first.
StackFrames capture_stack_frames();

// The base of the program's own errors. It keeps the calls that were active where it was
// made, so that a report of an error nobody handled can say where it came from.
class ChronarkError : public std::runtime_error {
  public:
    explicit ChronarkError(const std::string& message);
    explicit ChronarkError(const char* message);

    const StackFrames& stack_frames() const { return *frames_; }

  private:
    // Shared, so that copying the error while it is thrown cannot fail.
    std::shared_ptr<const StackFrames> frames_;
};

// A value outside what an operation accepts: an overflow, a division by zero, a time
// before the first day of a calendar.
class ValueError : public ChronarkError {
  public:
    using ChronarkError::ChronarkError;
};

// Values of kinds that do not combine, such as times of two calendars.
class TypeError : public ChronarkError {
  public:
    using ChronarkError::ChronarkError;
};

}  // namespace chronark
