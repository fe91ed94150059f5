/*
 * Both boxes are callables from the caller, so no window is needed here; the exception is passed
 * on without being rethrown.
 */
#include "dialogs/feedback/exceptionreport.h"

#include "general/translation.h"

namespace chronark {

void exception_report(const std::string& message, const std::exception_ptr& error,
                      const ErrorDialog& dialog,
                      const std::function<void(const std::exception_ptr&)>& show_details) {
    if (dialog(message + "\n\n" + tr("Show more details?"), true)) {
        show_details(error);
    }
}

}  // namespace chronark
