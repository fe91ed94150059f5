/*
 * Reads, writes and steps a date through a view and a formatter. The view's text is the only store
 * of the date: a step parses it, changes the date and writes it back. That write makes the view
 * call on_text, which marks the validity and runs the change callback, so stepping needs no
 * notification of its own.
 */
#include "calendar/generic/timepicker/datepickercontroller.h"

#include "general/errors.h"

#include <exception>

namespace chronark {

DatePickerController::DatePickerController(DatePickerView& view,
                                           std::unique_ptr<GenericDateFormatter> formatter,
                                           DateModifier modifier, std::function<void()> on_change)
    : view_(view),
      formatter_(std::move(formatter)),
      modifier_(std::move(modifier)),
      on_change_(std::move(on_change)) {}

DateTuple DatePickerController::get_date() const {
    return formatter_->parse(view_.GetText(), view_.GetIsBc());
}

std::optional<DateTuple> DatePickerController::read_date() const {
    try {
        return get_date();
    } catch (const ValueError&) {
        return std::nullopt;
    }
}

void DatePickerController::set_date(const DateTuple& date) {
    const auto& [year, month, day] = date;
    const auto [text, is_bc] = formatter_->format(year, month, day);
    view_.SetIsBc(is_bc);
    view_.SetText(text);
}

void DatePickerController::on_text() {
    // The mark is set before the callback, so it is up to date whatever the callback does.
    view_.DisplayValid(read_date().has_value());
    if (on_change_) {
        on_change_();
    }
}

bool DatePickerController::on_char(FieldKey key) {
    switch (key) {
        case FieldKey::tab:
        case FieldKey::shift_tab: {
            const std::string text = view_.GetText();
            const int cursor = view_.GetCursorPosition();
            const auto region = key == FieldKey::tab
                                    ? formatter_->get_next_region(text, cursor)
                                    : formatter_->get_previous_region(text, cursor);
            // With no region left in that direction the key stays unused, and the toolkit can move
            // the focus out of the field.
            if (!region) {
                return false;
            }
            view_.SetSelection(region->first, region->second);
            return true;
        }
        case FieldKey::up:
        case FieldKey::down:
            step(key == FieldKey::up);
            return true;
        case FieldKey::other:
            break;
    }
    return false;
}

void DatePickerController::step(bool up) {
    const std::optional<DateTuple> date = read_date();
    if (!date) {
        return;
    }
    // The region is looked up in the text as it stands before the step, since set_date replaces
    // it.
    const std::string_view region =
        formatter_->get_region_type(view_.GetText(), view_.GetCursorPosition());
    if (region == GenericDateFormatter::YEAR) {
        set_date(up ? modifier_.increment_year(*date) : modifier_.decrement_year(*date));
    } else if (region == GenericDateFormatter::MONTH) {
        set_date(up ? modifier_.increment_month(*date) : modifier_.decrement_month(*date));
    } else {
        set_date(up ? modifier_.increment_day(*date) : modifier_.decrement_day(*date));
    }
}

std::string date_field_sample(const GenericDateFormatter& formatter) {
    try {
        return formatter.format_sample_date();
    } catch (const std::exception&) {
        // Any standard exception leads here, and the era flag is dropped because the sample is
        // text alone.
        return formatter.format(BigInt(2022), 12, 31).first;
    }
}

}  // namespace chronark
