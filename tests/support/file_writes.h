#pragma once

#include <filesystem>

namespace chronark::testing {

// Counts the writes that finish a file from now on: a file closed after writing, or another
// file renamed onto it (a safe write). Watches the file's folder through the kernel.
class FileWriteCounter {
  public:
    explicit FileWriteCounter(const std::filesystem::path& file);
    ~FileWriteCounter();
    FileWriteCounter(const FileWriteCounter&) = delete;
    FileWriteCounter& operator=(const FileWriteCounter&) = delete;

    // The writes seen so far.
    int count();

  private:
    std::filesystem::path name_;
    int descriptor_;
    int count_ = 0;
};

}  // namespace chronark::testing
