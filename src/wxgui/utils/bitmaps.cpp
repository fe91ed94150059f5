/*
 * Reads image files and icon bytes into toolkit pictures, giving an empty result or a substitute
 * when the input is bad. load_bitmap and load_icon_bundle both go through read_image, which checks
 * the file's size, then the dimensions a PNG header declares, and only then decodes.
 * decode_icon_image makes the same dimension check on bytes already in memory.
 */
#include "wxgui/utils/bitmaps.h"

#include "canvas/data/icon.h"
#include "db/png.h"

#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace chronark {
namespace {

// Both limits come to 16777216, one counted in bytes and the other in pixels; a value equal to the
// limit still passes.
constexpr std::uintmax_t max_file_bytes = 16 * 1024 * 1024;
constexpr std::uint64_t max_pixels = 4096 * 4096;

// The image of a file that is there, not too large, and whose declared size (for a PNG,
// read before decoding) is within bounds.
std::optional<wxImage> read_image(const std::filesystem::path& path) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    if (error || !std::filesystem::is_regular_file(path, error) || bytes > max_file_bytes) {
        return std::nullopt;
    }
    std::string header(64, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(header.data(), static_cast<std::streamsize>(header.size()));
    // A file shorter than 64 bytes ends the read early; gcount gives the bytes that arrived, so
    // the zero padding is not taken for header.
    header.resize(static_cast<std::size_t>(file.gcount()));
    if (header.starts_with("\x89PNG")) {
        try {
            const PngSize size = read_png_size(header);
            // The width is widened before multiplying: in 32-bit arithmetic 65536 by 65536 would
            // wrap to 0 and pass, while here it is 4294967296 and refused.
            if (std::uint64_t(size.width) * size.height > max_pixels) {
                return std::nullopt;
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // While this object lives, a failed load logs nothing that the toolkit could show to the user.
    const wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(wxString(path.c_str(), *wxConvFileName), wxBITMAP_TYPE_ANY) ||
        !image.IsOk()) {
        return std::nullopt;
    }
    return image;
}

}  // namespace

wxBitmap load_bitmap(const std::filesystem::path& path) {
    if (const auto image = read_image(path)) {
        return wxBitmap(*image);
    }
    return wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_MENU);
}

std::optional<wxImage> decode_icon_image(const Icon& icon) {
    const auto& bytes = icon.png();
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        const PngSize size = read_png_size(view);
        if (std::uint64_t(size.width) * size.height > max_pixels) {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG) || !image.IsOk()) {
        return std::nullopt;
    }
    return image;
}

wxIconBundle load_icon_bundle(const std::filesystem::path& folder) {
    wxIconBundle icons;
    for (const char* name : {"16.png", "32.png", "48.png"}) {
        if (const auto image = read_image(folder / name)) {
            wxIcon icon;
            icon.CopyFromBitmap(wxBitmap(*image));
            icons.AddIcon(icon);
        }
    }
    return icons;
}

}  // namespace chronark
