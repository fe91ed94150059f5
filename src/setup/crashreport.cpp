/*
 * Builds the text of an error report and gathers facts for it. The summary function turns a caught
 * exception into text, and two others describe the system and the build; the caller passes such
 * texts to the function that lays out the report. Nothing is stored between calls.
 */
#include "setup/crashreport.h"

#include "utils/text.h"

#include <cxxabi.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace chronark {
namespace {

std::string demangled(const char* name) {
    int status = 0;
    // The demangler allocates with malloc, so the result must be released with free, not delete.
    // If it fails, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

std::string without_line_breaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

}  // namespace

CrashReport build_crash_report(const std::string& summary, const std::string& stack_trace,
                               const CrashEnvironment& environment) {
    std::string body = "Stacktrace:\n\n";
    const std::string_view trace = trim(stack_trace);
    // A trace of blanks only leaves its section empty, without an indented line.
    if (!trace.empty()) {
        for (const std::string_view line : split(trace, '\n')) {
            body += "    ";
            body += line;
            body += '\n';
        }
    }
    body += "\nEnvironment:\n\n";
    body += "    Chronark version: " + environment.chronark_version + "\n";
    body += "    System version: " + environment.system_version + "\n";
    // Line breaks are removed so that this entry stays on one line.
    body += "    C++ runtime version: " + without_line_breaks(environment.runtime_version) + "\n";
    body += "    GUI toolkit version: " + environment.toolkit_version + "\n";
    body += "    Locale setting: " + environment.locale_setting + "\n";
    body += "    Locale sample date: 3333-11-22";
    return CrashReport{
        "An unexpected error has occurred. Help us fix it by reporting the error through this "
        "form. ",
        std::string(trim(summary)), std::move(body)};
}

std::string error_summary(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the held exception's type is reached. The pointer must not be null,
        // which rethrow_exception does not allow.
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        // The handler takes a reference, so typeid gives the type actually thrown, not
        // std::exception.
        const std::string type = demangled(typeid(failure).name());
        const std::string message = failure.what();
        return message.empty() ? type : type + ": " + message;
    } catch (...) {
        // Anything can be thrown, so the type is asked of the runtime while the handler is active;
        // a thrown int gives "int".
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type != nullptr ? demangled(type->name()) : std::string("unknown error");
    }
}

std::string system_version_text() {
    utsname names{};
    if (::uname(&names) != 0) {
        // Five separators around six empty fields keep the layout the same on failure.
        return ", , , , , ";
    }
    // uname has no processor field: it stays empty.
    return std::string(names.sysname) + ", " + names.nodename + ", " + names.release + ", " +
           names.version + ", " + names.machine + ", ";
}

std::string runtime_version_text() {
#ifdef __clang__
    std::string text = __VERSION__;
#else
    // GCC's version macro lacks the compiler's name, while Clang's includes it, so the name is
    // added here alone.
    std::string text = "GCC " __VERSION__;
#endif
#ifdef __GLIBCXX__
    // The macro is defined only by libstdc++; with another standard library this part is left out.
    text += ", libstdc++ " + std::to_string(__GLIBCXX__);
#endif
    return text;
}

}  // namespace chronark
