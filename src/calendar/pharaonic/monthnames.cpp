#include "calendar/pharaonic/monthnames.h"

#include "calendar/generic/nametable.h"
#include "general/errors.h"
#include "general/translation.h"

namespace chronark::pharaonic {
namespace {

constexpr NameTable<13, 1> kAbbreviations({"I Akhet", "II Akhet", "III Akhet", "IV Akhet",
                                           "I Peret", "II Peret", "III Peret", "IV Peret",
                                           "I Shemu", "II Shemu", "III Shemu", "IV Shemu", "IM"});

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
