#pragma once

#include <string>
#include <utility>
#include <vector>

namespace chronark {

// One row of the event editor as the tab order dialog lists it: its name and its key.
using TabOrderEntry = std::pair<std::string, char>;

// What the tab order dialog's controller needs of the dialog. The dialog implements it;
// tests use a mock.
class EventEditorTabSelectionView {
  public:
    virtual ~EventEditorTabSelectionView() = default;

    // Fills the list with the entries in order and selects the first.
    virtual void FillListbox(const std::vector<TabOrderEntry>& entries) = 0;
    // The selected index, -1 for none.
    virtual int GetSelection() = 0;
    // The key of the entry at the index.
    virtual char GetClientData(int index) = 0;
    virtual void EnableBtnUp() = 0;
    virtual void DisableBtnUp() = 0;
    virtual void EnableBtnDown() = 0;
    virtual void DisableBtnDown() = 0;
    // Moves the entry at the index one place up (down) and selects it there.
    virtual void MoveSelectionUp(int index) = 0;
    virtual void MoveSelectionDown(int index) = 0;
    // Ends the dialog with OK.
    virtual void Close() = 0;
};

}  // namespace chronark
