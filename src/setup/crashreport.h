#pragma once

#include <exception>
#include <string>

namespace chronark {

// What the crash report says about the program and the machine it runs on.
struct CrashEnvironment {
    std::string chronark_version;
    std::string system_version;
    std::string runtime_version;
    std::string toolkit_version;
    // The toolkit's name of the system language, a blank and the system encoding's name.
    std::string locale_setting;
};

// The three texts of the report of an error that no handler caught. None is translated.
struct CrashReport {
    std::string info;
    std::string subject;
    std::string body;
};

CrashReport build_crash_report(const std::string& summary, const std::string& stack_trace,
                               const CrashEnvironment& environment);

// The error's type name and, when it has a message, a colon, a blank and the message.
std::string error_summary(const std::exception_ptr& error);

// The operating system's identification fields joined by ", ": system name, network name,
// release, version, machine type, processor.
std::string system_version_text();

// The compiler and standard library the program was built with.
std::string runtime_version_text();

}  // namespace chronark
