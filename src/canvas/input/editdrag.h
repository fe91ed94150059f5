#pragma once

#include "canvas/data/immutable.h"
#include "canvas/data/transactions.h"
#include "canvas/input/dragbase.h"

#include <memory>
#include <string>

namespace chronark {

class MemoryDB;

// A drag that changes events: it opens one transaction on the shown document when it is
// made (the press has taken the edit gate) and keeps it open for the whole drag, so that the
// drag becomes one undo step and one write of the file. The release commits, the cancel
// rolls back and shows the events as they were; either way the gate is given back and the
// idle state installed, also when the commit fails, whose failure then goes on.
class EditDragInputHandler : public ScrollViewInputHandler {
  public:
    // ValueError "No chronark set" without a shown document.
    EditDragInputHandler(InputHandlerState& state, DragCanvas& canvas,
                         const std::string& transaction_name);
    ~EditDragInputHandler() override;

    void left_mouse_up() override;
    void cancel() override;

  protected:
    MemoryDB& document() { return db_; }

  private:
    void rollback_if_open() noexcept;
    void leave();

    MemoryDB& db_;
    std::shared_ptr<Transaction<ImmutableDB>> transaction_;
};

}  // namespace chronark
