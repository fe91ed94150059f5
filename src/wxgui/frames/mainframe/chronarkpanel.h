#pragma once

#include "general/observer.h"
#include "wxgui/frames/mainframe/toolbar.h"

#include <wx/panel.h>

#include <memory>
#include <vector>

class wxMenu;
class wxSlider;
class wxSplitterWindow;
class wxToolBar;

namespace chronark {

class Appearance;
class CanvasCommandBindings;
class Config;
class FrameCanvasHost;
class FrameInputHost;
class MainCanvas;
class MainFrame;
class MemoryDB;
class MessageBar;
class SidebarStandIn;
class ViewProperties;

// The document panel of the main window: the tool bar, the message bar, a splitter with
// the sidebar on the left and the canvas on the right, and the divider slider beside it.
// Built once, before any document is open, it receives each document the user opens. It
// keeps the canvas's drawing settings in step with the user settings, the slider and the
// stored divider position in step with the canvas, the status bar's hidden-event count with
// every redraw, and shows the read-only and not-saved messages. The canvas's own mouse
// input is its business; the panel's commands on the canvas bind its events.
class ChronarkPanel : public wxPanel {
  public:
    ChronarkPanel(wxWindow* parent, MainFrame& main_frame);
    ~ChronarkPanel() override;

    int sidebar_width() const { return sidebar_width_; }
    // Shows the sidebar when the settings ask for it.
    void Activated();
    void SetChronark(MemoryDB* document);
    MemoryDB* GetChronark() const { return document_; }
    void Redraw();

    Appearance& GetAppearance();
    ViewProperties& GetViewProperties();
    void SetDividerPosition(double percent);
    double GetDividerPosition() const;
    // Moves the one selected event above or below the closest event its box overlaps.
    void move_selected_event_up();
    void move_selected_event_down();

    // The divider slider's context menu: "Center".
    std::unique_ptr<wxMenu> CreateSliderMenu();

    wxToolBar* tool_bar() const { return tool_bar_; }
    MessageBar* message_bar() const { return message_bar_; }
    wxSlider* divider_line_slider() const { return divider_line_slider_; }
    wxSplitterWindow* splitter() const { return splitter_; }
    SidebarStandIn* sidebar() const { return sidebar_; }
    MainCanvas* chronark_canvas() const { return canvas_; }
    CanvasCommandBindings& canvas_commands() const { return *canvas_commands_; }

  private:
    void create_canvas();
    void show_sidebar();
    void hide_sidebar();
    void show_document_messages();
    void show_slider_menu();
    void divider_position_changed();
    void redrawn();

    MainFrame& main_frame_;
    Config& config_;
    std::unique_ptr<FrameCanvasHost> canvas_host_;
    std::unique_ptr<FrameInputHost> input_host_;
    int sidebar_width_;
    ToolbarCreator toolbar_creator_;
    wxToolBar* tool_bar_ = nullptr;
    MessageBar* message_bar_ = nullptr;
    wxSlider* divider_line_slider_ = nullptr;
    wxSplitterWindow* splitter_ = nullptr;
    SidebarStandIn* sidebar_ = nullptr;
    MainCanvas* canvas_ = nullptr;
    std::unique_ptr<CanvasCommandBindings> canvas_commands_;
    MemoryDB* document_ = nullptr;
    Subscription document_subscription_;
    std::vector<Subscription> settings_subscriptions_;
};

}  // namespace chronark
