#pragma once

#include "canvas/data/icon.h"

#include <filesystem>

namespace chronark {

// The largest image file and picture read as an icon; anything larger is refused before it
// is decoded.
inline constexpr std::uintmax_t MAX_ICON_FILE_BYTES = 16 * 1024 * 1024;
inline constexpr std::uint64_t MAX_ICON_FILE_PIXELS = 4096ULL * 4096ULL;

// Reads an image file given by the user as an event icon: the picture scaled down to fit
// 128 by 128 pixels, keeping its proportions, as PNG. The file is untrusted: its size and
// the picture size its header declares are checked before it is decoded. ValueError with a
// text for the user when it is a folder, unreadable, not an image of a known format, or
// too large.
Icon read_icon_file(const std::filesystem::path& path);

}  // namespace chronark
