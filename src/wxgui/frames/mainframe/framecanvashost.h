#pragma once

#include "calendar/navigationhost.h"
#include "canvas/input/inputstates.h"
#include "wxgui/canvas/maincanvasframe.h"

namespace chronark {

class MainFrame;

// The main window as its canvas sees it: the settings, the edit gate of the frame's
// controller and the status line. The navigation host is a stand-in until the main window
// offers the Navigate menu's dialogs: it answers the week start and opens no dialog.
class FrameCanvasHost : public MainCanvasFrame, private NavigationHost {
  public:
    explicit FrameCanvasHost(MainFrame& frame) : frame_(frame) {}

    const Config& config() const override;
    NavigationHost& navigation_host() override { return *this; }
    Config& settings() override;
    bool ok_to_edit() override;
    void edit_ends() override;
    void DisplayStatus(const std::string& text) override;

  private:
    bool week_starts_on_monday() const override;
    void open_time_editor_dialog(const TimeType&, const Time&, const TimeCallback&,
                                 const std::string&) override {}
    void open_change_now_date_dialog(const TimeCallback&, const std::string&) override {}

    MainFrame& frame_;
};

// The main window as the canvas's input states see it: the edit gate, the status line, and
// the event editor that the drag to create an event opens at its end.
class FrameInputHost : public InputHost {
  public:
    FrameInputHost(MainFrame& frame, MainCanvasFrame& host) : frame_(frame), host_(host) {}

    bool ok_to_edit() override { return host_.ok_to_edit(); }
    void edit_ends() override { host_.edit_ends(); }
    void display_status(const std::string& text) override { host_.DisplayStatus(text); }
    void open_create_event_editor(EditController& gate, const TimePeriod& period) override;

  private:
    MainFrame& frame_;
    MainCanvasFrame& host_;
};

}  // namespace chronark
