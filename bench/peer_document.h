#pragma once

// The documents that the web timeline library was measured with on this machine, made by the
// peer benchmark's own generator.

#include "files_bench_document.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace chronark::bench {

inline std::filesystem::path peer_document(const BenchFolder& folder, int events) {
    const auto path = folder.path() / ("peer" + std::to_string(events) + ".chronark");
    const std::string command = "python3 '" CHRONARK_PEER_EVENTS "' " + std::to_string(events) +
                                " -o '" + path.string() + "'";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("could not generate the peer document");
    }
    return path;
}

}  // namespace chronark::bench
