/*
 * Treats a text as groups between fixed separators and drives selection, key handling and the
 * validity display from that. No split is stored: each query splits the view's current text again,
 * so user edits need no bookkeeping. Changes to the text, the separators or the validator end in
 * validate, which tells the view how to show the field.
 */
#include "wxgui/components/textpatterncontrol/controller.h"

#include <algorithm>

namespace chronark {
namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), one per character: "é:" has
// three bytes but counts as 2.
int character_count(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

// Two cursors advance together: `byte` for searching and `position` for the view's selection. For
// "12:30" and ":", the separator is found at 2, giving 12 at 0 to 2; both cursors move to 3, and
// the rest gives 30 at 3 to 5. Without separators the whole text is one group. Surplus separators
// stay in the last group, so "12:30:45" ends with "30:45".
std::optional<std::vector<TextGroup>> split_into_groups(
    std::string_view text, const std::vector<std::string>& separators) {
    std::vector<TextGroup> groups;
    std::size_t byte = 0;
    int position = 0;
    for (const std::string& separator : separators) {
        const std::size_t found = text.find(separator, byte);
        if (found == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view group = text.substr(byte, found - byte);
        const int end = position + character_count(group);
        groups.push_back({std::string(group), position, end});
        byte = found + separator.size();
        position = end + character_count(separator);
    }
    const std::string_view last = text.substr(byte);
    groups.push_back({std::string(last), position, position + character_count(last)});
    return groups;
}

std::optional<std::vector<TextGroup>> TextPatternControlController::groups() const {
    return split_into_groups(view_.GetText(), separators_);
}

std::optional<std::vector<std::string>> TextPatternControlController::get_parts() const {
    const auto found = groups();
    if (!found) {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    for (const TextGroup& group : *found) {
        parts.push_back(group.text);
    }
    return parts;
}

int TextPatternControlController::get_selected_group() const {
    const auto found = groups();
    if (!found) {
        return 0;
    }
    const long position = view_.GetSelectionRange().first;
    for (std::size_t i = 0; i < found->size(); ++i) {
        // Both ends count as inside: in "12:30" a caret at 2 is in group 0 and one at 3 is in
        // group 1.
        if ((*found)[i].start <= position && position <= (*found)[i].end) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

bool TextPatternControlController::is_valid() const {
    // The split is tested first, so the validator runs only on a text that has all its separators
    // and can count on get_parts giving a value.
    return groups().has_value() && (!validator_ || validator_());
}

void TextPatternControlController::set_separators(std::vector<std::string> separators) {
    separators_ = std::move(separators);
    validate();
}

void TextPatternControlController::set_parts(const std::vector<std::string>& parts) {
    // Read before SetText, since replacing the text can move the selection, and restored only once
    // the new text is in place.
    const auto [from, to] = view_.GetSelectionRange();
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += parts[i];
        if (i < separators_.size() && i + 1 < parts.size()) {
            text += separators_[i];
        }
    }
    view_.SetText(text);
    validate();
    view_.SelectRange(from, to);
}

void TextPatternControlController::set_validator(Validator validator) {
    validator_ = std::move(validator);
    // Runs the new validator at once, so whatever it uses must be ready before this call.
    validate();
}

void TextPatternControlController::set_up_handler(int group, Handler handler) {
    up_handlers_[group] = std::move(handler);
}

void TextPatternControlController::set_down_handler(int group, Handler handler) {
    down_handlers_[group] = std::move(handler);
}

bool TextPatternControlController::on_char(FieldKey key) {
    switch (key) {
        case FieldKey::tab:
            // With the last group selected the index is out of range, select_group refuses and the
            // focus leaves the field. A text that cannot be split refuses too, so Tab never gets
            // stuck there.
            if (!select_group(get_selected_group() + 1)) {
                view_.NavigateFocus(true);
            }
            return true;
        case FieldKey::shift_tab:
            if (!select_group(get_selected_group() - 1)) {
                view_.NavigateFocus(false);
            }
            return true;
        case FieldKey::up:
        case FieldKey::down: {
            const auto& handlers = key == FieldKey::up ? up_handlers_ : down_handlers_;
            const auto handler = handlers.find(get_selected_group());
            // Handlers run only on a valid text, so they may rely on its parts. Otherwise the key
            // is reported as unused.
            if (handler == handlers.end() || !is_valid()) {
                return false;
            }
            handler->second();
            return true;
        }
        case FieldKey::other:
            break;
    }
    return false;
}

void TextPatternControlController::on_text() {
    validate();
}

void TextPatternControlController::on_kill_focus() {
    // Leaves the caret at the start, so the selected group is 0 again until the selection changes.
    view_.SelectRange(0, 0);
}

void TextPatternControlController::on_left_double_click() {
    select_group(get_selected_group());
}

bool TextPatternControlController::select_group(int index) {
    const auto found = groups();
    if (!found || index < 0 || index >= static_cast<int>(found->size())) {
        return false;
    }
    const TextGroup& group = (*found)[static_cast<std::size_t>(index)];
    view_.SelectRange(group.start, group.end);
    return true;
}

void TextPatternControlController::validate() {
    view_.DisplayValid(is_valid());
}

}  // namespace chronark
