#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace chronark {

// What the command line asked for: which settings file, whether debug output is wanted, and
// the file arguments (only the first is opened). A plain value, made once at start.
class ApplicationArguments {
  public:
    ApplicationArguments(std::string config_file_path, bool debug, std::vector<std::string> files)
        : config_file_path_(std::move(config_file_path)), debug_(debug), files_(std::move(files)) {}

    // The -c value, or ".chronarkapp.cfg" in the user's configuration folder.
    const std::string& config_file_path() const { return config_file_path_; }
    bool debug_flag() const { return debug_; }
    bool has_files() const { return !files_.empty(); }
    std::optional<std::string> first_file() const {
        return files_.empty() ? std::nullopt : std::optional(files_.front());
    }

  private:
    std::string config_file_path_;
    bool debug_;
    std::vector<std::string> files_;
};

// A command line that ends the program instead: help, version or a parse error. The caller
// prints the texts and exits with the status (0 after help and version, 2 after an error).
struct CommandLineExit {
    int status = 0;
    std::string standard_output;
    std::string standard_error;
};

using ParsedCommandLine = std::variant<ApplicationArguments, CommandLineExit>;

// Parses the process arguments, the program as started first. Options and file arguments
// mix freely, "--" ends the options, and a long option may be shortened to any unique prefix.
ParsedCommandLine parse_arguments(const std::vector<std::string>& argv);

// ".chronarkapp.cfg" in the user's configuration folder (the home folder).
std::string default_config_file_path();

}  // namespace chronark
