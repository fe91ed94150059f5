#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

#include <filesystem>

namespace chronark {

// The image of the file; the toolkit's missing-image picture at menu size when the file is
// missing, too large or does not read as an image. Never shows a message.
wxBitmap load_bitmap(const std::filesystem::path& path);

// The application's icons: 16.png, 32.png and 48.png of the icon folder, those that read.
wxIconBundle load_icon_bundle();

}  // namespace chronark
