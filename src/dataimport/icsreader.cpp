/*
 * Turns iCalendar text into plain values with libical, so that callers need not handle its
 * components. The raw text is checked before the parser sees it; the parsed tree is then searched
 * for events and to-dos, and the properties of each are copied out. Component, property and text
 * pointers belong to the tree, so the copying has to be finished before the root is freed. Time
 * properties keep two cases apart: an empty optional means absent, and a monostate inside it means
 * present but unreadable.
 */
#include "dataimport/icsreader.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

namespace chronark {

namespace {

// Real calendars nest four levels at most. The reader frees its components recursively, so
// a file nested millions of levels deep would overflow the stack.
constexpr int MAX_NESTING = 100;

// Freeing a component frees its children too, so the root alone may be held this way; the pointers
// that walk answers must not be freed.
struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

// The size is checked first so that the comparison cannot run past a short line.
bool starts_with_ignoring_case(std::string_view line, std::string_view prefix) {
    return line.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), line.begin(), [](char a, char b) {
               // toupper is undefined for negative values, which a plain char can hold for bytes
               // outside ASCII, hence the casts.
               return std::toupper(static_cast<unsigned char>(a)) ==
                      std::toupper(static_cast<unsigned char>(b));
           });
}

// Counts BEGIN and END lines without matching their names, which is enough to bound the depth. A
// hundred open components pass, and the next BEGIN throws.
void check_nesting(std::string_view content) {
    int depth = 0;
    while (!content.empty()) {
        const auto end = content.find('\n');
        // On a last line without a line break, end is npos and substr answers the rest of the
        // text.
        const auto line = content.substr(0, end);
        if (starts_with_ignoring_case(line, "BEGIN:")) {
            if (++depth > MAX_NESTING) {
                throw IcsParseError("Components are nested too deeply.");
            }
        } else if (starts_with_ignoring_case(line, "END:")) {
            // Stops at zero, since surplus END lines would otherwise allow as many extra levels
            // later: three of them would let 103 pass.
            depth = std::max(0, depth - 1);
        }
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    }
}

// Every component of the kind in the tree, depth first in document order, the root
// included when it is of that kind.
std::vector<icalcomponent*> walk(icalcomponent* root, icalcomponent_kind kind) {
    std::vector<icalcomponent*> found;
    // A list of its own takes the place of recursion, so deep trees do not use up the call stack.
    std::vector<icalcomponent*> pending{root};
    while (!pending.empty()) {
        icalcomponent* component = pending.back();
        pending.pop_back();
        if (icalcomponent_isa(component) == kind) {
            found.push_back(component);
        }
        std::vector<icalcomponent*> children;
        for (auto it = icalcomponent_begin_component(component, ICAL_ANY_COMPONENT);
             icalcompiter_deref(&it) != nullptr; icalcompiter_next(&it)) {
            children.push_back(icalcompiter_deref(&it));
        }
        // Pushed in reverse because the list is emptied from the back. Of the children A and B, A
        // is taken first, and its descendants come before B.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return found;
}

// The fields are widened before multiplying, as 5000 weeks are 3,024,000,000 seconds, more than 32
// bits hold. The sign is kept apart from the fields: 15 minutes with is_neg set give -900.
std::int64_t duration_seconds(const icaldurationtype& duration) {
    const std::int64_t seconds =
        (std::int64_t{duration.weeks} * 7 + std::int64_t{duration.days}) * 86400 +
        std::int64_t{duration.hours} * 3600 + std::int64_t{duration.minutes} * 60 +
        std::int64_t{duration.seconds};
    return duration.is_neg != 0 ? -seconds : seconds;
}

IcsDateTime date_time(const icaltimetype& time) {
    IcsDateTime value{time.year, time.month, time.day, time.is_date == 0, 0, 0, 0};
    // For a plain date the clock fields stay zero, and has_time tells it from a real midnight.
    if (value.has_time) {
        value.hour = time.hour;
        value.minute = time.minute;
        value.second = time.second;
    }
    return value;
}

IcsValue value_of(icalproperty* property) {
    icalvalue* value = icalproperty_get_value(property);
    if (value == nullptr) {
        return std::monostate{};
    }
    switch (icalvalue_isa(value)) {
        case ICAL_DATE_VALUE:
            return date_time(icalvalue_get_date(value));
        case ICAL_DATETIME_VALUE:
            return date_time(icalvalue_get_datetime(value));
        case ICAL_DATETIMEDATE_VALUE:
            return date_time(icalvalue_get_datetimedate(value));
        case ICAL_DURATION_VALUE:
            return IcsDuration{duration_seconds(icalvalue_get_duration(value))};
        case ICAL_TRIGGER_VALUE: {
            const icaltriggertype trigger = icalvalue_get_trigger(value);
            // A libical trigger carries both a time and a duration; a null time means that the
            // duration is the one in use.
            if (!icaltime_is_null_time(trigger.time)) {
                return date_time(trigger.time);
            }
            return IcsDuration{duration_seconds(trigger.duration)};
        }
        // Other kinds of value, such as text, count as present but unreadable.
        default:
            return std::monostate{};
    }
}

// Whether the reader removed a property of this name from the component because its value
// could not be read; it leaves a note in an error property then.
bool removed_as_unreadable(icalcomponent* component, std::string_view name) {
    // The search relies on the wording of libical's note. The leading space keeps a name from
    // matching the end of a longer one: " DUE property" is not found in "X-DUE property".
    const std::string needle = " " + std::string(name) + " property";
    for (icalproperty* error = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY);
         error != nullptr;
         error = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
        const char* text = icalproperty_get_xlicerror(error);
        if (text != nullptr && std::string_view(text).find(needle) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// The first property of the kind counts and repeats are ignored. The loader depends on the
// difference between the last two answers: an absent DTEND lets DURATION decide the end, while an
// unreadable one makes the event fail.
std::optional<IcsValue> time_property(icalcomponent* component, icalproperty_kind kind,
                                      std::string_view name) {
    if (icalproperty* property = icalcomponent_get_first_property(component, kind)) {
        return value_of(property);
    }
    if (removed_as_unreadable(component, name)) {
        return IcsValue{std::monostate{}};
    }
    return std::nullopt;
}

std::optional<std::string> text_property(icalcomponent* component, icalproperty_kind kind) {
    icalproperty* property = icalcomponent_get_first_property(component, kind);
    if (property == nullptr) {
        return std::nullopt;
    }
    icalvalue* value = icalproperty_get_value(property);
    const char* text = value != nullptr ? icalvalue_get_text(value) : nullptr;
    // A property without text gives an empty string, not nothing, so callers can tell it from an
    // absent one.
    return std::string(text != nullptr ? text : "");
}

std::optional<IcsTrigger> first_trigger(icalcomponent* entry) {
    const auto alarms = walk(entry, ICAL_VALARM_COMPONENT);
    if (alarms.empty()) {
        return std::nullopt;
    }
    // Later alarms are not consulted, even when this one has no trigger.
    icalcomponent* alarm = alarms.front();
    icalproperty* property = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (property == nullptr) {
        if (removed_as_unreadable(alarm, "TRIGGER")) {
            return IcsTrigger{std::monostate{}, false};
        }
        return std::nullopt;
    }
    IcsTrigger trigger{value_of(property), false};
    if (icalparameter* related =
            icalproperty_get_first_parameter(property, ICAL_RELATED_PARAMETER)) {
        // Without a RELATED parameter the flag stays false, and the duration counts from the
        // start.
        trigger.related_to_end = icalparameter_get_related(related) == ICAL_RELATED_END;
    }
    return trigger;
}

IcsEntry entry_of(icalcomponent* component) {
    IcsEntry entry;
    entry.summary = text_property(component, ICAL_SUMMARY_PROPERTY);
    entry.description = text_property(component, ICAL_DESCRIPTION_PROPERTY);
    entry.location = text_property(component, ICAL_LOCATION_PROPERTY);
    entry.dtstart = time_property(component, ICAL_DTSTART_PROPERTY, "DTSTART");
    entry.dtend = time_property(component, ICAL_DTEND_PROPERTY, "DTEND");
    entry.due = time_property(component, ICAL_DUE_PROPERTY, "DUE");
    entry.duration = time_property(component, ICAL_DURATION_PROPERTY, "DURATION");
    entry.trigger = first_trigger(component);
    for (icalproperty* property =
             icalcomponent_get_first_property(component, ICAL_CATEGORIES_PROPERTY);
         property != nullptr;
         property = icalcomponent_get_next_property(component, ICAL_CATEGORIES_PROPERTY)) {
        const char* name = icalproperty_get_categories(property);
        // A missing name is kept as an empty string; the loader drops empty names.
        entry.categories.emplace_back(name != nullptr ? name : "");
    }
    return entry;
}

}  // namespace

IcsCalendar read_ics(const std::string& content) {
    // c_str() hands the parser a text that ends at the first NUL, so whatever followed would be
    // lost without notice.
    if (content.find('\0') != std::string::npos) {
        throw IcsParseError("The data holds a NUL byte.");
    }
    // Has to come before parsing, since the depth is a danger once the tree exists and must be
    // freed.
    check_nesting(content);
    // Has to be set before parsing: with fatal errors on, libical aborts the process instead of
    // returning. The setting is libical's own and outlasts this call.
    icalerror_set_errors_are_fatal(0);
    ComponentPtr root(icalparser_parse_string(content.c_str()));
    // The calendar may lie below the root, as libical puts several top-level components under a
    // common one. The entries of several calendars in one text are then gathered together.
    if (root == nullptr || walk(root.get(), ICAL_VCALENDAR_COMPONENT).empty()) {
        throw IcsParseError("No VCALENDAR component found.");
    }
    IcsCalendar calendar;
    for (icalcomponent* event : walk(root.get(), ICAL_VEVENT_COMPONENT)) {
        calendar.events.push_back(entry_of(event));
    }
    for (icalcomponent* todo : walk(root.get(), ICAL_VTODO_COMPONENT)) {
        calendar.todos.push_back(entry_of(todo));
    }
    return calendar;
}

}  // namespace chronark
