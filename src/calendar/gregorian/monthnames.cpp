/*
 * Translates between month numbers and abbreviated month names, using one table for both
 * directions.
 */
#include "calendar/gregorian/monthnames.h"

#include "calendar/generic/nametable.h"
#include "general/errors.h"
#include "general/translation.h"

namespace chronark::gregorian {
namespace {

// The position gives the month number, starting at 1, so the order must stay. The entries are
// untranslated source texts, merely marked for translation here.
constexpr NameTable<12, 1> kAbbreviations({tr_noop("Jan"), tr_noop("Feb"), tr_noop("Mar"),
                                           tr_noop("Apr"), tr_noop("May"), tr_noop("Jun"),
                                           tr_noop("Jul"), tr_noop("Aug"), tr_noop("Sep"),
                                           tr_noop("Oct"), tr_noop("Nov"), tr_noop("Dec")});

}  // namespace

std::string abbreviated_name_of_month(int month) {
    return kAbbreviations.name(month, "Invalid month");
}

int month_of_abbreviated_name(std::string_view text) {
    // The lookup gives an empty result when no name matches, which becomes the ValueError below.
    if (const auto month = kAbbreviations.number_of(text)) {
        return *month;
    }
    throw ValueError(fill(tr("Could not find month name %s."), {text}));
}

}  // namespace chronark::gregorian
