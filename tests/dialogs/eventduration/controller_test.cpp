/*
 * Checks how the duration dialog adds up event lengths, using a fake view that holds the dialog's
 * state in plain fields. A test stores events in March 2026, opens the controller, changes fields
 * as a user would and calls the matching handler, because setting a field alone recalculates
 * nothing. The result is then read from the view as text. The current time comes from a function
 * handed to the controller, so events that run up to now have a fixed length. A recording
 * clipboard shows when a result is copied and when it isn't.
 */
#include "dialogs/eventduration/controller.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "config/dotfile.h"
#include "support/gregorian_dates.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

using testing::gregorian;

// The dialog's state without a window: a picker answers its time only while enabled.
class FakeDurationView : public EventDurationView {
  public:
    void PopulateCategories(const std::vector<std::string>& texts) override { categories = texts; }
    void SelectCategory(int index) override { category = index; }
    int GetCategoryIndex() const override { return category; }
    bool GetUseStartTime() const override { return use_start; }
    void SetUseStartTime(bool use) override { use_start = use; }
    bool GetUseEndTime() const override { return use_end; }
    void SetUseEndTime(bool use) override { use_end = use; }
    void EnableStartTime(bool enable) override { start_enabled = enable; }
    void SetStartTime(const std::optional<Time>& time) override { start = time; }
    // A time left in a disabled picker stays hidden, so a limit takes effect only once the
    // controller has enabled the picker.
    std::optional<Time> GetStartTime() const override {
        return start_enabled ? start : std::nullopt;
    }
    void EnableEndTime(bool enable) override { end_enabled = enable; }
    void SetEndTime(const std::optional<Time>& time) override { end = time; }
    std::optional<Time> GetEndTime() const override { return end_enabled ? end : std::nullopt; }
    void SelectPrecision(int decimals) override { precision = decimals; }
    int GetPrecision() const override { return precision; }
    void SetDurationTypeChoices(const std::vector<std::string>& labels) override {
        duration_types = labels;
        // Like a real choice box, the first label becomes the selection, so the list must not be
        // empty and its order decides the default unit.
        duration_type = labels.front();
    }
    std::string GetDurationType() const override { return duration_type; }
    void SetCopyToClipboard(bool copy) override { autocopy = copy; }
    bool GetCopyToClipboard() const override { return autocopy; }
    void SetDurationResult(const std::string& text) override { result = text; }
    std::string GetDurationResult() const override { return result; }

    std::vector<std::string> categories;
    // The starting values differ from what the dialog should show once opened, for example -1 for
    // the selections and true for the check boxes. A setting the controller forgets to initialise
    // therefore shows up in the opening test.
    int category = -1;
    bool use_start = true;
    bool use_end = true;
    bool start_enabled = true;
    bool end_enabled = true;
    std::optional<Time> start;
    std::optional<Time> end;
    int precision = -1;
    std::vector<std::string> duration_types;
    std::string duration_type;
    bool autocopy = true;
    std::string result;
};

class RecordingClipboard : public TextClipboard {
  public:
    // Every copy is kept in order, so a test can tell a repeated copy of the same text from a
    // single one.
    void put_text(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

class DurationControllerTest : public ::testing::Test {
  protected:
    // Days and hours all lie in March 2026, so add(1, 0, 2, 12) is 36 hours long.
    std::shared_ptr<Event> add(int from_day, int from_hour, int to_day, int to_hour,
                               std::shared_ptr<Category> category = nullptr) {
        auto event =
            db.new_event({.time_period = TimePeriod(gregorian(2026, 3, from_day, from_hour),
                                                    gregorian(2026, 3, to_day, to_hour)),
                          .text = "event",
                          .category = std::move(category)});
        db.save_event(event);
        return event;
    }

    std::shared_ptr<Category> category(const std::string& name,
                                       std::shared_ptr<Category> parent = nullptr) {
        auto made = db.new_category();
        made->update(name, Color{1, 2, 3}, std::nullopt, parent);
        db.save_category(made);
        // The category is read back by name after saving, so callers use the database's own object
        // as a parent or on an event.
        return db.get_category_by_name(name);
    }

    void open(std::optional<std::string> preferred = std::nullopt) {
        controller.on_init(db, config, preferred);
    }

    void limit_start(const Time& time) {
        // The time and the check box are set first because the handler reads them, enables the
        // picker and recalculates at once.
        view.start = time;
        view.use_start = true;
        controller.on_use_start_period();
    }

    // The directory must be declared before the configuration, whose file path is built from it.
    testing::TempDir dir;
    Config config{ApplicationArguments((dir / "settings.cfg").string(), false, {})};
    MemoryDB db;
    FakeDurationView view;
    RecordingClipboard clipboard;
    Time now = gregorian(2026, 3, 10);
    // The function reads the member on each call instead of capturing a copy of the time.
    EventsDurationController controller{view, clipboard, [this] { return now; }};
};

TEST_F(DurationControllerTest, OpensOnAllEventsInHoursWithOneDecimalAndNoLimits) {
    category("Work");
    add(1, 0, 2, 12);
    open();
    EXPECT_EQ(view.categories, (std::vector<std::string>{"All Categories", "Work"}));
    EXPECT_EQ(view.category, 0);
    EXPECT_EQ(view.duration_type, "Hours");
    EXPECT_EQ(view.precision, 1);
    // One combined condition checks that all five flags were switched off on opening.
    EXPECT_FALSE(view.autocopy || view.use_start || view.use_end || view.start_enabled ||
                 view.end_enabled);
    EXPECT_EQ(view.start, std::nullopt);
    EXPECT_EQ(view.result, "36.0");
    EXPECT_TRUE(clipboard.texts.empty());
}

TEST_F(DurationControllerTest, AStartLimitCountsOnlyWhatLiesAfterIt) {
    add(1, 0, 2, 0);    // wholly before the limit
    add(4, 0, 6, 0);    // 12 hours after it
    add(5, 12, 5, 18);  // 6 hours
    open();
    // The limit leaves 12 hours of the second event and the whole 6 of the third, which starts
    // exactly on it, giving 18.
    limit_start(gregorian(2026, 3, 5, 12));
    EXPECT_TRUE(view.start_enabled);
    EXPECT_EQ(view.result, "18.0");

    view.use_start = false;
    controller.on_use_start_period();
    // With the limit off again the full lengths count: 24 + 48 + 6 hours.
    EXPECT_EQ(view.result, "78.0");
}

TEST_F(DurationControllerTest, AStopLimitCutsTheEnds) {
    add(1, 0, 3, 0);
    add(4, 0, 5, 0);  // wholly after the stop
    open();
    view.end = gregorian(2026, 3, 2);
    view.use_end = true;
    controller.on_use_end_period();
    // Of the first event's 48 hours only the 24 before 2 March remain.
    EXPECT_EQ(view.result, "24.0");
}

TEST_F(DurationControllerTest, AnEventEndingTodayCountsUpToNowButItsStoredEndDecidesTheStartLimit) {
    auto today = add(8, 0, 8, 12);
    today->set_ends_today(true);
    db.save_event(today);
    open();
    // Its stored length is 12 hours, but it counts from the 8th to now on the 10th, which is 48.
    EXPECT_EQ(view.result, "48.0") << "up to now, the 10th";

    // Stretched to now, the event would have 24 hours after this limit. It is still dropped,
    // because the filter looks at the stored end, noon on the 8th.
    limit_start(gregorian(2026, 3, 9));
    EXPECT_EQ(view.result, "0.0") << "its stored end lies before the limit";
}

TEST_F(DurationControllerTest, ACategoryCountsItsSubcategoriesAndNothingUncategorised) {
    auto work = category("Work");
    auto meetings = category("Meetings", work);
    category("Home");
    // The lengths 2, 3, 5 and 7 hours differ so that each total shows which events were counted.
    add(1, 0, 1, 2, work);
    add(2, 0, 2, 3, meetings);
    add(3, 0, 3, 5);
    add(4, 0, 4, 7, db.get_category_by_name("Home"));
    open("Meetings");
    EXPECT_EQ(view.categories,
              (std::vector<std::string>{"All Categories", "Home", "Work", "    Meetings"}));
    EXPECT_EQ(view.category, 3) << "the indented entry, matched without its blanks";
    EXPECT_EQ(view.result, "3.0");

    // Index 2 is Work, whose total is its own 2 hours plus the 3 of Meetings below it.
    view.category = 2;
    controller.recalculate();
    EXPECT_EQ(view.result, "5.0");

    // An unknown preferred name falls back to all categories, and only there does the event
    // without a category count: 2 + 3 + 5 + 7.
    open("Nowhere");
    EXPECT_EQ(view.category, 0);
    EXPECT_EQ(view.result, "17.0");
}

TEST_F(DurationControllerTest, MilestonesAddNothingAndAContainerAddsItsSpanBesideItsSubevents) {
    auto milestone =
        db.new_milestone({.time_period = TimePeriod(gregorian(2026, 3, 1), gregorian(2026, 3, 1))});
    db.save_event(milestone);
    // No period is given, so the container's span follows from its sub-events: from midnight on
    // the 2nd to 6:00 on the 3rd, 30 hours.
    auto container = db.new_container({.text = "box"});
    db.save_event(container);
    for (int day : {2, 3}) {
        auto sub = db.new_subevent(
            {.time_period = TimePeriod(gregorian(2026, 3, day), gregorian(2026, 3, day, 6)),
             .container = container});
        db.save_event(sub);
    }
    open();
    EXPECT_EQ(view.result, "42.0") << "6 + 6 for the sub-events, 30 for the container";
}

TEST_F(DurationControllerTest, TheUnitAndDecimalsChangeTheResultAndAutocopyCopiesEachOne) {
    add(1, 0, 2, 12);
    open();
    view.duration_type = "Days";
    view.precision = 0;
    controller.recalculate();
    // 36 hours are 1.5 days, and zero decimals cut this down to 1 instead of rounding up to 2.
    EXPECT_EQ(view.result, "1");
    EXPECT_TRUE(clipboard.texts.empty());

    view.autocopy = true;
    view.precision = 2;
    controller.recalculate();
    EXPECT_EQ(view.result, "1.5");
    EXPECT_EQ(clipboard.texts, (std::vector<std::string>{"1.5"}));

    // The workday length changes while the dialog is open, so it has to be read at each
    // calculation. 36 hours at 8 a day give 4.5.
    config.set_workday_length(8);
    view.duration_type = "Workdays";
    controller.recalculate();
    EXPECT_EQ(view.result, "4.5");

    controller.on_copy();
    // The last entry comes from the explicit copy, which puts the text on the clipboard again even
    // though it is already there.
    EXPECT_EQ(clipboard.texts, (std::vector<std::string>{"1.5", "4.5", "4.5"}));
}

TEST_F(DurationControllerTest, NoEventsShowZero) {
    open();
    // An empty sum still follows the chosen decimals: "0.0" with one, "0" with none.
    EXPECT_EQ(view.result, "0.0");
    view.precision = 0;
    controller.recalculate();
    EXPECT_EQ(view.result, "0");
}

}  // namespace
}  // namespace chronark
