#pragma once

#include "wxgui/components/fieldkey.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chronark {

// One group of a pattern text: its text and its character positions, start inclusive,
// end exclusive (the position of the next separator, or the text's length).
struct TextGroup {
    std::string text;
    int start = 0;
    int end = 0;

    friend bool operator==(const TextGroup&, const TextGroup&) = default;
};

// The groups of a text divided by the separators, matched in order from the left, each
// at its first occurrence after the previous one; nothing when a separator is missing.
// Positions count characters of the UTF-8 text.
std::optional<std::vector<TextGroup>> split_into_groups(std::string_view text,
                                                        const std::vector<std::string>& separators);

// What the text-pattern controller needs of its field. Texts are UTF-8, positions count
// characters.
class TextPatternView {
  public:
    virtual ~TextPatternView() = default;
    virtual std::string GetText() const = 0;
    // A text change: the field calls the controller's on_text.
    virtual void SetText(const std::string& text) = 0;
    virtual std::pair<long, long> GetSelectionRange() const = 0;
    virtual void SelectRange(long from, long to) = 0;
    // The default background, or pink for an invalid text.
    virtual void DisplayValid(bool valid) = 0;
    // Moves the keyboard focus to the next or the previous control.
    virtual void NavigateFocus(bool forward) = 0;
};

// The logic of a text field read as groups divided by fixed separators (12:30 is the
// groups 12 and 30): Tab and Shift+Tab move from group to group, Up and Down run the
// handler of the group under the caret while the text is valid, and the field shows
// whether the text is valid. The view owns it.
class TextPatternControlController {
  public:
    using Handler = std::function<void()>;
    using Validator = std::function<bool()>;

    explicit TextPatternControlController(TextPatternView& view) : view_(view) {}

    // The group texts, or nothing when the text does not hold every separator.
    std::optional<std::vector<std::string>> get_parts() const;
    // The group holding the start of the selection (a caret right behind a group's last
    // character belongs to it); 0 when none does.
    int get_selected_group() const;
    bool is_valid() const;

    void set_separators(std::vector<std::string> separators);
    // Exactly one part more than there are separators. Keeps the selection.
    void set_parts(const std::vector<std::string>& parts);
    void set_validator(Validator validator);
    void set_up_handler(int group, Handler handler);
    void set_down_handler(int group, Handler handler);

    // Whether the key was used; an unused key goes on to the toolkit.
    bool on_char(FieldKey key);
    void on_text();
    void on_kill_focus();
    void on_left_double_click();

  private:
    std::optional<std::vector<TextGroup>> groups() const;
    bool select_group(int index);
    void validate();

    TextPatternView& view_;
    std::vector<std::string> separators_;
    Validator validator_;
    std::map<int, Handler> up_handlers_;
    std::map<int, Handler> down_handlers_;
};

}  // namespace chronark
