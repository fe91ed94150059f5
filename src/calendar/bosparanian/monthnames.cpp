#include "calendar/bosparanian/monthnames.h"

#include "calendar/generic/nametable.h"

namespace chronark {
namespace {

constexpr NameTable<13, 1> kNames({"Praios", "Rondra", "Efferd", "Travia", "Boron", "Hesinde",
                                   "Firun", "Tsa", "Phex", "Peraine", "Ingerimm", "Rahja",
                                   "Nameless Days"});
constexpr NameTable<13, 1> kAbbreviations({"PRA", "RON", "EFF", "TRA", "BOR", "HES", "FIR", "TSA",
                                           "PHE", "PER", "ING", "RAH", "NL"});

}  // namespace

std::string bosp_name_of_month(int month) {
    return kNames.name(month, "Invalid month");
}

std::string bosp_abbreviated_name_of_month(int month) {
    return kAbbreviations.name(month, "Invalid month");
}

int bosp_month_from_abbreviated_name(std::string_view text) {
    return kAbbreviations.number_of(text, 12).value_or(13);
}

}  // namespace chronark
