/*
 * Passes zoom requests on to the canvas. The canvas is looked up once, in the constructor, so the
 * main panel and its document panel must exist before the proxy is made. A vertical zoom also
 * brings back a font text, which goes on to the settings.
 */
#include "wxgui/frames/mainframe/proxies/drawingarea.h"

#include "config/dotfile.h"
#include "wxgui/canvas/maincanvas.h"
#include "wxgui/frames/mainframe/chronarkpanel.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/frames/mainframe/mainpanel.h"

namespace chronark {

DrawingAreaProxy::DrawingAreaProxy(MainFrame& main_frame)
    : main_frame_(main_frame),
      canvas_(*main_frame.main_panel().chronark_panel()->chronark_canvas()) {}

void DrawingAreaProxy::zoom_in() {
    canvas_.ZoomIn();
}

void DrawingAreaProxy::zoom_out() {
    canvas_.ZoomOut();
}

void DrawingAreaProxy::vertical_zoom_in() {
    store_event_font(canvas_.VerticalZoomIn());
}

void DrawingAreaProxy::vertical_zoom_out() {
    store_event_font(canvas_.VerticalZoomOut());
}

ViewProperties& DrawingAreaProxy::view_properties() {
    return canvas_.view_properties();
}

void DrawingAreaProxy::store_event_font(const std::string& font) {
    // An empty text leaves the stored font as it was.
    if (!font.empty()) {
        main_frame_.config().set_event_font(font);
    }
}

}  // namespace chronark
