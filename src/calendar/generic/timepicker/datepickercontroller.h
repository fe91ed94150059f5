#pragma once

#include "calendar/generic/dateformatter.h"
#include "calendar/generic/datemodifier.h"
#include "wxgui/components/fieldkey.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace chronark {

// What the date field's controller needs of its view: the date text and its caret, and
// the BC toggle. Texts are UTF-8, positions count characters.
class DatePickerView {
  public:
    virtual ~DatePickerView() = default;
    virtual std::string GetText() const = 0;
    // A text change (the view calls on_text); the caret stays where it was.
    virtual void SetText(const std::string& text) = 0;
    virtual int GetCursorPosition() const = 0;
    virtual void SetSelection(int start, int length) = 0;
    // False when the field has no BC toggle.
    virtual bool GetIsBc() const = 0;
    virtual void SetIsBc(bool is_bc) = 0;
    // The default background, or pink for a text that is not a date.
    virtual void DisplayValid(bool valid) = 0;
};

// The logic of the date field of the date calendars: reading and writing the date in the
// user's date format, Tab between the date's regions, Up and Down stepping the region
// under the caret, and the change callback on every text change.
class DatePickerController {
  public:
    DatePickerController(DatePickerView& view, std::unique_ptr<GenericDateFormatter> formatter,
                         DateModifier modifier, std::function<void()> on_change);

    // The date of the text and the toggle; the formatter's ValueError when it is none.
    DateTuple get_date() const;
    std::optional<DateTuple> read_date() const;
    // Writes the date's text; the toggle is set first, so that the text change (and the
    // change callback it runs) already sees the new era.
    void set_date(const DateTuple& date);

    void on_text();
    // Whether the key was used; an unused key goes on to the toolkit. Up and Down are
    // always used, and change nothing on a text that is not a date.
    bool on_char(FieldKey key);

    const GenericDateFormatter& formatter() const { return *formatter_; }

  private:
    void step(bool up);

    DatePickerView& view_;
    std::unique_ptr<GenericDateFormatter> formatter_;
    DateModifier modifier_;
    std::function<void()> on_change_;
};

// The sizing sample of a date field: the formatter's sample of the default date, or,
// when the default texts of the settings are no date, the text of 2022-12-31.
std::string date_field_sample(const GenericDateFormatter& formatter);

}  // namespace chronark
