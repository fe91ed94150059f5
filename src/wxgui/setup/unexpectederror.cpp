/*
 * Keeps one handler for the whole process and passes escaped errors to it. The handler can be
 * exchanged at run time, and an empty one means that errors are not taken. report_unexpected_error
 * has the handler's signature: it joins the error's summary, the stack trace and the environment
 * in a crash report and shows that in the feedback dialog.
 */
#include "wxgui/setup/unexpectederror.h"

#include "meta/version.h"
#include "setup/crashreport.h"
#include "wxgui/dialogs/feedback/feedback.h"
#include "wxgui/setup/stacktrace.h"

#include <wx/intl.h>
#include <wx/utils.h>

#include <iostream>

namespace chronark {
namespace {

UnexpectedErrorHandler& installed() {
    // Made on first use, so it is ready even for a call during static initialisation.
    static UnexpectedErrorHandler handler;
    return handler;
}

CrashEnvironment this_environment() {
    const wxVersionInfo toolkit = wxGetLibraryVersionInfo();
    const wxString language = wxLocale::GetLanguageName(wxLocale::GetSystemLanguage());
    const wxString encoding = wxLocale::GetSystemEncodingName();
    return CrashEnvironment{get_full_version(), system_version_text(), runtime_version_text(),
                            toolkit.GetVersionString().utf8_string(),
                            (language + " " + encoding).utf8_string()};
}

}  // namespace

UnexpectedErrorHandler set_unexpected_error_handler(UnexpectedErrorHandler handler) {
    // After the swap the parameter holds the former handler, which the caller can install again
    // later.
    std::swap(installed(), handler);
    return handler;
}

bool handle_unexpected_error(const std::exception_ptr& error) {
    if (!installed()) {
        return false;
    }
    try {
        installed()(error);
    } catch (const std::exception& failure) {
        std::cerr << "The report of an unexpected error failed: " << failure.what() << '\n';
    } catch (...) {
        std::cerr << "The report of an unexpected error failed.\n";
    }
    // True tells that a handler was called, even when it threw.
    return true;
}

void report_unexpected_error(const std::exception_ptr& error) {
    const CrashReport report =
        build_crash_report(error_summary(error), stack_trace_of(error), this_environment());
    show_feedback_dialog(report.info, report.subject, report.body);
}

}  // namespace chronark
