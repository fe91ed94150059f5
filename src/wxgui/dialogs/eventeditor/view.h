#pragma once

#include "calendar/timevalue.h"
#include "dialogs/eventeditor/controller.h"
#include "dialogs/eventeditor/eventeditorview.h"
#include "repositories/dbwrapper.h"
#include "wxgui/components/propertyeditors/baseeditor.h"
#include "wxgui/framework/dialog.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chronark {

class AlertEditor;
class Config;
class EditController;
class MainFrame;
class MemoryDB;
class PeriodPickerWindow;

// The event editor: the period, flags, text, category and container of a new or an
// existing event or sub-event, with its data pages in a notebook. Its six rows come in the
// order of `event_editor_tab_order`; the controller fills, checks and stores.
class EditEventDialog : public Dialog, public EventEditorView {
  public:
    EditEventDialog(wxWindow* parent, Config& config, const std::string& title, MemoryDB& chronark,
                    std::optional<Time> start = std::nullopt,
                    std::optional<Time> end = std::nullopt, std::shared_ptr<Event> event = nullptr);

    // The layout of this dialog for a tab order of each row key once.
    static std::string compose_layout(std::string_view tab_order);
    static Variables layout_variables(const TimeType& time_type, const Config& config,
                                      const EditorFields& editor);
    // The page of each data field, in the order the view reads, sets and clears them.
    static constexpr std::array<std::string_view, 7> DATA_PAGE_ORDER = {
        "description", "labels", "alert", "icon", "hyperlink", "progress", "default_color"};

    const EditorFields& fields() const { return fields_; }
    EditEventDialogController& controller() { return controller_; }

    // EventEditorView.
    TimePeriod GetPeriod() override;
    void SetPeriod(const TimePeriod& period) override;
    bool GetShowPeriod() override;
    void SetShowPeriod(bool show) override;
    bool GetShowTime() override;
    void SetShowTime(bool show) override;
    void DisableTime() override;
    bool GetFuzzyStart() override;
    void SetFuzzyStart(bool fuzzy) override;
    bool GetFuzzyEnd() override;
    void SetFuzzyEnd(bool fuzzy) override;
    bool GetLocked() override;
    void SetLocked(bool locked) override;
    void EnableLocked(bool enable) override;
    bool GetEndsToday() override;
    void SetEndsToday(bool ends_today) override;
    void EnableEndsToday(bool enable) override;
    std::string GetName() override;
    void SetName(const std::string& name) override;
    std::shared_ptr<Category> GetCategory() override;
    void SetCategory(const std::shared_ptr<Category>& category) override;
    std::shared_ptr<Container> GetContainer() override;
    void SetContainer(const std::shared_ptr<Container>& container) override;
    EventDataEntries GetEventData() override;
    void SetEventData(const EventDataEntries& data) override;
    void ClearEventData() override;
    bool HasUnreadableAlertTime() override;
    bool IsAddMoreChecked() override;
    void SetShowAddMoreCheckbox(bool show) override;
    void SetFocusOnFirstControl() override;
    void DisplayInvalidPeriod(const std::string& message) override;
    void DisplayInvalidAlert(const std::string& message) override;
    void ShowDuplicateEventDialog(const std::shared_ptr<Event>& event) override;
    // Also outside the modal loop (the modal hook of tests answers it without one).
    void EndModalOk() override;

  private:
    // The operations the layout binds, handed on to the controller and the view.
    class Operations : public drassel::ControllerBase {
      public:
        explicit Operations(EditEventDialog& dialog);
    };

    PeriodPickerWindow& period_picker() const;
    BaseEditor& page(std::string_view data_id) const;
    void on_enlarge_click();
    void on_reduce_click();

    EditorFields fields_;
    wxWindow* parent_;
    std::string tab_order_;
    Operations operations_;
    EditEventDialogController controller_;
    DbWrapperEventRepository event_repository_;
    wxSize reduced_size_;
    wxPoint reduced_pos_;
};

// Inside the edit gate of the given controller: the editor of a new event over the
// document, its period from start to end when they are given. A refused gate opens
// nothing.
void open_create_event_editor(EditController& edit_controller, wxWindow* parent, Config& config,
                              MemoryDB& chronark, std::optional<Time> start = std::nullopt,
                              std::optional<Time> end = std::nullopt);
// Inside the edit gate of the given controller: the editor of the stored event, or the
// container editor for a container (a milestone has an editor of its own). The item is read
// again by its id once the gate is held; when it is gone, nothing opens.
void open_event_editor(EditController& edit_controller, wxWindow* parent, Config& config,
                       MemoryDB& chronark, const std::shared_ptr<Event>& event);
// The same with the main frame's gate, settings and document, the frame as parent.
void open_event_editor_for(MainFrame& main_frame, const std::shared_ptr<Event>& event);

}  // namespace chronark
