#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/image.h>

#include <filesystem>
#include <optional>

namespace chronark {

class Icon;

// The image of the file; the toolkit's missing-image picture at menu size when the file is
// missing, too large or does not read as an image. Never shows a message.
wxBitmap load_bitmap(const std::filesystem::path& path);

// The image of an event's icon, decoded from its PNG bytes when the size their header
// declares is within bounds; nothing otherwise. Never shows a message.
std::optional<wxImage> decode_icon_image(const Icon& icon);

// The application's icons: 16.png, 32.png and 48.png of the folder, those that read.
wxIconBundle load_icon_bundle(const std::filesystem::path& folder);

}  // namespace chronark
