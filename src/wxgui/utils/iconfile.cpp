/*
 * Turns an image file into an Icon in stages, each of which throws a ValueError naming the file
 * when it fails. The bytes are read whole after a size check, the declared dimensions are checked,
 * and then the picture is decoded, scaled and encoded again as PNG. The Icon therefore holds newly
 * written PNG data, whatever format the file had.
 */
#include "wxgui/utils/iconfile.h"

#include "components/propertyeditors/iconsize.h"
#include "db/imagesize.h"
#include "general/errors.h"
#include "general/translation.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace chronark {
namespace {

std::string file_text(const std::filesystem::path& path) {
    return path.filename().string();
}

std::string read_bytes(const std::filesystem::path& path) {
    std::error_code error;
    // A missing path is not a directory, so it passes this test and is refused after file_size
    // reports an error.
    if (std::filesystem::is_directory(path, error)) {
        throw ValueError(fill(tr("%s is a folder, not an image file."), {file_text(path)}));
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        throw ValueError(fill(tr("%s could not be read."), {file_text(path)}));
    }
    if (size > MAX_ICON_FILE_BYTES) {
        throw ValueError(fill(tr("%s is too large for an icon."), {file_text(path)}));
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has the fail bit set without the end-of-file bit and is
    // refused here.
    if (!in.good() && !in.eof()) {
        throw ValueError(fill(tr("%s could not be read."), {file_text(path)}));
    }
    return bytes;
}

}  // namespace

Icon read_icon_file(const std::filesystem::path& path) {
    const std::string bytes = read_bytes(path);
    const std::string not_an_image =
        fill(tr("%s is not an image file that Chronark can read."), {file_text(path)});
    const auto declared = read_image_size(bytes);
    // A zero side is refused by itself, since its product of 0 would pass the pixel limit below.
    if (!declared || declared->width == 0 || declared->height == 0) {
        throw ValueError(not_an_image);
    }
    if (std::uint64_t(declared->width) * declared->height > MAX_ICON_FILE_PIXELS) {
        throw ValueError(fill(
            tr("%s is too large for an icon: %s by %s pixels."),
            {file_text(path), std::to_string(declared->width), std::to_string(declared->height)}));
    }
    const wxLogNull quiet;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    // The decoded picture is measured again because the earlier check knew only what the header
    // declared.
    if (!image.LoadFile(in) || !image.IsOk() ||
        std::uint64_t(image.GetWidth()) * image.GetHeight() > MAX_ICON_FILE_PIXELS) {
        throw ValueError(not_an_image);
    }
    const auto scaled = scaled_icon_size({static_cast<std::uint32_t>(image.GetWidth()),
                                          static_cast<std::uint32_t>(image.GetHeight())});
    if (!scaled) {
        throw ValueError(not_an_image);
    }
    const wxSize size(static_cast<int>(scaled->width), static_cast<int>(scaled->height));
    // A picture that already has the target size skips the resampling, which would cost time and
    // gain nothing.
    if (size != image.GetSize()) {
        image.Rescale(size.GetWidth(), size.GetHeight(), wxIMAGE_QUALITY_HIGH);
    }
    wxMemoryOutputStream out;
    if (!image.SaveFile(out, wxBITMAP_TYPE_PNG)) {
        throw ValueError(not_an_image);
    }
    // The buffer is sized before copying because CopyTo fills existing memory and does not grow
    // the vector.
    std::vector<std::uint8_t> png(out.GetLength());
    out.CopyTo(png.data(), png.size());
    return Icon(std::move(png), size.GetWidth(), size.GetHeight());
}

}  // namespace chronark
