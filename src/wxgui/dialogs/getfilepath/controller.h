#pragma once

#include <string>

namespace chronark {

// The logic of the file dialog of one purpose (FUNC_OPEN, FUNC_SAVE_AS, FUNC_NEW): where it
// starts, what it shows and what path it gives. (The name is spelt so throughout.)
class GetFilePathContoller {
  public:
    GetFilePathContoller(int func, std::string path) : func_(func), path_(std::move(path)) {}

    // The folder of the given path; empty for none, which leaves the start to the toolkit.
    std::string default_dir() const;
    // "Chronark files (*.chronark, *.ics)|*.chronark;*.ics" for open, the first
    // extension alone for the others.
    std::string wildcards() const;
    // The chosen path with the purpose's first extension appended when it ends in none of
    // them.
    std::string new_path(const std::string& chosen) const;

  private:
    int func_;
    std::string path_;
};

}  // namespace chronark
