#pragma once

#include "dialogs/eventduration/controller.h"
#include "dialogs/eventduration/eventdurationview.h"
#include "wxgui/framework/dialog.h"

#include <optional>
#include <string>

namespace chronark {

class Config;
class MainFrame;
class MemoryDB;
class TimePickerWindow;
class TimeType;

// The toolkit's clipboard.
class WxTextClipboard : public TextClipboard {
  public:
    void put_text(const std::string& text) override;
};

// "Measure Duration of Events": the sum of the durations of the document's events in a
// chosen unit, for one category and between two dates when asked. It changes nothing.
class EventDurationDialog : public Dialog, public EventDurationView {
  public:
    EventDurationDialog(wxWindow* parent, const std::string& title, MemoryDB& db,
                        const Config& config, const std::optional<std::string>& preferred_category,
                        TextClipboard& clipboard);

    void PopulateCategories(const std::vector<std::string>& texts) override;
    void SelectCategory(int index) override;
    int GetCategoryIndex() const override;
    bool GetUseStartTime() const override;
    void SetUseStartTime(bool use) override;
    bool GetUseEndTime() const override;
    void SetUseEndTime(bool use) override;
    void EnableStartTime(bool enable) override;
    void SetStartTime(const std::optional<Time>& time) override;
    std::optional<Time> GetStartTime() const override;
    void EnableEndTime(bool enable) override;
    void SetEndTime(const std::optional<Time>& time) override;
    std::optional<Time> GetEndTime() const override;
    void SelectPrecision(int decimals) override;
    int GetPrecision() const override;
    void SetDurationTypeChoices(const std::vector<std::string>& labels) override;
    std::string GetDurationType() const override;
    void SetCopyToClipboard(bool copy) override;
    bool GetCopyToClipboard() const override;
    void SetDurationResult(const std::string& text) override;
    std::string GetDurationResult() const override;

    static const char* const LAYOUT;
    static Variables layout_variables(const TimeType& time_type, const Config& config);

  private:
    class Bindings;

    TimePickerWindow& picker(const char* name) const;
    // The picker's time while it is enabled.
    std::optional<Time> enabled_time(const char* name) const;

    std::unique_ptr<EventsDurationController> controller_;
    std::unique_ptr<Bindings> bindings_;
};

// Shows the dialog over the main window's document, with the category of that name chosen
// (none: "All Categories"). No edit gate: it only reads.
void open_measure_duration_dialog(MainFrame& main_frame,
                                  const std::optional<std::string>& preferred_category);

}  // namespace chronark
