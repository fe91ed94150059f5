/*
 * Maps month numbers 1 to 13 to texts, and abbreviations back to numbers, through two constant
 * tables. The tables hold untranslated words marked by tr_noop; a lookup supplies the translated
 * ones. An entry's place is its month number, so both tables must keep the same order.
 */
#include "calendar/bosparanian/monthnames.h"

#include "calendar/generic/nametable.h"
#include "general/translation.h"

namespace chronark {
namespace {

constexpr NameTable<13, 1> kNames({tr_noop("Praios"), tr_noop("Rondra"), tr_noop("Efferd"),
                                   tr_noop("Travia"), tr_noop("Boron"), tr_noop("Hesinde"),
                                   tr_noop("Firun"), tr_noop("Tsa"), tr_noop("Phex"),
                                   tr_noop("Peraine"), tr_noop("Ingerimm"), tr_noop("Rahja"),
                                   tr_noop("Nameless Days")});
constexpr NameTable<13, 1> kAbbreviations({tr_noop("PRA"), tr_noop("RON"), tr_noop("EFF"),
                                           tr_noop("TRA"), tr_noop("BOR"), tr_noop("HES"),
                                           tr_noop("FIR"), tr_noop("TSA"), tr_noop("PHE"),
                                           tr_noop("PER"), tr_noop("ING"), tr_noop("RAH"),
                                           tr_noop("NL")});

}  // namespace

std::string bosp_name_of_month(int month) {
    return kNames.name(month, "Invalid month");
}

std::string bosp_abbreviated_name_of_month(int month) {
    return kAbbreviations.name(month, "Invalid month");
}

// A text that matches no entry gives 13, the same result as "NL", so a caller can't tell an
// unknown abbreviation from the Nameless Days.
int bosp_month_from_abbreviated_name(std::string_view text) {
    return kAbbreviations.number_of(text, 12).value_or(13);
}

}  // namespace chronark
