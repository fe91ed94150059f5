#pragma once

#include "dialogs/eventeditortabselection/tabselectionview.h"

#include <array>
#include <string_view>

namespace chronark {

class Config;

// The rows of the event editor by key, with the names the tab order dialog shows.
inline constexpr std::array<std::pair<char, std::string_view>, 6> CONTROL_ROWS_CREATORS = {{
    {'0', "Time details"},
    {'1', "Checkboxes"},
    {'2', "Text Field"},
    {'3', "Categories listbox"},
    {'4', "Container listbox"},
    {':', "Notebook"},
}};

// The logic of the dialog in which the user orders the six rows of the event editor; OK
// stores the order as `event_editor_tab_order`.
class EventEditorTabSelectionDialogController {
  public:
    explicit EventEditorTabSelectionDialogController(EventEditorTabSelectionView& view)
        : view_(view) {}

    // The settings must outlive the controller.
    void on_init(Config& config);
    void on_selection_changed();
    void on_up();
    void on_down();
    void on_ok();

  private:
    EventEditorTabSelectionView& view_;
    Config* config_ = nullptr;
};

}  // namespace chronark
