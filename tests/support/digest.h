#pragma once

#include <cstdint>
#include <string_view>

namespace chronark::testing {

// A 64-bit FNV-1a digest: long pinned outputs are compared by it.
inline std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

}  // namespace chronark::testing
