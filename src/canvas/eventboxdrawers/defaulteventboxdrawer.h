#pragma once

#include "canvas/drawing/rect.h"
#include "canvas/drawing/surface.h"

#include <optional>
#include <string>

namespace chronark {

class ChronarkScene;
class Event;
class ViewProperties;
struct EventRects;

// Paints one laid-out entry of a scene: an event box with its fill, icons, progress bar,
// text, description marker, selection frame and handles; or a milestone; or the symbol of a
// short period. The drawing algorithm holds one and calls it for every entry, in order.
// Derived painters replace the background and the fuzzy-edge steps.
class DefaultEventBoxDrawer {
  public:
    virtual ~DefaultEventBoxDrawer() = default;

    virtual void draw(DrawingSurface& surface, const ChronarkScene& scene, const EventRects& rects,
                      const ViewProperties& view_properties);

  protected:
    virtual void _draw_background(DrawingSurface& surface, const Rect& box, const Event& event);
    virtual void _draw_fuzzy_edges(DrawingSurface& surface, const Rect& box, const Event& event);

    // The border pen of the event: 8 pixels wide at even highlight counts.
    Pen border_pen(const Event& event) const;
    void draw_border(DrawingSurface& surface, const Rect& box, const Event& event) const;
    BitmapRef icon(const std::optional<std::string>& name) const;

    const ChronarkScene* scene_ = nullptr;
    const ViewProperties* view_properties_ = nullptr;

  private:
    void draw_box(DrawingSurface& surface, const EventRects& rects, bool selected);
    void draw_symbol(DrawingSurface& surface, const Rect& box) const;
    void draw_locks(DrawingSurface& surface, const Rect& box, const Event& event) const;
    void draw_progress(DrawingSurface& surface, const Rect& box, const Event& event) const;
    void draw_text(DrawingSurface& surface, const EventRects& rects) const;
    void draw_marker(DrawingSurface& surface, const Rect& box, const Event& event) const;
    void draw_selection(DrawingSurface& surface, const Rect& box, const Event& event) const;
};

// The event box filled with a gradient from top to bottom.
class GradientEventBoxDrawer : public DefaultEventBoxDrawer {
  protected:
    void _draw_background(DrawingSurface& surface, const Rect& box, const Event& event) override;
};

// The event box filled with a gradient from right to left; with fuzzy edges, the fuzzy ends
// fade out instead of showing icons.
class OtherGradientEventBoxDrawer : public DefaultEventBoxDrawer {
  public:
    explicit OtherGradientEventBoxDrawer(bool fuzzy_edges = false) : fuzzy_edges_(fuzzy_edges) {}

  protected:
    void _draw_background(DrawingSurface& surface, const Rect& box, const Event& event) override;
    void _draw_fuzzy_edges(DrawingSurface& surface, const Rect& box, const Event& event) override;

  private:
    void draw_fuzzy_background(DrawingSurface& surface, const Rect& box, const Event& event) const;

    bool fuzzy_edges_;
};

}  // namespace chronark
