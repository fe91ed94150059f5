/*
 * Switches the working folder of the whole process for a scope and then restores the earlier one,
 * so threads must not rely on relative paths meanwhile.
 */
#pragma once

#include <filesystem>
#include <system_error>

namespace chronark::testing {

// Makes a folder the working folder for its lifetime.
class WorkingFolder {
  public:
    explicit WorkingFolder(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() {
        std::error_code ignored;
        // The overload with an error code keeps a failure from throwing out of the destructor.
        std::filesystem::current_path(previous_, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    std::filesystem::path previous_;
};

}  // namespace chronark::testing
