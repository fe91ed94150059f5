#pragma once

#include "dialogs/milestone/controller.h"
#include "wxgui/framework/dialog.h"
#include "wxgui/framework/operations.h"

#include <memory>
#include <string>

namespace chronark {

class Config;
class Event;
class MainFrame;
class MemoryDB;
class Milestone;

// The milestone editor: a milestone's time, description, one-character label, category and
// colour.
class EditMilestoneDialog : public Dialog, public MilestoneEditorView {
  public:
    // A new milestone when none is given. The document and settings must outlive it.
    EditMilestoneDialog(wxWindow* parent, MemoryDB& db, const Config& config,
                        const std::string& title, std::shared_ptr<Milestone> milestone);

    std::optional<Time> GetTime() override;
    void SetTime(const Time& time) override;
    std::string GetDescription() override;
    void SetDescription(const std::optional<std::string>& description) override;
    std::string GetLabel() override;
    using wxDialog::GetLabel;
    void SetLable(const std::string& label) override;
    std::shared_ptr<Category> GetCategory() override;
    void SetCategory(const std::shared_ptr<Category>& category) override;
    Color GetColour() override;
    void SetColor(const Color& colour) override;
    void DisplayErrorMessage(const std::string& message) override;
    void Close() override;

    static const char* const LAYOUT;
    static Variables layout_variables(MemoryDB& db, const Config& config);

  private:
    // A typed character replaces what the label held, so that it holds the last one typed;
    // arrows, Backspace and Delete work as usual.
    void handle_keypress(wxCommandEvent& event);

    EditMilestoneDialogController controller_{*this};
    Operations operations_{{"on_ok_clicked", [this] { controller_.on_ok_clicked(); }}};
};

// Inside the edit gate: the editor for the milestone (looked up again by its id; nothing
// opens when it is gone), or for a new one when none is given. A refused gate shows nothing.
void open_milestone_editor_for(MainFrame& main_frame,
                               const std::shared_ptr<Event>& event = nullptr);

}  // namespace chronark
