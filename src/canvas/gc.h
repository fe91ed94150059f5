#pragma once

#include "canvas/drawing/rect.h"
#include "canvas/drawing/surface.h"

#include <memory>
#include <optional>
#include <vector>

namespace chronark {

// A path of plain points for surfaces without a graphics context: arcs become 11 points,
// and only finished subpaths are drawn.
class FakePath : public GraphicsPath {
  public:
    void MoveToPoint(double x, double y) override;
    void AddLineToPoint(double x, double y) override;
    void AddArc(double x, double y, double radius, double start_angle, double end_angle,
                bool clockwise) override;
    void CloseSubpath() override;
    const std::vector<std::vector<Point>>& subpaths() const { return subpaths_; }

  private:
    void finish();

    std::vector<std::vector<Point>> subpaths_;
    std::vector<Point> current_;
};

// Stands in for a graphics context on a surface that has none: paths become polygons and a
// gradient of transparency becomes the surface's linear gradient fills.
class FakeGC : public GraphicsContext {
  public:
    explicit FakeGC(DrawingSurface& surface) : surface_(surface) {}

    std::unique_ptr<GraphicsPath> CreatePath() override { return std::make_unique<FakePath>(); }
    void Translate(double, double) override {}
    void SetPen(const Pen& pen) override { surface_.SetPen(pen); }
    void SetBrush(const Brush& brush) override { surface_.SetBrush(brush); }
    void SetLinearGradientBrush(double x1, double y1, double x2, double y2,
                                const GradientStops& stops) override;
    void DrawPath(const GraphicsPath& path) override;
    void DrawRectangle(double x, double y, double width, double height) override;

  private:
    DrawingSurface& surface_;
    std::optional<GradientStops> stops_;
};

// The graphics context of the surface, or a FakeGC on it when it has none; the holder keeps
// whichever it is for one drawing.
class GcHolder {
  public:
    explicit GcHolder(DrawingSurface& surface);
    GraphicsContext& operator*() const { return *context_; }
    GraphicsContext* operator->() const { return context_; }
    bool is_fake() const { return fake_ != nullptr; }

  private:
    std::unique_ptr<FakeGC> fake_;
    GraphicsContext* context_;
};

inline GcHolder create_gc(DrawingSurface& surface) {
    return GcHolder(surface);
}

// The rectangle shrunk by a pixel on every side, then its left or right half (a column of an
// odd shrunk width belongs to neither).
Rect left_half_of_rect(const Rect& rect);
Rect right_half_of_rect(const Rect& rect);

}  // namespace chronark
