#include "calendar/bosparanian/monthnames.h"

#include "general/errors.h"
#include "general/translation.h"

#include <array>

namespace chronark {
namespace {

constexpr std::array<std::string_view, 13> kNames = {
    "Praios", "Rondra", "Efferd",  "Travia",   "Boron", "Hesinde",      "Firun",
    "Tsa",    "Phex",   "Peraine", "Ingerimm", "Rahja", "Nameless Days"};

constexpr std::array<std::string_view, 13> kAbbreviations = {
    "PRA", "RON", "EFF", "TRA", "BOR", "HES", "FIR", "TSA", "PHE", "PER", "ING", "RAH", "NL"};

std::string_view entry(const std::array<std::string_view, 13>& table, int month) {
    if (month < 1 || month > 13) {
        throw ValueError("Invalid month");
    }
    return table[month - 1];
}

}  // namespace

std::string bosp_name_of_month(int month) {
    return tr(entry(kNames, month));
}

std::string bosp_abbreviated_name_of_month(int month) {
    return tr(entry(kAbbreviations, month));
}

int bosp_month_from_abbreviated_name(std::string_view text) {
    for (int month = 1; month <= 12; ++month) {
        if (tr(kAbbreviations[month - 1]) == text) {
            return month;
        }
    }
    return 13;
}

}  // namespace chronark
