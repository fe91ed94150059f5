#pragma once

#include <wx/panel.h>

#include <functional>
#include <string>

namespace chronark {

class ChronarkPanel;
class MainFrame;
class MemoryDB;

// Shown while no document is open: says so and offers the getting-started tutorial.
class WelcomePanel : public wxPanel {
  public:
    // The link runs open_tutorial.
    WelcomePanel(wxWindow* parent, std::function<void()> open_tutorial);
    void Activated() {}
};

// Fills the main window: the welcome panel or the document panel, exactly one of them
// shown. Switching documents goes through it.
class MainPanel : public wxPanel {
  public:
    MainPanel(MainFrame& main_frame, std::function<void()> open_tutorial);

    ChronarkPanel* chronark_panel() const { return chronark_panel_; }
    WelcomePanel* welcome_panel() const { return welcome_panel_; }
    void DisplayWelcomePanel();
    // None detaches the shown document and shows the welcome panel.
    void DisplayChronarkPanel(MemoryDB* document);
    bool ChronarkPanelVisible() const;

  private:
    void show(wxWindow* panel);
    void lay_out();

    WelcomePanel* welcome_panel_;
    ChronarkPanel* chronark_panel_;
};

}  // namespace chronark
