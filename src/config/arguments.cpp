/*
 * Turns the process arguments into either the settings for a run or a finished exit with its texts
 * and status; nothing is printed here. A Parser walks the arguments once, and its handlers share
 * one cursor, because an option may also consume the argument after it. Each handler answers
 * nothing to go on, or an exit that ends the walk at once, so whichever of help, version or an
 * error comes first decides the result. Long names are looked up in a table that accepts prefixes.
 */
#include "config/arguments.h"

#include "general/translation.h"
#include "meta/version.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace chronark {
namespace {

enum class Option { config_file, debug, version, help };

struct LongOption {
    std::string_view name;
    Option option;
};

// Searched in full for prefixes, so a new entry can make a short form ambiguous. The four names
// start with different letters, so one letter is enough now: "--d" is "--debug".
constexpr std::array<LongOption, 4> long_options{{
    {"config-file", Option::config_file},
    {"debug", Option::debug},
    {"version", Option::version},
    {"help", Option::help},
}};

std::string usage_line(const std::string& program) {
    return fill(tr("Usage: %s [options] [filename]"), {program}) + "\n";
}

// One line of the option list: the option texts, and the help from column 24 (on a line
// of its own when the option texts are too wide).
std::string option_line(std::string_view options, std::string_view help) {
    // Two columns are reserved as the gap before the help. "  --debug" is 9 wide and gets 15
    // spaces; the -c text is too wide and breaks the line. Without that branch the unsigned
    // subtraction below would wrap around for texts wider than 24.
    constexpr std::size_t help_column = 24;
    std::string line = "  " + std::string(options);
    if (line.size() + 2 > help_column) {
        line += "\n";
        line.append(help_column, ' ');
    } else {
        line.append(help_column - line.size(), ' ');
    }
    return line + std::string(help) + "\n";
}

std::string help_text(const std::string& program) {
    return usage_line(program) + "\n" + tr("Options:") + "\n" +
           option_line("-c CONFIG_FILE_PATH, --config-file=CONFIG_FILE_PATH",
                       tr("Path to config file")) +
           option_line("--debug", tr("Run Chronark with extra debug output")) +
           option_line("--version", tr("Show the version and exit")) +
           option_line("-h, --help", tr("Show this help and exit")) + "\n\n" +
           tr("Arguments:\n"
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
              "            Creates a readonly chronark with the directory content as events\n");
}

// The usage line, an empty line and the message, all for standard error, with status 2.
CommandLineExit failure(const std::string& program, const std::string& message) {
    return {2, "",
            usage_line(program) + "\n" + program + ": " + fill(tr("error: %s"), {message}) + "\n"};
}

// The long option that `name` names exactly or as its only prefix.
std::variant<const LongOption*, std::string> find_long_option(std::string_view name) {
    std::vector<const LongOption*> candidates;
    for (const auto& option : long_options) {
        // An exact name wins at once, even if it were also the prefix of a longer one. The
        // pointers answered stay valid because the table has static storage.
        if (option.name == name) {
            return &option;
        }
        if (option.name.starts_with(name)) {
            candidates.push_back(&option);
        }
    }
    if (candidates.size() == 1) {
        return candidates.front();
    }
    if (candidates.empty()) {
        return fill(tr("no such option: %s"), {"--" + std::string(name)});
    }
    // An empty name is a prefix of all entries, so "--=x" ends here with the four names listed.
    std::string names;
    for (const auto* candidate : candidates) {
        names += (names.empty() ? "--" : ", --") + std::string(candidate->name);
    }
    return fill(tr("ambiguous option: %s (%s?)"), {"--" + std::string(name), names});
}

// An empty HOME counts as unset. The password database comes next, and the current directory is
// the last resort, so the answer is not empty when the first two have nothing to offer.
std::string user_config_dir() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

// Good for one parse: the file list and flags build up in the members and are not reset. It keeps
// a reference to the arguments, which must outlive it.
class Parser {
  public:
    explicit Parser(const std::vector<std::string>& argv)
        : argv_(argv),
          program_(argv.empty() ? std::string("chronark")
                                : std::filesystem::path(argv.front()).filename().string()) {}

    ParsedCommandLine parse() {
        bool options_ended = false;
        // Starts behind the program name; an empty list skips the loop. The header has no
        // increment because the cursor moves in the body, and once more when an option takes the
        // next argument as its value.
        for (next_ = 1; next_ < argv_.size();) {
            const std::string& arg = argv_[next_++];
            std::optional<CommandLineExit> exit;
            // A lone "-" and an empty argument count as files, and so does everything after "--".
            // The exact "--" has to be tested before the prefix "--", or it would be looked up as
            // an option with an empty name.
            if (options_ended || arg == "-" || !arg.starts_with("-")) {
                files_.push_back(arg);
            } else if (arg == "--") {
                options_ended = true;
            } else if (arg.starts_with("--")) {
                exit = long_option(std::string_view(arg).substr(2));
            } else {
                exit = short_options(std::string_view(arg).substr(1));
            }
            if (exit) {
                return *exit;
            }
        }
        // An empty path means the default one, whether the option was left out or given as
        // "--config-file=".
        return ApplicationArguments(
            config_file_.empty() ? default_config_file_path() : config_file_, debug_, files_);
    }

  private:
    std::optional<CommandLineExit> long_option(std::string_view text) {
        // Only the first "=" splits, so "config-file=a=b" has the value "a=b". Without one, the
        // whole text is the name.
        const auto equals = text.find('=');
        const auto name = text.substr(0, equals);
        const auto found = find_long_option(name);
        if (const auto* message = std::get_if<std::string>(&found)) {
            return failure(program_, *message);
        }
        const LongOption* chosen = std::get<const LongOption*>(found);
        const Option option = chosen->option;
        // Messages show the full name even for a shortened option: "--deb=1" is reported as
        // "--debug".
        const std::string shown = "--" + std::string(chosen->name);
        if (option == Option::config_file) {
            if (equals != std::string_view::npos) {
                return take_config_file(std::string(text.substr(equals + 1)), shown);
            }
            return take_config_file(std::nullopt, shown);
        }
        if (equals != std::string_view::npos) {
            return failure(program_, fill(tr("%s option does not take a value"), {shown}));
        }
        return apply(option);
    }

    // The letters are not empty, since a lone "-" is taken as a file. Each case returns, so the
    // first letter decides: in "-cfoo" the rest is the path "foo", and "-hx" shows the help.
    std::optional<CommandLineExit> short_options(std::string_view letters) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            switch (letters[i]) {
                case 'c': {
                    const auto rest = letters.substr(i + 1);
                    return take_config_file(
                        rest.empty() ? std::nullopt : std::optional(std::string(rest)), "-c");
                }
                case 'h':
                    return apply(Option::help);
                default:
                    return failure(program_, fill(tr("no such option: %s"),
                                                  {"-" + std::string(1, letters[i])}));
            }
        }
        return std::nullopt;
    }

    // The value joined to the option, or else the next argument.
    std::optional<CommandLineExit> take_config_file(std::optional<std::string> joined,
                                                    const std::string& shown) {
        if (!joined) {
            if (next_ >= argv_.size()) {
                return failure(program_, fill(tr("%s option requires an argument"), {shown}));
            }
            // Taken as it stands, even when it starts with a dash, and the cursor moves on so that
            // the main loop doesn't read it again.
            joined = argv_[next_++];
        }
        // A repeated option overwrites the earlier path, so the last one counts.
        config_file_ = *joined;
        return std::nullopt;
    }

    std::optional<CommandLineExit> apply(Option option) {
        switch (option) {
            case Option::debug:
                debug_ = true;
                return std::nullopt;
            case Option::version:
                return CommandLineExit{0, program_ + " " + get_full_version() + "\n", ""};
            case Option::help:
                return CommandLineExit{0, help_text(program_), ""};
            // Handled in long_option because it needs a value; listed here to keep the switch
            // complete.
            case Option::config_file:
                break;
        }
        return std::nullopt;
    }

    const std::vector<std::string>& argv_;
    std::string program_;
    // Index of the next unread argument.
    std::size_t next_ = 1;
    std::string config_file_;
    bool debug_ = false;
    std::vector<std::string> files_;
};

}  // namespace

ParsedCommandLine parse_arguments(const std::vector<std::string>& argv) {
    // The temporary Parser lives until the result is made, and the result owns its strings.
    return Parser(argv).parse();
}

std::string default_config_file_path() {
    return (std::filesystem::path(user_config_dir()) / ".chronarkapp.cfg").string();
}

}  // namespace chronark
