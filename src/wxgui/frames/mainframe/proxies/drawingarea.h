#pragma once

#include <string>

namespace chronark {

class MainCanvas;
class MainFrame;
class ViewProperties;

// A short way from the main window to the canvas of its document panel, for the View menu's
// zoom items. A vertical zoom keeps the new event font in the settings.
class DrawingAreaProxy {
  public:
    explicit DrawingAreaProxy(MainFrame& main_frame);

    void zoom_in();
    void zoom_out();
    void vertical_zoom_in();
    void vertical_zoom_out();
    ViewProperties& view_properties();

  private:
    void store_event_font(const std::string& font);

    MainFrame& main_frame_;
    MainCanvas& canvas_;
};

}  // namespace chronark
