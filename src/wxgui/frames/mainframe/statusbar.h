#pragma once

#include <string>

class wxStatusBar;

namespace chronark {

// The main window's status bar with its three fields, one writer each: the hover and
// navigation texts, the hidden-event count and the read-only mark.
class StatusBarAdapter {
  public:
    explicit StatusBarAdapter(wxStatusBar* status_bar);

    void set_text(const std::string& text);
    void set_hidden_event_count_text(const std::string& text);
    void set_read_only_text(const std::string& text);

  private:
    wxStatusBar* status_bar_;
};

}  // namespace chronark
