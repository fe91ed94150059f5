#pragma once

#include "calendar/navigation.h"
#include "calendar/strip.h"
#include "calendar/timetype.h"
#include "calendar/weekstart.h"
#include "general/translation.h"

#include <memory>
#include <string>
#include <utility>

// The Navigate menu and the strip choice of the Gregorian time type, also for the calendars
// that take them over with strips of their own (Coptic, Pharaonic; the Bosparanian calendar
// takes the menu). `Strips` names a calendar's nine strip kinds as member types: Century,
// Decade, Year, Month, Week (made with the week start), Weekday, Day, Hour and Minute.
namespace chronark {

// The translated label, then a tab and the shortcut where one is given.
inline std::string gregorian_navigation_label(const char* label, const char* shortcut) {
    std::string text = tr(label);
    if (*shortcut != '\0') {
        text += '\t';
        text += shortcut;
    }
    return text;
}

template <class Kind>
std::unique_ptr<Strip> make_fresh_strip() {
    return std::make_unique<Kind>();
}

// The rows of the Gregorian Navigate menu after its first row, which the calendar gives
// (Go to Today, or the Bosparanian now-date editor).
template <class Strips>
NavigationTable gregorian_navigation_table(const std::shared_ptr<const TimeType>& self,
                                           NavigationRow first_row) {
    const auto row = [&self](const char* label, const char* shortcut, NavigationStep step) {
        return navigation_row(gregorian_navigation_label(label, shortcut), self, std::move(step));
    };
    return {
        std::move(first_row),
        row(tr_noop("Go to &Date..."), "Ctrl+G", go_to_date_fn),
        navigation_separator(),
        row(tr_noop("Backward"), "PgUp", backward_fn),
        row(tr_noop("Forward"), "PgDn", forward_fn),
        row(tr_noop("Forward One Wee&k"), "Ctrl+K", forward_one_week_fn),
        row(tr_noop("Back One &Week"), "Ctrl+W", backward_one_week_fn),
        row(tr_noop("Forward One Mont&h"), "Ctrl+H", forward_one_month_fn),
        row(tr_noop("Back One &Month"), "Ctrl+M", backward_one_month_fn),
        row(tr_noop("Forward One Yea&r"), "Ctrl+R", forward_one_year_fn),
        row(tr_noop("Back One &Year"), "Ctrl+Y", backward_one_year_fn),
        navigation_separator(),
        row(tr_noop("Fit Millennium"), "", fit_millennium_fn),
        row(tr_noop("Fit Century"), "",
            create_strip_fitter(make_fresh_strip<typename Strips::Century>)),
        row(tr_noop("Fit Decade"), "",
            create_strip_fitter(make_fresh_strip<typename Strips::Decade>)),
        row(tr_noop("Fit Year"), "", create_strip_fitter(make_fresh_strip<typename Strips::Year>)),
        row(tr_noop("Fit Month"), "",
            create_strip_fitter(make_fresh_strip<typename Strips::Month>)),
        row(tr_noop("Fit Week"), "", fit_week_fn),
        row(tr_noop("Fit Day"), "", create_strip_fitter(make_fresh_strip<typename Strips::Day>)),
    };
}

// The strips for the width in pixels of one day; each row needs a strictly wider day. A
// five-day view (one inside a short month of five days) skips the week row and takes month
// and day strips.
template <class Strips>
StripPair choose_gregorian_strips(double day_width, WeekStart week_start,
                                  bool five_day_view = false) {
    if (day_width > 20000) {
        return {std::make_unique<typename Strips::Hour>(),
                std::make_unique<typename Strips::Minute>()};
    }
    if (day_width > 600) {
        return {std::make_unique<typename Strips::Day>(),
                std::make_unique<typename Strips::Hour>()};
    }
    if (day_width > 45 && !five_day_view) {
        return {std::make_unique<typename Strips::Week>(week_start),
                std::make_unique<typename Strips::Weekday>()};
    }
    if (day_width > 25 || five_day_view) {
        return {std::make_unique<typename Strips::Month>(),
                std::make_unique<typename Strips::Day>()};
    }
    if (day_width > 1.5) {
        return {std::make_unique<typename Strips::Year>(),
                std::make_unique<typename Strips::Month>()};
    }
    if (day_width > 0.12) {
        return {std::make_unique<typename Strips::Decade>(),
                std::make_unique<typename Strips::Year>()};
    }
    if (day_width > 0.012) {
        return {std::make_unique<typename Strips::Century>(),
                std::make_unique<typename Strips::Decade>()};
    }
    return {std::make_unique<typename Strips::Century>(),
            std::make_unique<typename Strips::Century>()};
}

}  // namespace chronark
