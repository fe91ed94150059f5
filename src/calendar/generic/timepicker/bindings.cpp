/*
 * Supplies the rows from which the date-time pickers of the four date calendars are assembled. One
 * template fills a row from a time type and a formatter type, and each accessor keeps its row in a
 * static. The row's functions create their objects when called, so the formatter follows the
 * settings passed at that moment.
 */
#include "calendar/generic/timepicker/bindings.h"

#include "calendar/bosparanian/dateformatter.h"
#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/coptic/dateformatter.h"
#include "calendar/coptic/timetype/timetype.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/pharaonic/dateformatter.h"
#include "calendar/pharaonic/timetype/timetype.h"
#include "config/dotfile.h"

namespace chronark {
namespace {

template <class Type, class Formatter>
DateTimePickerBinding binding(std::string_view name, bool bc_and_popup, bool seconds) {
    // The values follow the member order of DateTimePickerBinding; bc_and_popup fills two members,
    // so toggle and pop-up come together or not at all.
    return {name,
            bc_and_popup,
            bc_and_popup,
            seconds,
            [] { return std::make_unique<Type>(); },
            [](const Config& config) -> std::unique_ptr<GenericDateFormatter> {
                return config.get_date_formatter<Formatter>();
            }};
}

}  // namespace

const DateTimePickerBinding& gregorian_picker_binding() {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const DateTimePickerBinding row =
        binding<GregorianTimeType, GregorianDateFormatter>("gregoriantime", true, true);
    return row;
}

const DateTimePickerBinding& bosparanian_picker_binding() {
    static const DateTimePickerBinding row =
        binding<BosparanianTimeType, BosparanianDateFormatter>("bosparaniantime", false, false);
    return row;
}

const DateTimePickerBinding& coptic_picker_binding() {
    static const DateTimePickerBinding row =
        binding<CopticTimeType, CopticDateFormatter>("coptic", true, false);
    return row;
}

const DateTimePickerBinding& pharaonic_picker_binding() {
    static const DateTimePickerBinding row =
        binding<PharaonicTimeType, PharaonicDateFormatter>("pharaonic", true, false);
    return row;
}

bool picker_uses_second(const DateTimePickerBinding& binding, const Config& config) {
    // With these rows only the Gregorian picker consults the setting.
    return binding.seconds_from_setting && config.use_second();
}

}  // namespace chronark
