#pragma once

#include "calendar/timevalue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace chronark {

// The kind of number a number field holds.
enum class NumberKind : std::uint8_t { whole, real };

// Whether a number field keeps a text: empty, one blank or sign, or a number of the kind
// with optional sign and blanks. Any other text is taken back.
bool number_text_accepted(const std::string& text, NumberKind kind);

// The text after a spin click (step +1 or -1): the number plus the step, whole numbers as
// plain digits, real ones as their shortest text ("3.0", "1e+16"); nothing when the text
// is no number or the step leaves 64 bits.
std::optional<std::string> stepped_number_text(const std::string& text, NumberKind kind, int step);

// The times the numeric and decimal pickers read from their texts: the number, or 0 when
// the text is none (empty, a lone sign, a whole number beyond 64 bits). The decimal axis
// always gives a real.
NumTime num_time_of_text(const std::string& text);
DecTime dec_time_of_text(const std::string& text);
// The texts the pickers show for a time; no time is "0". A numeric time is shown whole
// (truncated toward zero), a decimal time as its shortest real text ("2.0").
std::string num_time_text(const std::optional<Time>& time);
std::string dec_time_text(const std::optional<Time>& time);

// What a number field's controller needs of its text field. Positions count characters.
class NumCtrlView {
  public:
    virtual ~NumCtrlView() = default;
    virtual std::string GetText() const = 0;
    // Writes the text as a text change of its own.
    virtual void WriteText(const std::string& text) = 0;
    // Writes the text back without a text change.
    virtual void ChangeText(const std::string& text) = 0;
    virtual long GetInsertionPoint() const = 0;
    virtual void SetInsertionPoint(long position) = 0;
};

// The logic of a number field: every text change that does not leave a number is taken
// back, and the spin buttons add or subtract one.
class NumCtrlController {
  public:
    NumCtrlController(NumCtrlView& view, NumberKind kind) : view_(view), kind_(kind) {}

    void on_text();
    // Whether the text changed.
    bool on_spin(int step);
    // Writes the text as it is, without the acceptance test.
    void set_value(const std::string& text);

  private:
    NumCtrlView& view_;
    NumberKind kind_;
    std::string previous_text_;
};

}  // namespace chronark
