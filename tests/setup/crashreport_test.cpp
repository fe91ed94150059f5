/*
 * Pins the text of a crash report and the pieces it is made from: the error summary, the system
 * description and the stack frames an error carries. The layout tests pass fixed texts to
 * build_crash_report, so they compare exact output, while the system test runs on the real machine
 * and checks just the shape.
 */
#include "setup/crashreport.h"

#include "general/errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace chronark {
namespace {

// The trailing newline of the compiler text is deliberate: no blank line may follow it in the
// report. The system text keeps its trailing comma and space.
const CrashEnvironment environment{"1.2.3 (2026-12-26 abc)", "Linux, host, 6.1, #1 SMP, x86_64, ",
                                   "GCC 12.2.0\n", "wxWidgets 3.2.2", "English UTF-8"};

TEST(CrashReport, LaysOutItsLinesExactly) {
    // The trace is trimmed as a whole and then each line is indented by four, so the second
    // frame's own five spaces become nine.
    const CrashReport report =
        build_crash_report("  chronark::ValueError: bad value \n",
                           "\n  #0 first frame\n     #1 second frame  \n", environment);
    EXPECT_EQ(report.info,
              "An unexpected error has occurred. Help us fix it by reporting the error through "
              "this form. ");
    EXPECT_EQ(report.subject, "chronark::ValueError: bad value");
    EXPECT_EQ(report.body,
              "Stacktrace:\n"
              "\n"
              "    #0 first frame\n"
              "         #1 second frame\n"
              "\n"
              "Environment:\n"
              "\n"
              "    Chronark version: 1.2.3 (2026-12-26 abc)\n"
              "    System version: Linux, host, 6.1, #1 SMP, x86_64, \n"
              "    C++ runtime version: GCC 12.2.0\n"
              "    GUI toolkit version: wxWidgets 3.2.2\n"
              "    Locale setting: English UTF-8\n"
              "    Locale sample date: 3333-11-22");
}

TEST(CrashReport, AnEmptyTraceLeavesNoTraceLines) {
    const CrashReport report = build_crash_report("x", " \n ", environment);
    // Both blank lines around the trace stay when its lines are gone.
    EXPECT_TRUE(report.body.starts_with("Stacktrace:\n\n\nEnvironment:\n\n    Chronark"))
        << report.body;
}

TEST(CrashReport, SummarisesAnErrorByItsTypeAndMessage) {
    const struct {
        std::exception_ptr error;
        // An empty message also drops the colon, and a thrown value that is no exception is named
        // by its type alone.
        const char* summary;
    } cases[] = {
        {std::make_exception_ptr(ValueError("bad value")), "chronark::ValueError: bad value"},
        {std::make_exception_ptr(std::runtime_error("")), "std::runtime_error"},
        {std::make_exception_ptr(42), "int"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.summary);
        EXPECT_EQ(error_summary(row.error), row.summary);
    }
}

TEST(CrashReport, NamesTheSystemInSixFields) {
    const std::string text = system_version_text();
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 5) << text;
    EXPECT_EQ(text.substr(0, 7), "Linux, ");
}

TEST(ChronarkError, KeepsTheCallsActiveWhereItWasMade) {
    EXPECT_FALSE(ValueError("x").stack_frames().empty());
    const ValueError original("x");
    // A copy must carry the frames of the original, not those of the place where it was copied.
    const ValueError copy = original;
    EXPECT_EQ(copy.stack_frames(), original.stack_frames());
}

}  // namespace
}  // namespace chronark
