#pragma once

#include "calendar/navigationhost.h"
#include "canvas/drawing/surface.h"

#include <functional>
#include <memory>

namespace chronark {

class Config;
class MemoryDB;

// A repeating timer of the toolkit: calls its tick every interval until stopped.
class RepeatingTimer {
  public:
    virtual ~RepeatingTimer() = default;
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool is_running() const = 0;
    virtual int interval() const = 0;
};

// What the real-time redraw needs of the main window that holds a canvas.
class CanvasMainFrame {
  public:
    virtual ~CanvasMainFrame() = default;
    virtual const Config& config() const = 0;
    virtual NavigationHost& navigation_host() = 0;
};

// What the canvas controller needs of its widget. The widget implements it over a toolkit
// window; tests mock it.
class CanvasView {
  public:
    using PaintFunction = std::function<void(DrawingSurface&)>;

    virtual ~CanvasView() = default;

    // The divider as a percentage of the canvas height.
    virtual double GetDividerPosition() const = 0;
    // Calls paint with a surface over a new off-screen bitmap of the canvas's size and shows
    // it; nothing when the canvas is 0 pixels wide or high.
    virtual void RedrawSurface(const PaintFunction& paint) = 0;
    // Queues the canvas's redrawn event on the widget.
    virtual void PostChronarkRedrawn() = 0;
    virtual Size GetSize() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void SetFocus() = 0;
    // White background painted by the widget itself, and the default pointer shape.
    virtual void PrepareBackground() = 0;
    virtual void SetDefaultCursor() = 0;
    // Applies a period step, showing any refusal in the status line.
    virtual void NavigateWithFunction(const PeriodFunction& function) = 0;
    // A new repeating timer calling tick; the widget owns the toolkit side.
    virtual std::unique_ptr<RepeatingTimer> MakeRepeatingTimer(std::function<void()> tick) = 0;
    // The main window holding the canvas, or null for a canvas embedded elsewhere.
    virtual CanvasMainFrame* main_frame() { return nullptr; }
};

}  // namespace chronark
