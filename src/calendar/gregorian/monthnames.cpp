#include "calendar/gregorian/monthnames.h"

#include "general/errors.h"
#include "general/translation.h"

#include <array>

namespace chronark::gregorian {
namespace {

constexpr std::array<std::string_view, 12> kAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string abbreviated_name_of_month(int month) {
    if (month < 1 || month > 12) {
        throw ValueError("Invalid month");
    }
    return tr(kAbbreviations[static_cast<std::size_t>(month - 1)]);
}

int month_of_abbreviated_name(std::string_view text) {
    for (int month = 1; month <= 12; ++month) {
        if (tr(kAbbreviations[static_cast<std::size_t>(month - 1)]) == text) {
            return month;
        }
    }
    throw ValueError(fill(tr("Could not find month name %s."), {text}));
}

}  // namespace chronark::gregorian
