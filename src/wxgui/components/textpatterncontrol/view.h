#pragma once

#include "wxgui/components/textctrl.h"
#include "wxgui/components/textpatterncontrol/controller.h"

#include <optional>
#include <string>
#include <vector>

namespace chronark {

// A text field read as groups divided by fixed separators: Tab and Shift+Tab move between
// the groups, Up and Down run the handler of the group under the caret, and the field is
// pink while its text does not fit. Owns its controller.
class TextPatternControl : public TextCtrl, private TextPatternView {
  public:
    explicit TextPatternControl(wxWindow* parent,
                                const std::optional<std::string>& fit_text = std::nullopt);

    std::optional<std::vector<std::string>> GetParts() const { return controller_.get_parts(); }
    int GetSelectedGroup() const { return controller_.get_selected_group(); }
    void SetSeparators(std::vector<std::string> separators);
    void SetParts(const std::vector<std::string>& parts);
    void SetValidator(TextPatternControlController::Validator validator);
    void SetUpHandler(int group, TextPatternControlController::Handler handler);
    void SetDownHandler(int group, TextPatternControlController::Handler handler);

  protected:
    TextPatternControlController& pattern() { return controller_; }

  private:
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    std::pair<long, long> GetSelectionRange() const override;
    void SelectRange(long from, long to) override;
    void DisplayValid(bool valid) override;
    void NavigateFocus(bool forward) override;

    void OnKeyDown(wxKeyEvent& event);

    TextPatternControlController controller_{*this};
};

// The field key of a key event; `other` for every key the fields leave to the toolkit.
FieldKey field_key(const wxKeyEvent& event);

// Shows a field's text as valid (default background) or not (pink).
void display_valid(wxWindow& field, bool valid);

}  // namespace chronark
