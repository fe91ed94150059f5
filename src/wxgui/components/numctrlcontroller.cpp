/*
 * Decides which texts a number field may hold, steps them, and converts them to and from times.
 * The controller remembers the last accepted text: on_text() either stores the field's new text or
 * puts the stored one back. A spin click computes the new text from the field and writes it with
 * set_value(), which skips the test and sets both the stored text and the field.
 */
#include "wxgui/components/numctrlcontroller.h"

#include "general/errors.h"
#include "utils/numbertext.h"

#include <algorithm>

namespace chronark {
namespace {

bool reads_as_number(const std::string& text, NumberKind kind) {
    return kind == NumberKind::whole ? read_whole_number(text).has_value()
                                     : read_real_number(text).has_value();
}

// Counts UTF-8 characters by leaving out continuation bytes (10xxxxxx), so one character of three
// bytes counts as 1. The caret is counted in characters, and a byte count could put it past the
// end.
long character_count(const std::string& text) {
    return static_cast<long>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

bool number_text_accepted(const std::string& text, NumberKind kind) {
    if (text.empty()) {
        return true;
    }
    // These are no numbers yet but must pass, or "-5" could not be typed one key at a time.
    if (text.size() == 1 && (text == " " || text == "\t" || text == "-" || text == "+")) {
        return true;
    }
    return reads_as_number(text, kind);
}

std::optional<std::string> stepped_number_text(const std::string& text, NumberKind kind, int step) {
    if (kind == NumberKind::whole) {
        const std::optional<std::int64_t> value = read_whole_number(text);
        std::int64_t stepped = 0;
        // The builtin returns true when the sum does not fit: 9223372036854775807 with step 1
        // gives nothing instead of a wrapped negative number.
        if (!value || __builtin_add_overflow(*value, step, &stepped)) {
            return std::nullopt;
        }
        return whole_number_text(stepped);
    }
    const std::optional<double> value = read_real_number(text);
    if (!value) {
        return std::nullopt;
    }
    return real_number_text(*value + step);
}

NumTime num_time_of_text(const std::string& text) {
    return NumTime(Number(read_whole_number(text).value_or(0)));
}

DecTime dec_time_of_text(const std::string& text) {
    return DecTime(Number(read_real_number(text).value_or(0.0)));
}

std::string num_time_text(const std::optional<Time>& time) {
    if (!time) {
        return "0";
    }
    const Number& number = time->number();
    if (number.is_whole()) {
        return whole_number_text(number.whole());
    }
    try {
        return BigInt::truncate(number.to_double()).to_string();
    } catch (const ValueError&) {
        return number.to_string();
    }
}

std::string dec_time_text(const std::optional<Time>& time) {
    return time ? real_number_text(time->number().to_double()) : "0";
}

void NumCtrlController::on_text() {
    const std::string text = view_.GetText();
    if (number_text_accepted(text, kind_)) {
        previous_text_ = text;
        return;
    }
    // The caret is read before the text is replaced, since replacing can move it. If "12" became
    // "12x", the caret is at 3 and is held to 2, the end of the restored text.
    const long caret = view_.GetInsertionPoint();
    view_.ChangeText(previous_text_);
    view_.SetInsertionPoint(std::min(caret, character_count(previous_text_)));
}

bool NumCtrlController::on_spin(int step) {
    const std::optional<std::string> stepped = stepped_number_text(view_.GetText(), kind_, step);
    if (!stepped) {
        return false;
    }
    set_value(*stepped);
    return true;
}

void NumCtrlController::set_value(const std::string& text) {
    // Stored before the write, because the write triggers on_text(). A text that fails the test
    // there is then replaced by itself; in the other order the older text would come back.
    previous_text_ = text;
    view_.WriteText(text);
}

}  // namespace chronark
