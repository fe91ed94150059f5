#pragma once

#include <array>
#include <string>
#include <string_view>

namespace chronark {

inline constexpr std::array<int, 3> VERSION{2, 12, 0};
// Every saved document carries the version; a major number of 0 would make each open of
// such a file take a pre-version-1 backup copy.
static_assert(VERSION[0] >= 1);

// What a build says about itself beside the version number: the release type
// ("development", "beta", or empty for a final release), the revision date
// (year-month-day) and hash; any of them may be empty.
struct Revision {
    std::string_view release_type;
    std::string_view date;
    std::string_view hash;
};

// This build's: a final release; date and hash as the build set them, empty otherwise.
Revision build_revision();

// "2.12.0".
std::string get_version_number_string();
// The number, then the release type and the bracketed date and hash when they are set:
// "2.12.0 beta (2024-01-31 0123456789ab)".
std::string get_full_version(const Revision& revision = build_revision());

}  // namespace chronark
