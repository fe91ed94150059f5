/*
 * Builds the window title from a document's path, normalised without needing the file to exist.
 */
#include "meta/about.h"

#include "general/translation.h"

#include <filesystem>

namespace chronark {

std::string get_title(const std::optional<std::string>& path) {
    if (!path) {
        return std::string(APPLICATION_NAME);
    }
    std::error_code error;
    auto full = std::filesystem::absolute(*path, error).lexically_normal();
    if (error) {
        full = std::filesystem::path(*path).lexically_normal();
    }
    // A trailing slash leaves the file name empty: "/home/docs/" is cut to "/home/docs" and gives
    // "docs (/home)". The root "/" stays as it is.
    if (full.has_relative_path() && !full.has_filename()) {
        full = full.parent_path();
    }
    return fill("%s (%s) - %s",
                {full.filename().string(), full.parent_path().string(), APPLICATION_NAME});
}

}  // namespace chronark
