#include "utils/temporaryfolder.h"

#include "canvas/data/exceptions.h"
#include "general/translation.h"

#include <cstdlib>
#include <system_error>

namespace chronark {

namespace {

// The folder the system names for temporary files, as the environment gives it even when it
// does not exist.
std::string named_temporary_folder() {
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "/tmp";
}

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    if (error || mkdtemp(pattern.data()) == nullptr) {
        throw ChronarkIOError(fill(tr("Unable to create a temporary folder in '%s'."),
                                   {error ? named_temporary_folder() : parent.string()}));
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace chronark
