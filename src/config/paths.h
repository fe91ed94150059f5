#pragma once

#include <filesystem>
#include <string_view>

namespace chronark {

// The program's resource folders, by name.
inline constexpr std::string_view ICONS_DIR = "icons";
inline constexpr std::string_view EVENT_ICONS_DIR = "icons/event_icons";
inline constexpr std::string_view LOCALE_DIR = "translations";
inline constexpr std::string_view HELP_RESOURCES_DIR = "help_resources";

// Where a resource folder is read from: beside the running program when it is there (the
// build puts the resources next to the program), else under the working folder.
std::filesystem::path resource_dir(std::string_view folder);
// The same with the program's folder given.
std::filesystem::path resource_dir(std::string_view folder,
                                   const std::filesystem::path& program_folder);

}  // namespace chronark
