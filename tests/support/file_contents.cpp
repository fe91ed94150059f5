/*
 * Reads and writes whole files as raw bytes for tests, turning failures to open or write into
 * exceptions that name the path.
 */
#include "support/file_contents.h"

#include <fstream>
#include <stdexcept>

namespace chronark::testing {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::string bytes(std::filesystem::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
    // Truncating drops the rest of a longer old file; binary mode leaves line ends alone.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace chronark::testing
