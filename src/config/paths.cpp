/*
 * Locates resource folders beside the executable, which Linux names through the link
 * /proc/self/exe, and otherwise under the working folder; the program's folder is looked up once
 * and kept.
 */
#include "config/paths.h"

#include <system_error>

namespace chronark {
namespace {

std::filesystem::path running_program_folder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace

std::filesystem::path resource_dir(std::string_view folder) {
    static const std::filesystem::path program_folder = running_program_folder();
    return resource_dir(folder, program_folder);
}

std::filesystem::path resource_dir(std::string_view folder,
                                   const std::filesystem::path& program_folder) {
    const std::filesystem::path relative(folder);
    std::error_code error;
    // An empty folder means that the link could not be read. With the error_code, a failed check
    // counts as false and leads to the fallback instead of throwing.
    if (!program_folder.empty() &&
        std::filesystem::is_directory(program_folder / relative, error)) {
        return program_folder / relative;
    }
    return std::filesystem::path(".") / relative;
}

}  // namespace chronark
