/*
 * Checks import_db_from_ics, which turns iCalendar text into a read-only document. Small helpers
 * assemble a calendar from property lines, the fixture writes it to a temporary file and imports
 * it, and events_of() reduces the result to comparable values. Tables cover how times, durations,
 * alarms and descriptions are read. Since the user interface is a strict mock, a warning no test
 * announced is a failure, so imports without an expectation also prove that nothing was reported.
 * Later tests cover categories, the options dialog and files that cannot be read at all.
 */
#include "dataimport/ics.h"

#include "canvas/data/category.h"
#include "canvas/data/event.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "support/category_names.h"
#include "support/error_text.h"
#include "support/fake_catalogue.h"
#include "support/file_contents.h"
#include "support/gregorian_dates.h"
#include "support/mock_storage_ui.h"
#include "support/temp_dir.h"
#include "support/time_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using testing::category_names;
using ::testing::ElementsAre;
using testing::gregorian;
using ::testing::StrictMock;
using ::testing::UnorderedElementsAre;

const fs::path SAMPLES = fs::path(CHRONARK_TEST_DATA_DIR) / "ics";

// The body must be empty or end in a line break, otherwise the closing line would be glued to its
// last property. vevent() and vtodo() ask the same of their properties.
std::string calendar(const std::string& body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Chronark tests//EN\r\n" + body +
           "END:VCALENDAR\r\n";
}

std::string vevent(const std::string& properties) {
    return "BEGIN:VEVENT\r\n" + properties + "END:VEVENT\r\n";
}

std::string vtodo(const std::string& properties) {
    return "BEGIN:VTODO\r\n" + properties + "END:VTODO\r\n";
}

// Takes the whole trigger line so that a test can choose its parameters too. Unlike the other
// helpers it adds the line break itself.
std::string alarm(const std::string& trigger) {
    return "BEGIN:VALARM\r\nACTION:DISPLAY\r\n" + trigger + "\r\nEND:VALARM\r\n";
}

// What a test compares of an imported event.
struct Imported {
    std::string text;
    Time start;
    Time end;
    // The defaults let a row that expects neither a description nor an alert stop after the end
    // time.
    std::optional<std::string> description = std::nullopt;
    std::optional<Alert> alert = std::nullopt;

    friend bool operator==(const Imported&, const Imported&) = default;
    // GoogleTest finds this function through the type and uses it in failure messages, which would
    // otherwise show raw bytes.
    friend void PrintTo(const Imported& event, std::ostream* out) {
        *out << "'" << event.text << "' " << event.start.debug_text() << " - "
             << event.end.debug_text()
             << " description=" << (event.description ? "'" + *event.description + "'" : "none")
             << " alert=" << (event.alert ? event.alert->debug_text() : "none");
    }
};

// Keeps the order of the database, so a comparison with ElementsAre checks the order of the events
// as well.
std::vector<Imported> events_of(MemoryDB& db) {
    std::vector<Imported> events;
    for (const auto& event : db.get_all_events()) {
        events.push_back({event->get_text(), event->get_start_time(), event->get_end_time(),
                          event->get_description(), event->get_alert()});
    }
    return events;
}

class IcsImportTest : public ::testing::Test {
  protected:
    // Writes the same file anew on each call, so a test can import repeatedly. The empty dialog
    // means that the options given here are the ones used.
    std::unique_ptr<MemoryDB> import(const std::string& content, IcsImportOptions options = {}) {
        testing::write_file(path_, content);
        return import_db_from_ics(path_, ui_, {}, options);
    }

    testing::TempDir dir_;
    fs::path path_ = dir_ / "calendar.ics";
    // Strict, so a warning without an expectation fails the test.
    StrictMock<testing::MockStorageUi> ui_;
};

struct EventCase {
    std::string name;
    std::string properties;
    Imported expected;
};

TEST_F(IcsImportTest, CalendarEventsBecomeEvents) {
    // Times stand as written: a zone or a trailing Z moves nothing, so 09:00 in New York stays
    // 09:00. P1DT2H from 08:00 on 1 May ends at 10:00 on 2 May, and P2W is 14 days, ending on 15
    // May. In the last row the outer blanks of the summary go, backslash escapes are resolved, and
    // the fold, a line break with one blank, vanishes so that "zw" and "ei" join.
    const std::vector<EventCase> cases = {
        {"a date alone is a point at midnight",
         "SUMMARY:A\r\nDTSTART;VALUE=DATE:20240501\r\n",
         {"A", gregorian(2024, 5, 1), gregorian(2024, 5, 1)}},
        {"two dates are one whole day",
         "SUMMARY:A\r\nDTSTART;VALUE=DATE:20240501\r\nDTEND;VALUE=DATE:20240502\r\n",
         {"A", gregorian(2024, 5, 1), gregorian(2024, 5, 2)}},
        {"times of day",
         "SUMMARY:A\r\nDTSTART:20240501T081500\r\nDTEND:20240501T093000\r\n",
         {"A", gregorian(2024, 5, 1, 8, 15), gregorian(2024, 5, 1, 9, 30)}},
        {"a duration of days and hours",
         "SUMMARY:A\r\nDTSTART:20240501T080000\r\nDURATION:P1DT2H\r\n",
         {"A", gregorian(2024, 5, 1, 8), gregorian(2024, 5, 2, 10)}},
        {"weeks of seven days",
         "SUMMARY:A\r\nDTSTART:20240501T080000\r\nDURATION:P2W\r\n",
         {"A", gregorian(2024, 5, 1, 8), gregorian(2024, 5, 15, 8)}},
        {"the end wins over the duration",
         "SUMMARY:A\r\nDTSTART:20240501T080000\r\nDTEND:20240501T090000\r\nDURATION:P3D\r\n",
         {"A", gregorian(2024, 5, 1, 8), gregorian(2024, 5, 1, 9)}},
        {"the time zone is not applied",
         "SUMMARY:A\r\nDTSTART;TZID=America/New_York:20240501T090000\r\n",
         {"A", gregorian(2024, 5, 1, 9), gregorian(2024, 5, 1, 9)}},
        {"nor is UTC",
         "SUMMARY:A\r\nDTSTART:20240501T090000Z\r\n",
         {"A", gregorian(2024, 5, 1, 9), gregorian(2024, 5, 1, 9)}},
        {"a recurring event is its first occurrence",
         "SUMMARY:A\r\nDTSTART:20240501T090000\r\nDURATION:PT1H\r\nRRULE:FREQ=DAILY;COUNT=5\r\n",
         {"A", gregorian(2024, 5, 1, 9), gregorian(2024, 5, 1, 10)}},
        {"the description names an event without summary",
         "DESCRIPTION:Only text\r\nDTSTART;VALUE=DATE:20240501\r\n",
         {"Only text", gregorian(2024, 5, 1), gregorian(2024, 5, 1), "Only text"}},
        {"without either the name is empty",
         "DTSTART;VALUE=DATE:20240501\r\n",
         {"", gregorian(2024, 5, 1), gregorian(2024, 5, 1)}},
        {"escapes, folded lines and other scripts",
         "SUMMARY:  Grüße\\, \\;Ärger\\\\ 日本  \r\nDESCRIPTION:eins\\nzw\r\n ei\r\n"
         "DTSTART;VALUE=DATE:20240501\r\n",
         {"Grüße, ;Ärger\\ 日本", gregorian(2024, 5, 1), gregorian(2024, 5, 1), "eins\nzwei"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto db = import(calendar(vevent(row.properties)));
        EXPECT_THAT(events_of(*db), ElementsAre(row.expected));
    }
}

TEST_F(IcsImportTest, LocationGoesIntoTheDescriptionOnlyWhenAsked) {
    // The label in front of the location is translated text, so a German catalogue shows that it
    // is looked up and not fixed.
    testing::FakeCatalogue catalogue({{"Location: %s", "Ort: %s"}});
    const std::string with_description = calendar(
        vevent("SUMMARY:A\r\nDESCRIPTION:Agenda\r\nLOCATION:Room 1\r\nDTSTART:20240501\r\n"));
    const std::string without_description =
        calendar(vevent("SUMMARY:A\r\nLOCATION:Room 1\r\nDTSTART:20240501\r\n"));
    // The other options stay at their defaults; the calls below without options show that the
    // location is left out by default.
    const IcsImportOptions location{.import_location = true};

    // A blank line separates the location from an existing description; without one the location
    // stands alone.
    EXPECT_EQ(events_of(*import(with_description, location)).at(0).description,
              "Agenda\n\nOrt: Room 1");
    EXPECT_EQ(events_of(*import(without_description, location)).at(0).description, "Ort: Room 1");
    EXPECT_EQ(events_of(*import(with_description)).at(0).description, "Agenda");
    // Nothing rather than an empty text, although the event has a location.
    EXPECT_EQ(events_of(*import(without_description)).at(0).description, std::nullopt);
}

TEST_F(IcsImportTest, UnreadableCalendarEventsAreSkippedAndListedOnce) {
    // Each event fails in another way: no start, an unreadable start, an unreadable end, an end
    // before its start, and 31 February. The last event is sound and must survive its neighbours.
    const std::string content =
        calendar(vevent("SUMMARY:No start\r\nDTEND:20240502T000000\r\n") +
                 vevent("SUMMARY:Bad start\r\nDTSTART:tomorrow\r\n") +
                 vevent("SUMMARY:Bad end\r\nDTSTART:20240501T080000\r\nDTEND:soon\r\n") +
                 vevent("SUMMARY:Backwards\r\nDTSTART:20240503T080000\r\n"
                        "DTEND:20240501T073000\r\n") +
                 vevent("SUMMARY:No such day\r\nDTSTART;VALUE=DATE:20240231\r\n") +
                 vevent("SUMMARY:Good\r\nDTSTART;VALUE=DATE:20240501\r\n"));
    // One warning covers all five. A time that could not be read shows as "?", while a start that
    // was read is kept even if the end is the problem. The heading speaks of 10 although fewer
    // follow.
    EXPECT_CALL(ui_, display_warning_message(
                         "Some events couldn't be loaded!\n"
                         "The first 10 failing events are shown below.\n"
                         "Name='No start'  Start=?  End=?\n"
                         "Name='Bad start'  Start=?  End=?\n"
                         "Name='Bad end'  Start=2024-05-01 08.00.00  End=?\n"
                         "Name='Backwards'  Start=2024-05-03 08.00.00  End=2024-05-01 07.30.00\n"
                         "Name='No such day'  Start=?  End=?"));

    const auto db = import(content);

    EXPECT_THAT(events_of(*db),
                ElementsAre(Imported{"Good", gregorian(2024, 5, 1), gregorian(2024, 5, 1)}));
}

TEST_F(IcsImportTest, OnlyTheFirstTenFailuresAreListed) {
    std::string body;
    // Without a DTSTART none of the twelve can be imported, so E11 and E12 are beyond the limit.
    for (int i = 1; i <= 12; ++i) {
        body += vevent("SUMMARY:E" + std::to_string(i) + "\r\n");
    }
    std::string expected =
        "Some events couldn't be loaded!\nThe first 10 failing events are shown below.\n";
    for (int i = 1; i <= 10; ++i) {
        // The line break goes before each row but the first, so the message does not end in one.
        expected += (i > 1 ? "\n" : "") + ("Name='E" + std::to_string(i) + "'  Start=?  End=?");
    }
    EXPECT_CALL(ui_, display_warning_message(expected));

    EXPECT_TRUE(events_of(*import(calendar(body))).empty());
}

// Three outcomes are possible: an event, a skip without a word, and a skip that is reported.
struct TodoCase {
    std::string name;
    std::string properties;
    IcsImportOptions options;
    std::optional<Imported> expected;  // nothing: skipped
    // Set only where a due time exists but cannot be read; a to-do without one is skipped in
    // silence.
    bool reported = false;
};

TEST_F(IcsImportTest, TodosWithDueTimesBecomeEvents) {
    const std::string due = "SUMMARY:T\r\nDUE;VALUE=DATE:20240510\r\n";
    const std::string absolute = alarm("TRIGGER;VALUE=DATE-TIME:20240508T090000Z");
    const Time due_time = gregorian(2024, 5, 10);
    const Time alarm_time = gregorian(2024, 5, 8, 9);
    // The start at 10:00 on 9 May less the 15 minutes of the relative alarm.
    const Time before_start = gregorian(2024, 5, 9, 9, 45);
    const IcsImportOptions as_start{.trigger_as_start_time = true};
    const IcsImportOptions as_alert{.trigger_as_alarm = true};
    const IcsImportOptions both{.trigger_as_start_time = true, .trigger_as_alarm = true};
    // A to-do ends at its due time and also starts there unless its alarm is taken as the start.
    // Related to the end, -P1DT2H goes 26 hours back from midnight on 10 May, to 22:00 on 8 May.
    // An alarm on 11 May lies after the due time, so it cannot be the start but is still the
    // alert. An alarm that cannot be read costs only the alarm, not the to-do.
    const std::vector<TodoCase> cases = {
        {"without options a point at the due time",
         due + absolute,
         {},
         Imported{"T", due_time, due_time}},
        {"the alarm as start", due + absolute, as_start, Imported{"T", alarm_time, due_time}},
        {"the alarm as alert", due + absolute, as_alert,
         Imported{"T", due_time, due_time, std::nullopt, Alert{alarm_time, ""}}},
        {"without an alarm", due, both, Imported{"T", due_time, due_time}},
        {"a zero duration is no alarm", due + alarm("TRIGGER:PT0S"), both,
         Imported{"T", due_time, due_time}},
        {"a relative alarm counts from the start",
         due + "DTSTART:20240509T100000\r\n" + alarm("TRIGGER:-PT15M"), both,
         Imported{"T", before_start, due_time, std::nullopt, Alert{before_start, ""}}},
        {"or from the due time when related to the end",
         due + "DTSTART:20240509T100000\r\n" + alarm("TRIGGER;RELATED=END:-P1DT2H"), as_start,
         Imported{"T", gregorian(2024, 5, 8, 22), due_time}},
        {"the first alarm counts",
         due + absolute + alarm("TRIGGER;VALUE=DATE-TIME:20240509T000000"), as_start,
         Imported{"T", alarm_time, due_time}},
        {"the description names a to-do without summary but is not its description",
         "DESCRIPTION:Call\r\nDUE:20240510T120000\r\n",
         {},
         Imported{"Call", gregorian(2024, 5, 10, 12), gregorian(2024, 5, 10, 12)}},
        {"the location is its description",
         due + "DESCRIPTION:Ignored\r\nLOCATION:Desk\r\n",
         {.import_location = true},
         Imported{"T", due_time, due_time, "Location: Desk"}},
        {"an unreadable alarm is ignored without the options",
         due + alarm("TRIGGER:whenever"),
         {},
         Imported{"T", due_time, due_time}},
        {"an alarm after the due time does not start it",
         due + alarm("TRIGGER;VALUE=DATE-TIME:20240511T000000"), both,
         Imported{"T", due_time, due_time, std::nullopt, Alert{gregorian(2024, 5, 11), ""}}},
        {"an unreadable alarm is left out", due + alarm("TRIGGER:whenever"), both,
         Imported{"T", due_time, due_time}},
        {"as is one relative to an unreadable start",
         due + "DTSTART:someday\r\n" + alarm("TRIGGER:-PT15M"), both,
         Imported{"T", due_time, due_time}},
        {"no due time: skipped silently", "SUMMARY:T\r\n" + absolute, both, std::nullopt},
        {"an unreadable due time: skipped", "SUMMARY:T\r\nDUE:friday\r\n", {}, std::nullopt, true},
        {"a due date that does not exist: skipped", "SUMMARY:T\r\nDUE;VALUE=DATE:20240230\r\n",
         both, std::nullopt, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The expectation is set before the import and only for reported rows; in the others the
        // strict mock fails on a warning. It is verified and cleared after each row, so that a
        // missing warning is blamed on the right one.
        if (row.reported) {
            EXPECT_CALL(ui_, display_warning_message("1 entries were skipped."));
        }
        const auto db = import(calendar(vtodo(row.properties)), row.options);
        if (row.expected) {
            EXPECT_THAT(events_of(*db), ElementsAre(*row.expected));
        } else {
            EXPECT_TRUE(events_of(*db).empty());
        }
        ::testing::Mock::VerifyAndClearExpectations(&ui_);
    }
}

// Goes through all eight combinations of the options. With no start to count from, one hour before
// means before the due time: 11:00 for a to-do due at 12:00.
TEST_F(IcsImportTest, AnAlarmBeforeTheDueTimeOfAToDoWithoutStartCountsFromItsDueTime) {
    const std::string content =
        calendar(vtodo("SUMMARY:T\r\nDUE:20240510T120000\r\n" + alarm("TRIGGER:-PT1H")));
    const Time due = gregorian(2024, 5, 10, 12);
    const Time hour_before = gregorian(2024, 5, 10, 11);
    for (const bool location : {false, true}) {
        for (const bool as_start : {false, true}) {
            for (const bool as_alert : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "location " << location << ", as start "
                                                  << as_start << ", as alert " << as_alert);
                // The braces fill the options by position: location, alarm as start, alarm as
                // alert.
                const auto db = import(content, {location, as_start, as_alert});
                const std::optional<Alert> alert =
                    as_alert ? std::optional(Alert{hour_before, ""}) : std::nullopt;
                // The location option must change nothing, as the to-do has no location.
                EXPECT_THAT(events_of(*db), ElementsAre(Imported{"T", as_start ? hour_before : due,
                                                                 due, std::nullopt, alert}));
            }
        }
    }
}

TEST_F(IcsImportTest, SkippedToDosAreCountedOnceBelowTheListedEvents) {
    // Events and to-dos are mixed on purpose: the warning has to list the failed events together
    // and give the to-dos only as a number below them.
    const std::string content = calendar(
        vevent("SUMMARY:No start\r\n") + vtodo("SUMMARY:Bad due\r\nDUE:friday\r\n") +
        vevent("SUMMARY:Backwards\r\nDTSTART:20240503T080000\r\nDTEND:20240501T073000\r\n") +
        vtodo("SUMMARY:No due\r\n") + vtodo("SUMMARY:Bad too\r\nDUE:20241345\r\n") +
        vtodo("SUMMARY:Good\r\nDUE:20240510T120000\r\n"));
    // The count is 2, for "friday" and for 20241345 with its month 13. The to-do without a due
    // time is skipped but not counted.
    EXPECT_CALL(ui_, display_warning_message(
                         "Some events couldn't be loaded!\n"
                         "The first 10 failing events are shown below.\n"
                         "Name='No start'  Start=?  End=?\n"
                         "Name='Backwards'  Start=2024-05-03 08.00.00  End=2024-05-01 07.30.00\n"
                         "2 entries were skipped."));

    const auto db = import(content);

    EXPECT_THAT(events_of(*db), ElementsAre(Imported{"Good", gregorian(2024, 5, 10, 12),
                                                     gregorian(2024, 5, 10, 12)}));
}

TEST_F(IcsImportTest, CategoryNamesBecomeCategoriesOfNoEvent) {
    const auto db =
        import(calendar(vevent("SUMMARY:A\r\nCATEGORIES:Work, Home\r\nDTSTART:20240501\r\n") +
                        vevent("SUMMARY:B\r\nCATEGORIES:Work\r\nDTSTART:20240502\r\n") +
                        vtodo("SUMMARY:No due\r\nCATEGORIES: Home \r\nCATEGORIES:Garden\r\n")));
    EXPECT_CALL(ui_, display_warning_message(::testing::_)).Times(0);

    EXPECT_THAT(category_names(*db), UnorderedElementsAre("Work", "Home", "Garden"));
    for (const auto& category : db->get_categories()) {
        EXPECT_EQ(category->get_font_color(), (Color{0, 0, 0}));
    }
    // The names become categories of the document, but no event is put into one.
    for (const auto& event : db->get_all_events()) {
        EXPECT_EQ(event->get_category(), nullptr);
    }
}

TEST_F(IcsImportTest, AnEventThatFailsStillGivesItsCategories) {
    // The event has no start, so a warning is due; its wording is left to the tests above.
    EXPECT_CALL(ui_, display_warning_message(::testing::_));

    const auto db = import(calendar(vevent("SUMMARY:No start\r\nCATEGORIES:Errands\r\n")));

    EXPECT_THAT(category_names(*db), ElementsAre("Errands"));
}

TEST_F(IcsImportTest, GivesAReadOnlyGregorianDocumentAndLeavesTheFileAlone) {
    const std::string content = testing::read_file(SAMPLES / "rich.ics");
    // Works on a copy in the temporary directory, where changes to the file and new files beside
    // it can be noticed.
    testing::write_file(path_, content);
    const auto modified = fs::last_write_time(path_);

    const auto db = import_db_from_ics(path_, ui_);

    EXPECT_TRUE(db->is_read_only());
    EXPECT_FALSE(db->is_saved());
    EXPECT_FALSE(db->get_should_lock());
    EXPECT_EQ(db->get_time_type().name(), "gregoriantime");
    EXPECT_FALSE(db->undo_enabled());
    EXPECT_EQ(db->transactions_status().history.size(), 1U);
    // The document is not tied to the calendar file it came from.
    EXPECT_EQ(db->path(), "");
    EXPECT_EQ(testing::read_file(path_), content);
    EXPECT_EQ(fs::last_write_time(path_), modified);
    // The calendar is still the only entry, so the import left no further file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

TEST_F(IcsImportTest, TheDialogChoosesTheOptions) {
    int shown = 0;
    // Counts its calls and answers with all three options switched on.
    const IcsOptionsDialog dialog = [&] {
        ++shown;
        return IcsImportOptions{true, true, true};
    };

    // The options passed along are all off, so the locations and alarms expected below can only
    // come from the dialog's answer.
    const auto db = import_db_from_ics(SAMPLES / "rich.ics", ui_, dialog, IcsImportOptions{});

    EXPECT_EQ(shown, 1);
    const Time report_alarm = gregorian(2024, 5, 8, 9);
    const Time call_alarm = gregorian(2024, 5, 12, 7, 30);
    // With both alarm options on, the alarm of a to-do is its start and its alert at once, as for
    // "Report" and "Call back". The order is not that of time: the review on 3 May follows the
    // holiday on 20 May.
    EXPECT_THAT(
        events_of(*db),
        ElementsAre(Imported{"Planung für Übermorgen", gregorian(2024, 5, 1, 9),
                             gregorian(2024, 5, 1, 10, 30),
                             "Erste Zeile\nzweite Zeile, mit Komma\n\nLocation: Raum 1"},
                    Imported{"Holiday", gregorian(2024, 5, 20), gregorian(2024, 5, 22)},
                    Imported{"Weekly review", gregorian(2024, 5, 3, 16), gregorian(2024, 5, 3, 17)},
                    Imported{"Report", report_alarm, gregorian(2024, 5, 10, 12), "Location: Office",
                             Alert{report_alarm, ""}},
                    Imported{"Call back", call_alarm, gregorian(2024, 5, 13), std::nullopt,
                             Alert{call_alarm, ""}}));
    EXPECT_THAT(category_names(*db), UnorderedElementsAre("Work", "Home"));
}

TEST_F(IcsImportTest, DamagedFilesGiveAClearError) {
    // Only the leading sentence is in the catalogue, so the expected message is German followed by
    // the untranslated cause.
    testing::FakeCatalogue catalogue({{"Unable to read calendar data.", "Kalender unlesbar."}});
    std::string deep = "BEGIN:VCALENDAR\r\n";
    // None of the thousand components is closed; the nesting has to be reported, not the missing
    // ends.
    for (int i = 0; i < 1000; ++i) {
        deep += "BEGIN:VEVENT\r\n";
    }
    std::string with_nul = calendar(vevent("SUMMARY:A\r\n"));
    // The first line takes 17 characters with its line break, so index 20 falls inside the word
    // VERSION on the second.
    with_nul[20] = '\0';
    // A well-formed event is refused as well when no calendar surrounds it; text that is no
    // calendar and an empty file get the same cause.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "No VCALENDAR component found."},
        {"this is no calendar\r\n", "No VCALENDAR component found."},
        {testing::read_file(SAMPLES / "damaged.ics"), "No VCALENDAR component found."},
        {vevent("SUMMARY:A\r\nDTSTART:20240501\r\n"), "No VCALENDAR component found."},
        {with_nul, "The data holds a NUL byte."},
        {deep, "Components are nested too deeply."},
    };
    for (const auto& [content, cause] : cases) {
        SCOPED_TRACE(cause);
        testing::write_file(path_, content);
        testing::expect_error<ChronarkIOError>([&] { import_db_from_ics(path_, ui_); },
                                               "Kalender unlesbar.\n\n" + cause);
    }
}

TEST_F(IcsImportTest, AMissingFileNamesItsAbsolutePath) {
    // A file that cannot be opened gets a message of its own, with the full path and the system's
    // reason, instead of the one about unreadable calendar data.
    testing::expect_error<ChronarkIOError>([&] { import_db_from_ics(dir_ / "missing.ics", ui_); },
                                           "Unable to read from file '" +
                                               (dir_ / "missing.ics").string() +
                                               "'.\n\nNo such file or directory");
}

}  // namespace
}  // namespace chronark
