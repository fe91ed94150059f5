#pragma once

#include "dialogs/eventeditortabselection/controller.h"
#include "wxgui/framework/dialog.h"

namespace chronark {

class Config;

// "Event Editor Tab Order": the six rows of the event editor in a list, moved with the up
// and down buttons; OK stores the order.
class EventEditorTabSelectionDialog : public Dialog, public EventEditorTabSelectionView {
  public:
    EventEditorTabSelectionDialog(wxWindow* parent, Config& config);

    static const char* const LAYOUT;
    static Variables layout_variables();

    void FillListbox(const std::vector<TabOrderEntry>& entries) override;
    int GetSelection() override;
    char GetClientData(int index) override;
    void EnableBtnUp() override;
    void DisableBtnUp() override;
    void EnableBtnDown() override;
    void DisableBtnDown() override;
    void MoveSelectionUp(int index) override;
    void MoveSelectionDown(int index) override;
    // Ends with OK, also outside the modal loop (the modal hook of tests).
    void Close() override;

  private:
    class Operations : public drassel::ControllerBase {
      public:
        explicit Operations(EventEditorTabSelectionDialogController& controller);
    };

    void move_selection(int from, int to);

    EventEditorTabSelectionDialogController controller_;
    Operations operations_;
    std::vector<char> keys_;
};

// Shows the dialog over the parent and destroys it.
void open_event_editor_tab_selection_dialog(wxWindow* parent, Config& config);

}  // namespace chronark
