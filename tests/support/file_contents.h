#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace chronark::testing {

// The whole file as bytes; fails the test run with an exception when it cannot be read.
std::string read_file(const std::filesystem::path& path);
// Creates or replaces the file with the bytes.
void write_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace chronark::testing
