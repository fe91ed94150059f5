/*
 * Turns a paint function into the bytes of a PNG or SVG picture and writes them to the target
 * path. In both formats measure_dc paints on the same kind of surface as the export and drops the
 * picture, while paint_dc hands it to write_target. The picture is complete in memory before the
 * target is touched, and a surface that cannot be made or read back ends in refuse.
 */
#include "wxgui/canvas/imageexport.h"

#include "canvas/data/exceptions.h"
#include "db/utils.h"
#include "general/errors.h"
#include "general/translation.h"
#include "utils/temporaryfolder.h"
#include "wxgui/canvas/dcsurface.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace chronark::canvas_image {

namespace {

constexpr double SVG_DPI = 96;

std::string contents_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::unique_ptr<ImageExporter> ImageExporter::create(const std::filesystem::path& path,
                                                     const std::string& image_type, FileOps& ops) {
    if (image_type == "png") {
        return std::make_unique<PngExporter>(path, ops);
    }
    if (image_type == "svg") {
        return std::make_unique<SvgExporter>(path, ops);
    }
    throw ValueError("Unknown image type " + image_type);
}

void ImageExporter::refuse() const {
    throw ChronarkIOError(fill(tr("Unable to write the image '%s'."), {path_.string()}));
}

void ImageExporter::write_target(const std::string& bytes) const {
    if (std::filesystem::is_directory(path_)) {
        throw ChronarkIOError(
            fill(tr("Unable to write the image '%s': it is a folder."), {path_.string()}));
    }
    safe_write(path_, bytes, ops_);
}

void PngExporter::measure_dc(Size size, const CanvasView::PaintFunction& paint) {
    wxBitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height), 24);
    if (!bitmap.IsOk()) {
        refuse();
    }
    wxMemoryDC dc(bitmap);
    WxDcSurface surface(dc);
    paint(surface);
}

void PngExporter::paint_dc(Size size, const CanvasView::PaintFunction& paint) {
    wxBitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height), 24);
    if (!bitmap.IsOk()) {
        refuse();
    }
    {
        // The block ends the memory DC before the conversion below, because a bitmap should not be
        // read while it is selected into a DC.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        WxDcSurface surface(dc);
        paint(surface);
    }
    const wxImage image = bitmap.ConvertToImage();
    wxMemoryOutputStream out;
    // The toolkit can save PNG only when its image handler is registered, so a missing handler is
    // refused like a failed save.
    if (!image.IsOk() || !wxImage::FindHandler(wxBITMAP_TYPE_PNG) ||
        !image.SaveFile(out, wxBITMAP_TYPE_PNG)) {
        refuse();
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    write_target(bytes);
}

void SvgExporter::measure_dc(Size size, const CanvasView::PaintFunction& paint) {
    paint_svg(size, paint);
}

void SvgExporter::paint_dc(Size size, const CanvasView::PaintFunction& paint) {
    write_target(paint_svg(size, paint));
}

// The surface writes its file when it is destroyed; a file without its closing tag was not
// written whole.
std::string SvgExporter::paint_svg(Size size, const CanvasView::PaintFunction& paint) const {
    // Declared before the surface, so that the folder still exists when the surface is destroyed
    // and writes its file.
    const TemporaryFolder folder("chronark_svg_export_");
    const auto file = folder.path() / "export.svg";
    {
        PatchedSVGFileDC dc(wxString::FromUTF8(file.string()), static_cast<int>(size.width),
                            static_cast<int>(size.height), SVG_DPI);
        if (!dc.IsOk()) {
            refuse();
        }
        WxDcSurface surface(dc);
        paint(surface);
    }
    // A file that cannot be opened reads as an empty string, so the search for the closing tag
    // refuses it too.
    std::string bytes = contents_of(file);
    if (bytes.find("</svg>") == std::string::npos) {
        refuse();
    }
    return bytes;
}

}  // namespace chronark::canvas_image
