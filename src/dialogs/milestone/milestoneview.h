#pragma once

#include "calendar/timevalue.h"
#include "canvas/data/color.h"

#include <memory>
#include <optional>
#include <string>

namespace chronark {

class Category;

// What the milestone editor's controller needs of the dialog. The dialog implements it;
// tests use a mock.
class MilestoneEditorView {
  public:
    virtual ~MilestoneEditorView() = default;

    // Nothing when the picker's entry is no valid time.
    virtual std::optional<Time> GetTime() = 0;
    virtual void SetTime(const Time& time) = 0;
    virtual std::string GetDescription() = 0;
    // Nothing shows an empty field.
    virtual void SetDescription(const std::optional<std::string>& description) = 0;
    virtual std::string GetLabel() = 0;
    virtual void SetLable(const std::string& label) = 0;
    // nullptr for the blank entry.
    virtual std::shared_ptr<Category> GetCategory() = 0;
    virtual void SetCategory(const std::shared_ptr<Category>& category) = 0;
    virtual Color GetColour() = 0;
    virtual void SetColor(const Color& colour) = 0;
    // The error box "Error" without parent window; the dialog stays open.
    virtual void DisplayErrorMessage(const std::string& message) = 0;
    // Ends the dialog with OK.
    virtual void Close() = 0;
};

}  // namespace chronark
