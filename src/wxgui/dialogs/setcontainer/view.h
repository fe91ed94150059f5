#pragma once

#include "canvas/data/base.h"
#include "dialogs/setcontainer/controller.h"
#include "wxgui/framework/dialog.h"
#include "wxgui/framework/operations.h"

#include <vector>

namespace chronark {

class MainFrame;
class MemoryDB;
class ViewProperties;

// Moves the selected events into one container, an existing one or one made on the spot.
class SetContainerDialog : public Dialog, public SetContainerView {
  public:
    // The document and the view state must outlive the dialog.
    SetContainerDialog(wxWindow* parent, MemoryDB& db, ViewProperties& view_properties,
                       std::vector<Id> selected_event_ids = {});

    void PopulateContainers() override;
    std::shared_ptr<Container> GetSelectedContainer() override;
    void SetTitle(const std::string& title) override;
    using wxDialog::SetTitle;
    void DisplayInformationMessage(const std::string& caption, const std::string& message) override;
    void EndModalOk() override;

    static const char* const LAYOUT;
    static Variables layout_variables(MemoryDB& db);

  private:
    SetContainerDialogController controller_{*this};
    Operations operations_{{"on_ok_clicked", [this] { controller_.on_ok_clicked(); }}};
};

// The dialog over the main window's document for its selected items. The caller holds the
// edit gate.
void open_set_container_dialog_for_selected_events(MainFrame& main_frame);

}  // namespace chronark
