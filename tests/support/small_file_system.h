#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace chronark::testing {

struct SmallFileSystemRun {
    enum class Outcome { passed, failed, unavailable };
    Outcome outcome = Outcome::unavailable;
    // What failed, or why no small file system could be made.
    std::string message;
};

// Runs the checks in a child process that sees a file system of `bytes` bytes (a tmpfs)
// mounted on the existing, empty folder. The mount lives in a mount namespace of the child
// alone, so it goes away with the child and no other process ever sees it. Where this
// process may not make one (no mount rights, no user namespaces), nothing runs and the
// outcome is `unavailable`. The checks answer the empty text when they held, else what
// failed; an exception counts as a failure.
SmallFileSystemRun run_on_small_file_system(const std::filesystem::path& folder, std::size_t bytes,
                                            const std::function<std::string()>& checks);

}  // namespace chronark::testing
