#pragma once

#include "dialogs/duplicateevent/controller.h"
#include "wxgui/framework/dialog.h"
#include "wxgui/framework/operations.h"

#include <memory>
#include <vector>

namespace chronark {

class Event;
class MainFrame;
class MemoryDB;
class TimeType;

// "Duplicate Event": how many copies of one event, at which steps of the document's
// calendar, how often and in which direction.
class DuplicateEventDialog : public Dialog, public DuplicateEventView {
  public:
    // The event is a stored item of the document.
    DuplicateEventDialog(wxWindow* parent, MemoryDB& db, const std::shared_ptr<Event>& event);

    void SetCount(int count) override;
    int GetCount() override;
    void SetFrequency(int frequency) override;
    int GetFrequency() override;
    void SetDirection(int direction) override;
    int GetDirection() override;
    void SelectMovePeriodFnAtIndex(int index) override;
    DuplicateFunction GetMovePeriodFn() override;
    void HandleDateErrors(int count) override;
    void Close() override;

    static const char* const LAYOUT;
    static Variables layout_variables(const std::vector<DuplicateStep>& steps);

  private:
    std::vector<DuplicateStep> move_period_config_;
    DuplicateEventDialogController controller_{*this};
    Operations operations_{{"on_ok", [this] { controller_.on_ok(); }}};
};

// Inside the edit gate: the dialog for the first selected item of the main window's
// document. A refused gate, or no selected item, shows nothing.
void open_duplicate_event_dialog_for_event(MainFrame& main_frame);

}  // namespace chronark
