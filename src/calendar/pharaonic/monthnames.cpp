/*
 * Looks up month names in one constant table, by number and by text, so both directions agree on
 * the order of the months.
 */
#include "calendar/pharaonic/monthnames.h"

#include "calendar/generic/nametable.h"
#include "general/errors.h"
#include "general/translation.h"

namespace chronark::pharaonic {
namespace {

// Thirteen names counted from 1, so month 5 is "I Peret"; tr_noop only marks the texts, and the
// table keeps them untranslated.
constexpr NameTable<13, 1> kAbbreviations(
    {tr_noop("I Akhet"), tr_noop("II Akhet"), tr_noop("III Akhet"), tr_noop("IV Akhet"),
     tr_noop("I Peret"), tr_noop("II Peret"), tr_noop("III Peret"), tr_noop("IV Peret"),
     tr_noop("I Shemu"), tr_noop("II Shemu"), tr_noop("III Shemu"), tr_noop("IV Shemu"),
     tr_noop("IM")});

}  // namespace

std::string abbreviated_name_of_month(int month) {
    return kAbbreviations.name(month, "Invalid month");
}

int month_of_abbreviated_name(std::string_view text) {
    if (const auto month = kAbbreviations.number_of(text)) {
        return *month;
    }
    throw ValueError(fill(tr("Could not find month name \"%s\"."), {text}));
}

}  // namespace chronark::pharaonic
