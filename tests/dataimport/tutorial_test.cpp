/*
 * Checks the two built-in tutorial documents, one on the Gregorian calendar and one on plain
 * numbers, against a single expected table. lessons_of flattens a document's events into Lesson
 * rows and takes a function that turns a time into a count from the tutorial's start, so the same
 * table fits both calendars. The fixture pins the clock before each test, because the Gregorian
 * tutorial takes its dates from the current month. Further tests cover translated names, editing
 * with undo, and a round trip through the document file, whose expected rows come from the same
 * table with the colour flags adjusted.
 */
#include "dataimport/tutorial.h"

#include "calendar/clock.h"
#include "calendar/num/time.h"
#include "canvas/data/category.h"
#include "canvas/data/era.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "dataexport/chronarkxml.h"
#include "dataimport/chronarkxml.h"
#include "support/category_names.h"
#include "support/fake_catalogue.h"
#include "support/file_contents.h"
#include "support/gregorian_dates.h"
#include "support/temp_dir.h"
#include "support/time_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using testing::category_names;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::gregorian;

// What a test compares of one event or milestone of a tutorial, its times as unit counts
// from the tutorial's start.
struct Lesson {
    std::string kind;
    std::string text;
    // Equal from and to values describe something without extent, such as "Saving" at 23 to 23.
    int from;
    int to;
    std::string category;
    // Equality tells a missing description (nullopt) apart from an empty one.
    std::optional<std::string> description = std::nullopt;
    bool hyperlink = false;
    bool default_color = false;

    friend bool operator==(const Lesson&, const Lesson&) = default;
    // GoogleTest finds this overload by argument-dependent lookup and prints the rows of a failed
    // match with it.
    friend void PrintTo(const Lesson& lesson, std::ostream* out) {
        *out << lesson.kind << " '" << lesson.text << "' " << lesson.from << " to " << lesson.to
             << " in '" << lesson.category
             << "' description=" << (lesson.description ? "'" + *lesson.description + "'" : "none")
             << " hyperlink=" << lesson.hyperlink << " default_color=" << lesson.default_color;
    }
};

// The lessons in drawing order: milestones, then by sort order.
std::vector<Lesson> lessons_of(MemoryDB& db, const std::function<int(const Time&)>& units) {
    std::vector<Lesson> lessons;
    for (const auto& event : db.get_all_events()) {
        // A missing category becomes "", which is how the milestone rows look in the table. A
        // milestone's default colour is reported as false whether or not its record carries one.
        lessons.push_back({event->kind_name(), event->get_text(), units(event->get_start_time()),
                           units(event->get_end_time()), event->get_category_name().value_or(""),
                           event->get_description(), event->get_hyperlink().has_value(),
                           event->record().default_color.has_value() && !event->is_milestone()});
    }
    return lessons;
}

// Fields left out at the end of a row take the defaults of Lesson. The order is part of the
// expectation and does not follow the start times: ">" at 29 precedes "Welcome to Chronark" at 4,
// which puts that event at index 2, where other tests pick it up. A count of 4 means 5 May in the
// Gregorian tutorial and the number 4 in the numeric one.
const std::vector<Lesson> LESSONS = {
    {"Milestone", "<", 1, 1, "", "Start"},
    {"Milestone", ">", 29, 29, "", "End"},
    {"Event", "Welcome to Chronark", 4, 4, "Welcome", std::nullopt, false, true},
    {"Event", "This event has hyperlinks", 11, 19, "Intro",
     "Right-click for context menu where the hyperlinks can be accessed.", true, true},
    {"Event", "Hover me!", 5, 5, "Intro",
     "Hovering events with a triangle shows the event description.", false, true},
    {"Event", "Scroll", 5, 10, "Features",
     "Left click somewhere on the chronark and start dragging.\n\nYou can also use the mouse "
     "wheel or Shift + mouse wheel.\n\nYou can also middle click with the mouse to center "
     "around that point.",
     false, true},
    {"Container", "Container", 5, 24, "Intro"},
    {"Subevent", "Resize me", 5, 10, "Features",
     "Container Subevent 1\nClick on the event to get the resize handles"},
    {"Subevent", "Drag me", 12, 18, "Features",
     "Container Subevent 2\n\nClick on the event to get the drag handle and drag it.\n\nTo "
     "drag the whole container, click on it and find the drag point at the center of the "
     "container by moving the mouse and drag it."},
    {"Subevent", "View Container demo video", 19, 24, "Features",
     "Container Subevent 3\n\nSelect hyperlink to show demo video.\n\nRight-click in the "
     "event and select 'Goto URL' in the popup menu and select the first (and only) link",
     true},
    {"Event", "Zoom", 6, 11, "Features",
     "Hold down Ctrl while scrolling the mouse wheel.\n\nHold down Alt while scrolling the "
     "mouse wheel.",
     false, true},
    {"Event", "Create event", 12, 18, "Features",
     "Double click somewhere on the chronark.\n\nHold down Ctrl while dragging the mouse to "
     "select a period.",
     false, true},
    {"Event", "Edit event", 12, 18, "Features", "Double click on an event.", false, true},
    {"Event", "Select event", 20, 25, "Features",
     "Click on it.\n\nHold down Ctrl while clicking events to select multiple.", false, true},
    {"Event", "Delete event", 19, 24, "Features",
     "Select events to be deleted and press the Del key.", false, true},
    {"Event", "Resize and move me!", 11, 19, "Features",
     "First select me and then drag the handles.", false, true},
    {"Event", "Saving", 23, 23, "Saving",
     "This chronark is stored in memory and modifications to it will not be persisted "
     "between sessions.\n\nChoose File/New/File Chronark to create a chronark that is saved "
     "on disk.",
     false, true},
};

class TutorialTest : public ::testing::Test {
  protected:
    // A day in the middle of the month makes a start on the first distinguishable from a start on
    // the current day.
    void SetUp() override { pin_clock(2024, 5, 17); }
    // The clock is set through a free function and not held by the fixture, so the pinned lambda
    // has to be replaced here or it would stay installed after the test.
    void TearDown() override { set_clock({}); }

    static void pin_clock(int year, int month, int day) {
        set_clock([=] { return WallClockTime{year, month, day, 10, 11, 12}; });
    }
    // Whole days from the start of the Gregorian tutorial.
    static std::function<int(const Time&)> days_from(const Time& start) {
        // The start is captured by value because the returned function outlives the reference
        // parameter; callers even pass a temporary.
        return [start](const Time& time) {
            return static_cast<int>((time - start).get_days().to_int64());
        };
    }
    // The numeric tutorial starts at 0, so a time's own number already is its distance from the
    // start.
    static int numbers(const Time& time) { return static_cast<int>(time.number().to_double()); }
};

TEST_F(TutorialTest, TheGregorianTutorialRunsThirtyDaysFromTheFirstOfTheMonth) {
    const auto db = create_in_memory_gregorian_tutorial_db();

    const Time start = gregorian(2024, 5, 1);
    EXPECT_EQ(db->get_time_type().name(), "gregoriantime");
    // Thirty days after 1 May is 31 May, although the clock says the 17th.
    EXPECT_EQ(db->get_displayed_period(), TimePeriod(start, gregorian(2024, 5, 31)));
    EXPECT_THAT(lessons_of(*db, days_from(start)), ElementsAreArray(LESSONS));
    // The table compares whole days only; this compares one complete time. Index 2 is the welcome
    // event, and its count of 4 from 1 May gives 5 May.
    EXPECT_EQ(db->get_all_events().at(2)->get_start_time(), gregorian(2024, 5, 5));
}

TEST_F(TutorialTest, InFebruaryItEndsInMarch) {
    // Replaces the date pinned by SetUp, and must come before the tutorial is created. February
    // 2023 has 28 days, so 1 February plus 30 days is 3 March: the length stays at thirty days and
    // is not cut to the month.
    pin_clock(2023, 2, 10);

    const auto db = create_in_memory_gregorian_tutorial_db();

    EXPECT_EQ(db->get_displayed_period(), TimePeriod(gregorian(2023, 2, 1), gregorian(2023, 3, 3)));
}

TEST_F(TutorialTest, TheNumericTutorialRunsFromZeroToThirty) {
    const auto db = create_in_memory_numeric_tutorial_db();

    EXPECT_EQ(db->get_time_type().name(), "numtime");
    EXPECT_EQ(db->get_displayed_period(), TimePeriod(NumTime(0), NumTime(30)));
    EXPECT_THAT(lessons_of(*db, numbers), ElementsAreArray(LESSONS));
}

TEST_F(TutorialTest, CategoriesErasAndTextsAreTheTutorials) {
    // Has to exist before the tutorial is built, since the names are looked up during creation.
    // Only two texts have a translation; the other category names are expected to come through
    // unchanged.
    testing::FakeCatalogue catalogue({{"Welcome", "Willkommen"}, {"Example era", "Beispiel"}});

    const auto db = create_in_memory_gregorian_tutorial_db();

    EXPECT_THAT(category_names(*db), ElementsAre("Willkommen", "Intro", "Features", "Saving"));
    std::vector<std::pair<Color, Color>> colors;
    for (const auto& category : db->get_categories()) {
        colors.emplace_back(category->get_color(), category->get_font_color());
        EXPECT_EQ(category->get_parent(), nullptr);
    }
    // Each pair is the background colour followed by the font colour, in the same category order
    // as the names above.
    EXPECT_THAT(colors, ElementsAre(std::pair{Color{255, 80, 80}, Color{0, 0, 0}},
                                    std::pair{Color{250, 250, 20}, Color{0, 0, 0}},
                                    std::pair{Color{100, 100, 250}, Color{250, 250, 20}},
                                    std::pair{Color{50, 200, 50}, Color{0, 0, 0}}));
    const auto eras = db->get_all_eras();
    // Fatal on purpose, because the lines below index eras[0].
    ASSERT_EQ(eras.size(), 1U);
    EXPECT_EQ(eras[0]->get_name(), "Beispiel");
    // Counted from 1 May, the era covers days 20 to 28.
    EXPECT_EQ(eras[0]->get_time_period(),
              TimePeriod(gregorian(2024, 5, 21), gregorian(2024, 5, 29)));
    // The extra parentheses keep the preprocessor from splitting the braced colour at its commas
    // into several macro arguments.
    EXPECT_EQ(eras[0]->get_color(), (Color{250, 250, 230}));
}

TEST_F(TutorialTest, OpensWithoutHistoryCanBeEditedAndIsNeverSaved) {
    // Both factories share one signature, so the list deduces a single function pointer type and
    // the same checks run on each tutorial.
    for (auto make :
         {create_in_memory_gregorian_tutorial_db, create_in_memory_numeric_tutorial_db}) {
        const auto db = make();
        EXPECT_FALSE(db->is_read_only());
        EXPECT_FALSE(db->is_saved());
        EXPECT_FALSE(db->get_should_lock());
        // Filling the tutorial with its events must not leave an undo step, or a user could undo
        // the tutorial itself.
        EXPECT_FALSE(db->undo_enabled());

        auto event = db->get_all_events().at(2);
        event->set_text("Changed");
        // Changing the text alone is not a commit; saving the event is what creates the undo step.
        db->save_event(event);
        ASSERT_TRUE(db->undo_enabled());
        db->undo();

        // The event is fetched again, because the local pointer is the edited object and would not
        // show what the document holds after the undo.
        EXPECT_EQ(db->get_all_events().at(2)->get_text(), "Welcome to Chronark");
    }
}

// The reader fills in a default colour wherever the file has none.
std::vector<Lesson> read_back_lessons() {
    std::vector<Lesson> lessons = LESSONS;
    for (Lesson& lesson : lessons) {
        // Subevents gain the flag here, as the table has false for them. Containers and milestones
        // keep false.
        lesson.default_color = lesson.kind == "Event" || lesson.kind == "Subevent";
    }
    return lessons;
}

TEST_F(TutorialTest, BothTutorialsSurviveTheDocumentFile) {
    testing::TempDir dir;
    const fs::path file = dir / "tutorial.chronark";
    // Each call overwrites the same file and returns its text, so the file on disk matches the
    // document written last.
    const auto write = [&](MemoryDB& db) {
        export_db_to_chronark_xml(db, file);
        return testing::read_file(file);
    };
    // Pairs each tutorial with the function that measures its times, as days only make sense for
    // the Gregorian one.
    std::vector<std::pair<std::unique_ptr<MemoryDB>, std::function<int(const Time&)>>> cases;
    cases.emplace_back(create_in_memory_gregorian_tutorial_db(), days_from(gregorian(2024, 5, 1)));
    cases.emplace_back(create_in_memory_numeric_tutorial_db(), numbers);
    for (const auto& [tutorial, units] : cases) {
        SCOPED_TRACE(tutorial->get_time_type().name());
        write(*tutorial);

        const auto read_back = import_db_from_chronark_xml(file);

        EXPECT_EQ(read_back->get_time_type().name(), tutorial->get_time_type().name());
        EXPECT_THAT(lessons_of(*read_back, units), ElementsAreArray(read_back_lessons()));
        EXPECT_THAT(category_names(*read_back), ElementsAreArray(category_names(*tutorial)));
        EXPECT_EQ(read_back->get_all_eras().size(), 1U);
        EXPECT_EQ(read_back->get_displayed_period(), tutorial->get_displayed_period());
        const std::string written = write(*read_back);
        // The argument is evaluated first, so the file is read before write replaces it. The
        // comparison is with the text of the document read back, not with the tutorial's first
        // export, because reading fills in default colours. From then on another read and write
        // must reproduce the text exactly.
        EXPECT_EQ(write(*import_db_from_chronark_xml(file)), written);
    }
}

}  // namespace
}  // namespace chronark
