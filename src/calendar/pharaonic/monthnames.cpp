#include "calendar/pharaonic/monthnames.h"

#include "general/errors.h"
#include "general/translation.h"

#include <array>

namespace chronark::pharaonic {
namespace {

constexpr std::array<std::string_view, 13> kAbbreviations = {
    "I Akhet",  "II Akhet", "III Akhet", "IV Akhet",  "I Peret",  "II Peret", "III Peret",
    "IV Peret", "I Shemu",  "II Shemu",  "III Shemu", "IV Shemu", "IM"};

}  // namespace

std::string abbreviated_name_of_month(int month) {
    if (month < 1 || month > 13) {
        throw ValueError("Invalid month");
    }
    return tr(kAbbreviations[month - 1]);
}

int month_of_abbreviated_name(std::string_view text) {
    for (int month = 1; month <= 13; ++month) {
        if (tr(kAbbreviations[month - 1]) == text) {
            return month;
        }
    }
    throw ValueError(fill(tr("Could not find month name \"%s\"."), {text}));
}

}  // namespace chronark::pharaonic
