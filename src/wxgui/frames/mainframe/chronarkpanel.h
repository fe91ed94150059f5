#pragma once

#include "canvas/appearance.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/drawing/paintguard.h"
#include "canvas/drawing/viewproperties.h"
#include "general/observer.h"
#include "wxgui/frames/mainframe/toolbar.h"

#include <wx/panel.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class wxSlider;
class wxSplitterWindow;
class wxToolBar;

namespace chronark {

class Config;
class MemoryDB;
class MessageBar;

// The document panel of the main window: the tool bar, the message bar, a splitter with
// the sidebar on the left and the canvas on the right, and the divider slider beside it.
// Built once, before any document is open, it receives each document the user opens. It
// keeps the canvas's drawing settings in step with the user settings, the slider and the
// stored divider position in step with each other, and shows the read-only and not-saved
// messages. Until the canvas widget exists, the canvas place is a plain window on which the
// drawing algorithm paints the document, and the panel owns the drawing settings and view
// state the canvas will take over; it cannot yet be navigated or edited with the mouse.
class ChronarkPanel : public wxPanel {
  public:
    // Told the number of hidden events after each paint.
    using RedrawnHandler = std::function<void(std::int64_t hidden_event_count)>;

    ChronarkPanel(wxWindow* parent, Config& config, RedrawnHandler on_redrawn = {});
    ~ChronarkPanel() override;

    int sidebar_width() const { return sidebar_width_; }
    // Shows the sidebar when the settings ask for it.
    void Activated();
    void SetChronark(MemoryDB* document);
    MemoryDB* GetChronark() const { return document_; }
    void Redraw();

    Appearance& GetAppearance() { return appearance_; }
    ViewProperties& GetViewProperties() { return view_properties_; }
    // A whole number of percent, from 0 to 100.
    void SetDividerPosition(int percent);
    int GetDividerPosition() const;

    wxToolBar* tool_bar() const { return tool_bar_; }
    MessageBar* message_bar() const { return message_bar_; }
    wxSlider* divider_line_slider() const { return divider_line_slider_; }
    wxSplitterWindow* splitter() const { return splitter_; }
    wxWindow* sidebar() const { return sidebar_; }
    wxWindow* chronark_canvas() const { return canvas_; }

  private:
    void show_sidebar();
    void hide_sidebar();
    void show_document_messages();
    void show_slider_menu();
    void paint_canvas();

    Config& config_;
    RedrawnHandler on_redrawn_;
    std::unique_ptr<DefaultDrawingAlgorithm> drawer_;
    std::unique_ptr<PaintGuard> paint_guard_;
    int sidebar_width_;
    Appearance appearance_;
    ViewProperties view_properties_;
    ToolbarCreator toolbar_creator_;
    wxToolBar* tool_bar_ = nullptr;
    MessageBar* message_bar_ = nullptr;
    wxSlider* divider_line_slider_ = nullptr;
    wxSplitterWindow* splitter_ = nullptr;
    wxWindow* sidebar_ = nullptr;
    wxWindow* canvas_ = nullptr;
    MemoryDB* document_ = nullptr;
    Subscription document_subscription_;
    std::vector<Subscription> settings_subscriptions_;
};

}  // namespace chronark
