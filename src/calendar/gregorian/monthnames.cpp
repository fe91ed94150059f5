#include "calendar/gregorian/monthnames.h"

#include "calendar/generic/nametable.h"
#include "general/errors.h"
#include "general/translation.h"

namespace chronark::gregorian {
namespace {

constexpr NameTable<12, 1> kAbbreviations({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug",
                                           "Sep", "Oct", "Nov", "Dec"});

}  // namespace

std::string abbreviated_name_of_month(int month) {
    return kAbbreviations.name(month, "Invalid month");
}

int month_of_abbreviated_name(std::string_view text) {
    if (const auto month = kAbbreviations.number_of(text)) {
        return *month;
    }
    throw ValueError(fill(tr("Could not find month name %s."), {text}));
}

}  // namespace chronark::gregorian
