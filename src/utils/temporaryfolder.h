#pragma once

#include <filesystem>
#include <string>

namespace chronark {

// A new folder in the system's temporary folder, named by the prefix and six random
// characters, removed with its contents when the object goes away. Fails with
// ChronarkIOError when the folder cannot be made.
class TemporaryFolder {
  public:
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace chronark
