#pragma once

#include <exception>
#include <functional>
#include <string>

namespace chronark {

// The error box: the message, whether to ask Yes or No; true for Yes.
using ErrorDialog = std::function<bool(const std::string& message, bool yes_no)>;

// Reports a failure: the error box asks the message, two line breaks and "Show more
// details?"; on Yes, `show_details` shows where the error came from.
void exception_report(const std::string& message, const std::exception_ptr& error,
                      const ErrorDialog& dialog,
                      const std::function<void(const std::exception_ptr&)>& show_details);

}  // namespace chronark
