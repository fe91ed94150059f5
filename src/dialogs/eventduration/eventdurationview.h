#pragma once

#include "calendar/timevalue.h"

#include <optional>
#include <string>
#include <vector>

namespace chronark {

// What the measure-duration dialog's controller needs of its window. The dialog implements
// it; tests use a mock.
class EventDurationView {
  public:
    virtual ~EventDurationView() = default;

    virtual void PopulateCategories(const std::vector<std::string>& texts) = 0;
    virtual void SelectCategory(int index) = 0;
    virtual int GetCategoryIndex() const = 0;
    // The check boxes in front of the two pickers.
    virtual bool GetUseStartTime() const = 0;
    virtual void SetUseStartTime(bool use) = 0;
    virtual bool GetUseEndTime() const = 0;
    virtual void SetUseEndTime(bool use) = 0;
    virtual void EnableStartTime(bool enable) = 0;
    // None empties the picker.
    virtual void SetStartTime(const std::optional<Time>& time) = 0;
    // The picker's time while it is enabled and its text gives one, else none.
    virtual std::optional<Time> GetStartTime() const = 0;
    virtual void EnableEndTime(bool enable) = 0;
    virtual void SetEndTime(const std::optional<Time>& time) = 0;
    virtual std::optional<Time> GetEndTime() const = 0;
    // The number of decimals, the position of the chosen entry.
    virtual void SelectPrecision(int decimals) = 0;
    virtual int GetPrecision() const = 0;
    // Fills the duration types and selects the first.
    virtual void SetDurationTypeChoices(const std::vector<std::string>& labels) = 0;
    virtual std::string GetDurationType() const = 0;
    virtual void SetCopyToClipboard(bool copy) = 0;
    virtual bool GetCopyToClipboard() const = 0;
    virtual void SetDurationResult(const std::string& text) = 0;
    virtual std::string GetDurationResult() const = 0;
};

// The system clipboard.
class TextClipboard {
  public:
    virtual ~TextClipboard() = default;
    // Puts the text on the clipboard as plain text; nothing when it cannot be opened.
    virtual void put_text(const std::string& text) = 0;
};

}  // namespace chronark
