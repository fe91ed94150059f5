#pragma once

#include "canvas/imagewriter.h"
#include "db/fileops.h"

#include <wx/dc.h>
#include <wx/dcsvg.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace chronark::canvas_image {

// The two writers of the canvas's image export, each bound to its target path. Both write
// the finished file through safe write: a temporary file beside the target, renamed over it,
// so that a failed export leaves an existing target as it was.
class ImageExporter : public ImageWriter {
  public:
    explicit ImageExporter(std::filesystem::path path, FileOps& ops = system_file_ops())
        : path_(std::move(path)), ops_(ops) {}

    // A PngExporter for "png", an SvgExporter for "svg"; ValueError "Unknown image type "
    // followed by the type for any other.
    static std::unique_ptr<ImageExporter> create(const std::filesystem::path& path,
                                                 const std::string& image_type,
                                                 FileOps& ops = system_file_ops());

  protected:
    // ChronarkIOError "Unable to write the image '%s'." for the target.
    [[noreturn]] void refuse() const;
    void write_target(const std::string& bytes) const;

  private:
    std::filesystem::path path_;
    FileOps& ops_;
};

// Paints on a memory bitmap of the size, cleared white, and saves it as PNG.
class PngExporter : public ImageExporter {
  public:
    using ImageExporter::ImageExporter;
    void measure_dc(Size size, const CanvasView::PaintFunction& paint) override;
    void paint_dc(Size size, const CanvasView::PaintFunction& paint) override;
};

// Paints on SVG file surfaces at 96 dots per inch, each writing into a temporary folder of
// its own ("chronark_svg_export_...") that is removed when the paint ends, also by failure.
class SvgExporter : public ImageExporter {
  public:
    using ImageExporter::ImageExporter;
    void measure_dc(Size size, const CanvasView::PaintFunction& paint) override;
    void paint_dc(Size size, const CanvasView::PaintFunction& paint) override;

  private:
    // Paints on an SVG surface and answers the file it wrote.
    std::string paint_svg(Size size, const CanvasView::PaintFunction& paint) const;
};

// The toolkit's SVG surface; its clipping already takes a single rectangle.
class PatchedSVGFileDC : public wxSVGFileDC {
  public:
    using wxSVGFileDC::wxSVGFileDC;
};

}  // namespace chronark::canvas_image
