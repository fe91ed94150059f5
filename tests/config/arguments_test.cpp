/*
 * Feeds command lines to parse_arguments and checks which of two results comes back: settings to
 * run with, or an exit with a status and text for each output stream. Two helpers put a program
 * path in front, unwrap the expected alternative and record a failure if the other one came back.
 * HOME is fixed before each fixture test and restored afterwards, because the default config path
 * is built from it.
 */
#include "config/arguments.h"

#include "meta/version.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace chronark {
namespace {

// Points HOME at a fixed folder for the test's span.
class ArgumentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The text is copied at once, since the pointer from getenv may no longer hold the old
        // value after setenv.
        if (const char* home = std::getenv("HOME")) {
            saved_home_ = home;
        }
        setenv("HOME", "/home/tester", 1);
    }
    void TearDown() override {
        if (saved_home_) {
            setenv("HOME", saved_home_->c_str(), 1);
        } else {
            // HOME did not exist before the test, and setting it to an empty text would not be the
            // same as removing it.
            unsetenv("HOME");
        }
    }

    static ApplicationArguments parsed(std::vector<std::string> argv) {
        argv.insert(argv.begin(), "/usr/bin/chronark");
        auto result = parse_arguments(argv);
        const auto* arguments = std::get_if<ApplicationArguments>(&result);
        if (arguments == nullptr) {
            ADD_FAILURE() << "ended with: " << std::get<CommandLineExit>(result).standard_error;
            return ApplicationArguments("", false, {});
        }
        // Copies out of the variant, which is local to this function.
        return *arguments;
    }

    static CommandLineExit ended(std::vector<std::string> argv) {
        argv.insert(argv.begin(), "/usr/bin/chronark");
        auto result = parse_arguments(argv);
        const auto* exit = std::get_if<CommandLineExit>(&result);
        if (exit == nullptr) {
            ADD_FAILURE() << "did not end the program";
            return {};
        }
        return *exit;
    }

  private:
    // Stays empty when HOME was not set at the start, which tells TearDown to remove it.
    std::optional<std::string> saved_home_;
};

// Built on the HOME value from SetUp, so the two have to change together.
constexpr const char* default_path = "/home/tester/.chronarkapp.cfg";

TEST_F(ArgumentsTest, AcceptedCommandLines) {
    struct Case {
        std::vector<std::string> argv;
        std::string config_file_path;
        bool debug;
        std::optional<std::string> first_file;
    };
    // An empty path counts as no path, and the last of several -c options wins. The option takes
    // the next argument whatever it looks like, so "-c --debug" names a file called --debug and
    // leaves the flag off. Long options may be shortened, a value may itself contain "=", and
    // after "--" even --debug is a file.
    const std::vector<Case> cases{
        {{}, default_path, false, std::nullopt},
        {{"-c", ""}, default_path, false, std::nullopt},
        {{"--config-file="}, default_path, false, std::nullopt},
        {{"-c", "my.cfg"}, "my.cfg", false, std::nullopt},
        {{"-cmy.cfg"}, "my.cfg", false, std::nullopt},
        {{"--config-file=my.cfg"}, "my.cfg", false, std::nullopt},
        {{"--config-file", "my.cfg"}, "my.cfg", false, std::nullopt},
        {{"--conf=a=b.cfg"}, "a=b.cfg", false, std::nullopt},
        {{"-c", "a.cfg", "-c", "b.cfg"}, "b.cfg", false, std::nullopt},
        {{"-c", "--debug"}, "--debug", false, std::nullopt},
        {{"--debug"}, default_path, true, std::nullopt},
        {{"--deb"}, default_path, true, std::nullopt},
        {{"a.chronark", "b.chronark"}, default_path, false, "a.chronark"},
        {{"a.chronark", "--debug", "-c", "x.cfg"}, "x.cfg", true, "a.chronark"},
        {{"--", "--debug"}, default_path, false, "--debug"},
        {{"-"}, default_path, false, "-"},
        {{":tutorial:"}, default_path, false, ":tutorial:"},
    };
    for (const Case& c : cases) {
        // The brackets keep empty arguments visible in a failure message: {"-c", ""} shows as
        // [-c][].
        std::string shown;
        for (const auto& arg : c.argv) {
            shown += "[" + arg + "]";
        }
        SCOPED_TRACE(shown);
        const ApplicationArguments arguments = parsed(c.argv);
        EXPECT_EQ(arguments.config_file_path(), c.config_file_path);
        EXPECT_EQ(arguments.debug_flag(), c.debug);
        EXPECT_EQ(arguments.has_files(), c.first_file.has_value());
        EXPECT_EQ(arguments.first_file(), c.first_file);
    }
}

TEST_F(ArgumentsTest, BadOptionsPrintTheUsageAndAnErrorToStandardError) {
    struct Case {
        std::vector<std::string> argv;
        // Text the error has to mention. Empty marks a line that ends with status 0 instead,
        // because help or version is reached before the bad option.
        std::string problem;
    };
    const std::vector<Case> cases{
        {{"--bogus"}, "--bogus"},
        {{"-x"}, "-x"},
        {{"a.chronark", "-hx"}, ""},  // -h comes first and answers
        {{"-c"}, "-c"},
        {{"--config-file"}, "--config-file"},
        {{"--debug=yes"}, "--debug"},
        {{"--version", "--bogus"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv.back());
        const CommandLineExit exit = ended(c.argv);
        if (c.problem.empty()) {
            EXPECT_EQ(exit.status, 0);
            // The checks below describe an error exit and do not hold for these rows.
            continue;
        }
        EXPECT_EQ(exit.status, 2);
        EXPECT_EQ(exit.standard_output, "");
        EXPECT_TRUE(exit.standard_error.starts_with("Usage: chronark [options] [filename]\n"))
            << exit.standard_error;
        EXPECT_NE(exit.standard_error.find("chronark: error: "), std::string::npos);
        EXPECT_NE(exit.standard_error.find(c.problem), std::string::npos);
    }
    // The reverse order of the last table row: the bad option is met first, so the version request
    // after it no longer helps.
    EXPECT_EQ(ended({"--bogus", "--version"}).status, 2);
}

TEST_F(ArgumentsTest, VersionNamesTheProgramAsStartedAndTheFullVersion) {
    for (const char* option : {"--version", "--vers"}) {
        SCOPED_TRACE(option);
        const CommandLineExit exit = ended({option});
        EXPECT_EQ(exit.status, 0);
        EXPECT_EQ(exit.standard_output, "chronark " + get_full_version() + "\n");
        EXPECT_EQ(exit.standard_error, "");
    }
    // The printed name is the last part of the first argument, so "./bin/timeline" gives
    // "timeline". This calls the parser directly because the helper would insert its own program
    // path.
    const auto renamed = parse_arguments({"./bin/timeline", "--version"});
    EXPECT_EQ(std::get<CommandLineExit>(renamed).standard_output,
              "timeline " + get_full_version() + "\n");
}

TEST_F(ArgumentsTest, HelpListsTheOptionsThenTheFileArgument) {
    for (const char* option : {"-h", "--help", "--he"}) {
        SCOPED_TRACE(option);
        // The file before the help option and the unknown option after it must both leave the
        // result unchanged.
        const CommandLineExit exit = ended({"file.chronark", option, "--bogus"});
        EXPECT_EQ(exit.status, 0);
        EXPECT_EQ(exit.standard_error, "");
        const std::string& help = exit.standard_output;
        EXPECT_TRUE(help.starts_with("Usage: chronark [options] [filename]\n\n"));
        // These pieces are looked up one by one, which leaves the column layout of the option list
        // open, while the closing section below is compared to the letter.
        for (const char* text :
             {"-c CONFIG_FILE_PATH", "--config-file=CONFIG_FILE_PATH", "Path to config file",
              "--debug", "Run Chronark with extra debug output", "--version", "-h"}) {
            EXPECT_NE(help.find(text), std::string::npos) << text;
        }
        const std::string arguments =
            "\n\nArguments:\n"
            "\n"
            "   filename:  If given, should be the path to a chronark file or one of the "
            "following special values:\n"
            "        * :tutorial:\n"
            "            Creates a readonly Gregorian tutorial chronark\n"
            "        * :numtutorial:\n"
            "            Creates a readonly Numeric tutorial chronark\n"
            "        * path to an .ics file\n"
            "            Creates a readonly chronark from ics data\n"
            "        * path to a directory\n"
            "            Creates a readonly chronark with the directory content as events\n";
        // Nothing may follow the argument section, not even another line break.
        EXPECT_TRUE(help.ends_with(arguments)) << help;
    }
}

}  // namespace
}  // namespace chronark
