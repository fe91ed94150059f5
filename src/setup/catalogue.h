#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chronark {

// Reads an environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The process's environment.
std::optional<std::string> process_environment(std::string_view name);

// The languages whose catalogues are tried, best first, as GNU gettext chooses them: the
// first of LANGUAGE (a list separated by colons), LC_ALL, LC_MESSAGES and LANG that is set
// and not empty, each name followed by its shorter forms ("de_DE.UTF-8@euro" gives
// "de_DE.UTF-8@euro", "de_DE.UTF-8", "de_DE@euro", "de_DE", "de.UTF-8@euro", "de.UTF-8",
// "de@euro", "de"); the list ends before "C" and "POSIX".
std::vector<std::string> catalogue_languages(const EnvironmentLookup& environment);

// The first "<language>/LC_MESSAGES/<domain>.mo" below the folder that is a file.
std::optional<std::filesystem::path> find_catalogue(const std::filesystem::path& folder,
                                                    std::string_view domain,
                                                    const std::vector<std::string>& languages);

}  // namespace chronark
