#pragma once

#include "canvas/data/event.h"
#include "canvas/data/timeperiod.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace chronark {

class Category;
class Container;

// The values of the editor's data pages: only the pages that hold a value.
using EventDataEntries = std::vector<std::pair<std::string, EventData>>;

// What the event editor's controller needs of the dialog. The dialog implements it; tests
// use a mock.
class EventEditorView {
  public:
    virtual ~EventEditorView() = default;

    // The period picker's period; ValueError with the picker's message for an entry it
    // cannot read or an end before the start.
    virtual TimePeriod GetPeriod() = 0;
    virtual void SetPeriod(const TimePeriod& period) = 0;
    virtual bool GetShowPeriod() = 0;
    virtual void SetShowPeriod(bool show) = 0;
    virtual bool GetShowTime() = 0;
    virtual void SetShowTime(bool show) = 0;
    virtual void DisableTime() = 0;

    virtual bool GetFuzzyStart() = 0;
    virtual void SetFuzzyStart(bool fuzzy) = 0;
    virtual bool GetFuzzyEnd() = 0;
    virtual void SetFuzzyEnd(bool fuzzy) = 0;
    virtual bool GetLocked() = 0;
    virtual void SetLocked(bool locked) = 0;
    virtual void EnableLocked(bool enable) = 0;
    virtual bool GetEndsToday() = 0;
    virtual void SetEndsToday(bool ends_today) = 0;
    virtual void EnableEndsToday(bool enable) = 0;

    // The text with surrounding blanks removed.
    virtual std::string GetName() = 0;
    virtual void SetName(const std::string& name) = 0;
    // nullptr for the blank entry.
    virtual std::shared_ptr<Category> GetCategory() = 0;
    virtual void SetCategory(const std::shared_ptr<Category>& category) = 0;
    // nullptr for the blank entry; a container made through "Add new" may not be stored yet.
    virtual std::shared_ptr<Container> GetContainer() = 0;
    virtual void SetContainer(const std::shared_ptr<Container>& container) = 0;

    virtual EventDataEntries GetEventData() = 0;
    virtual void SetEventData(const EventDataEntries& data) = 0;
    virtual void ClearEventData() = 0;
    // True while the alert page holds an alert whose time its picker cannot read.
    virtual bool HasUnreadableAlertTime() = 0;

    virtual bool IsAddMoreChecked() = 0;
    // Shows or hides the add-more box; it is unchecked either way.
    virtual void SetShowAddMoreCheckbox(bool show) = 0;
    virtual void SetFocusOnFirstControl() = 0;
    // The error box "Error" with the message, then the focus on the period picker.
    virtual void DisplayInvalidPeriod(const std::string& message) = 0;
    // The error box "Error" with the message, then the alert page shown and focused.
    virtual void DisplayInvalidAlert(const std::string& message) = 0;
    // Shows the Duplicate Event dialog for the saved event modally, then destroys it.
    virtual void ShowDuplicateEventDialog(const std::shared_ptr<Event>& event) = 0;
    // Ends the modal loop with OK.
    virtual void EndModalOk() = 0;
};

}  // namespace chronark
