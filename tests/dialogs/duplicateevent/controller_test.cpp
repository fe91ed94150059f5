/*
 * Runs the duplicate dialog's controller against an in-memory database and a mocked view, and
 * checks what ends up stored. Most tests store a source event and call duplicate(), which scripts
 * the view's answers, opens the dialog and presses OK. The copies are then read back from the
 * database, not from the controller. A save callback counts writes and the undo history is
 * measured just before OK, so a test can tell one combined step from several. The table test
 * covers Gregorian date arithmetic, and the later tests cover numeric time, sub-events, containers
 * and a source that is already gone.
 */
#include "dialogs/duplicateevent/controller.h"

#include "calendar/num/timetype.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/subevent.h"
#include "support/gregorian_dates.h"
#include "support/mock_duplicate_event_view.h"
#include "support/time_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace chronark {
namespace {

using ::testing::ElementsAre;
using testing::gregorian;
using ::testing::NiceMock;
using ::testing::Return;

class DuplicateEventTest : public ::testing::Test {
  protected:
    DuplicateEventTest() {
        // The callback counts each save the database reports, including those that set up a test,
        // which is why duplicate() resets the counter before OK.
        db.register_save_callback([this] { ++writes; });
    }

    // The returned object has been saved, so its id is set and tests can dereference get_id() to
    // tell the source from its copies.
    std::shared_ptr<Event> stored_event(const TimePeriod& period, const std::string& text = "e") {
        auto event = db.new_event({.time_period = period, .text = text});
        db.save_event(event);
        return event;
    }

    // Opens the dialog for the event and presses OK with these entries.
    void duplicate(const std::shared_ptr<Event>& event, int step_kind, int direction, int count,
                   int frequency) {
        // The step functions come from the time type the database has at this moment, so a test
        // that changes the time type must do so before calling duplicate(). An index outside the
        // list makes at() throw.
        ON_CALL(view, GetMovePeriodFn)
            .WillByDefault(Return(db.get_time_type().get_duplicate_functions().at(step_kind).step));
        ON_CALL(view, GetDirection).WillByDefault(Return(direction));
        ON_CALL(view, GetCount).WillByDefault(Return(count));
        ON_CALL(view, GetFrequency).WillByDefault(Return(frequency));
        controller.on_init(db, event);
        // Both baselines are taken after on_init and before on_ok, so only the effects of pressing
        // OK are measured.
        writes = 0;
        history_before = db.transactions_status().history.size();
        controller.on_ok();
    }

    // The periods of the items made after the source, in the order they were made.
    std::vector<TimePeriod> copies_after(Id source) {
        std::vector<std::shared_ptr<Event>> items = db.get_all_events();
        // Sorting by id gives creation order, because later items get higher ids. Sorting by time
        // would hide copies that were stored in the wrong order.
        std::sort(items.begin(), items.end(),
                  [](const auto& a, const auto& b) { return *a->get_id() < *b->get_id(); });
        std::vector<TimePeriod> periods;
        for (const auto& item : items) {
            // Comparing ids rather than periods keeps the source out even when a copy has the same
            // period, as with frequency 0.
            if (*item->get_id() > source && !item->is_subevent()) {
                periods.push_back(item->get_time_period());
            }
        }
        return periods;
    }

    MemoryDB db;
    NiceMock<testing::MockDuplicateEventView> view;
    // The controller is built from the view, so it has to be declared after it.
    DuplicateEventDialogController controller{view};
    int writes = 0;
    std::size_t history_before = 0;
};

TEST_F(DuplicateEventTest, OpensWithOneForwardCopyOfTheFirstStepKind) {
    // The expectations have to be in place before on_init runs, since that call fills in the
    // defaults.
    EXPECT_CALL(view, SetCount(1));
    EXPECT_CALL(view, SetFrequency(1));
    EXPECT_CALL(view, SetDirection(duplicate_direction::FORWARD));
    EXPECT_CALL(view, SelectMovePeriodFnAtIndex(0));
    controller.on_init(db, stored_event(TimePeriod(gregorian(2024, 1, 1), gregorian(2024, 1, 2))));
}

// The values are positions in the Gregorian list of duplicate functions, from DAY at 0 to YEAR at
// 3, so their order must match that list.
enum StepKind { DAY, WEEK, MONTH, YEAR };

struct DuplicateCase {
    const char* name;
    Time start;
    int step_kind;
    int direction;
    // Copies are counted per direction: 2 with BOTH asks for four copies.
    int count;
    int frequency;
    // Starts are listed in the order the copies are stored, which is earliest first even when the
    // direction is backward.
    std::vector<Time> copy_starts;
    int missing;
};

// GoogleTest finds this overload through the namespace of DuplicateCase and prints the name
// instead of the raw bytes of the struct.
void PrintTo(const DuplicateCase& c, std::ostream* out) {
    *out << c.name;
}

class DuplicateTableTest : public DuplicateEventTest,
                           public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateTableTest, StoresTheCopiesInOrderInOneUndoStepAndCountsMissingDates) {
    const DuplicateCase& c = GetParam();
    const Delta length = testing::gregorian_seconds(3600);
    const auto source = stored_event(TimePeriod(c.start, c.start + length));
    const auto before = db.get_all_events().size();
    // With nothing missing the view must not be told at all, not even with a zero. A call with a
    // different number fails too, because it matches no expectation.
    EXPECT_CALL(view, HandleDateErrors(c.missing)).Times(c.missing > 0 ? 1 : 0);
    EXPECT_CALL(view, Close());
    duplicate(source, c.step_kind, c.direction, c.count, c.frequency);

    std::vector<TimePeriod> expected;
    for (const Time& start : c.copy_starts) {
        expected.emplace_back(start, start + length);
    }
    EXPECT_EQ(copies_after(*source->get_id()), expected);
    // Also with no copy at all: one "Duplicate event" step and one write.
    const auto history = db.transactions_status().history;
    EXPECT_EQ(history.size(), history_before + 1);
    EXPECT_EQ(history.back().first, "Duplicate event");
    EXPECT_EQ(writes, 1);
    // A single undo has to remove all the copies together and leave the source, which was stored
    // in an earlier step.
    db.undo();
    EXPECT_EQ(db.get_all_events().size(), before);
}

// From 31 January, one and three months on would be 31 February and 31 April, so only 31 March is
// stored and 2 are missing. Every third week in both directions from 1 May moves by 21 and 42 days
// each way. Two days back from 1 March 2024 reach 28 February because the year is a leap year.
// Three years on from 29 February find no such date in 2025, 2026 or 2027, so nothing is stored
// and 3 are missing.
INSTANTIATE_TEST_SUITE_P(
    Gregorian, DuplicateTableTest,
    ::testing::Values(DuplicateCase{"month steps from 31 January",
                                    gregorian(2024, 1, 31, 10),
                                    MONTH,
                                    duplicate_direction::FORWARD,
                                    3,
                                    1,
                                    {gregorian(2024, 3, 31, 10)},
                                    2},
                      DuplicateCase{"both directions, every third week",
                                    gregorian(2024, 5, 1),
                                    WEEK,
                                    duplicate_direction::BOTH,
                                    2,
                                    3,
                                    {gregorian(2024, 3, 20), gregorian(2024, 4, 10),
                                     gregorian(2024, 5, 22), gregorian(2024, 6, 12)},
                                    0},
                      DuplicateCase{"backward days",
                                    gregorian(2024, 3, 1),
                                    DAY,
                                    duplicate_direction::BACKWARD,
                                    2,
                                    1,
                                    {gregorian(2024, 2, 28), gregorian(2024, 2, 29)},
                                    0},
                      DuplicateCase{"frequency 0 copies onto the source",
                                    gregorian(2024, 5, 1),
                                    DAY,
                                    duplicate_direction::FORWARD,
                                    2,
                                    0,
                                    {gregorian(2024, 5, 1), gregorian(2024, 5, 1)},
                                    0},
                      DuplicateCase{"every year from 29 February is missing",
                                    gregorian(2024, 2, 29),
                                    YEAR,
                                    duplicate_direction::FORWARD,
                                    3,
                                    1,
                                    {},
                                    3}));

TEST(DuplicateEventMessageTest, SaysHowManyCopiesHadNoDate) {
    EXPECT_EQ(missing_dates_message(2), "2 Events not duplicated due to missing dates.");
}

TEST_F(DuplicateEventTest, NumericStepsMoveByTheirUnit) {
    db.set_time_type(std::make_unique<NumTimeType>());
    const auto source = stored_event(TimePeriod(NumTime(5), NumTime(7)));
    // Step kind 1 moves by 10 here, and frequency 2 doubles that to 20: the period 5 to 7 becomes
    // -15 to -13 and 25 to 27.
    duplicate(source, 1, duplicate_direction::BOTH, 1, 2);
    EXPECT_EQ(copies_after(*source->get_id()),
              (std::vector<TimePeriod>{TimePeriod(NumTime(-15), NumTime(-13)),
                                       TimePeriod(NumTime(25), NumTime(27))}));
}

TEST_F(DuplicateEventTest, ASubeventsCopiesJoinItsContainer) {
    auto container = db.new_container({.text = "box"});
    db.save_event(container);
    auto sub =
        db.new_subevent({.time_period = TimePeriod(gregorian(2024, 1, 5), gregorian(2024, 1, 6)),
                         .text = "s",
                         .container = container});
    db.save_event(sub);
    // Frequency 10 with day steps puts the two copies 10 and 20 days after 5 January.
    duplicate(sub, DAY, duplicate_direction::FORWARD, 2, 10);
    ASSERT_EQ(db.get_containers().size(), 1U);
    std::vector<Time> starts;
    for (const auto& member : db.get_containers().front()->subevents()) {
        starts.push_back(member->get_time_period().start_time());
    }
    // The starts are sorted so that the check doesn't depend on the order in which the container
    // lists its members.
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<Time>{gregorian(2024, 1, 5), gregorian(2024, 1, 15),
                                         gregorian(2024, 1, 25)}));
    // The four items are the container, the original sub-event and its two copies, so no second
    // container was made along the way.
    EXPECT_EQ(db.get_all_events().size(), 4U);
}

TEST_F(DuplicateEventTest, AContainersCopiesBringItsSubeventsAtTheSameDistancesOnMonthSteps) {
    auto container = db.new_container({.text = "box"});
    db.save_event(container);
    for (const auto& [start, end] : {std::pair{gregorian(2024, 1, 10), gregorian(2024, 1, 12)},
                                     std::pair{gregorian(2024, 1, 20), gregorian(2024, 1, 25)}}) {
        db.save_event(db.new_subevent(
            {.time_period = TimePeriod(start, end), .text = "s", .container = container}));
    }
    // The container is read back after both sub-events are stored, so the dialog gets it in its
    // stored state and not as it was when still empty.
    duplicate(db.get_containers().front(), MONTH, duplicate_direction::FORWARD, 2, 1);

    std::vector<std::vector<TimePeriod>> members;
    for (const auto& stored : db.get_containers()) {
        std::vector<TimePeriod> periods;
        for (const auto& sub : stored->subevents()) {
            periods.push_back(sub->get_time_period());
        }
        std::sort(periods.begin(), periods.end(),
                  [](const auto& a, const auto& b) { return a.start_time() < b.start_time(); });
        members.push_back(periods);
    }
    // Each inner list is already sorted, so its front is the container's earliest sub-event, and
    // comparing fronts puts the containers in month order.
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        return a.front().start_time() < b.front().start_time();
    });
    const auto in_month = [](int month) {
        return std::vector<TimePeriod>{
            TimePeriod(gregorian(2024, month, 10), gregorian(2024, month, 12)),
            TimePeriod(gregorian(2024, month, 20), gregorian(2024, month, 25))};
    };
    EXPECT_THAT(members, ElementsAre(in_month(1), in_month(2), in_month(3)));
    EXPECT_EQ(writes, 1);
    db.undo();
    EXPECT_EQ(db.get_containers().size(), 1U);
    // One undo removes both copied containers with their members, leaving the first container and
    // its two sub-events.
    EXPECT_EQ(db.get_all_events().size(), 3U);
}

TEST_F(DuplicateEventTest, AnEventDeletedMeanwhileIsNotCopied) {
    const auto source = stored_event(TimePeriod(gregorian(2024, 1, 1), gregorian(2024, 1, 2)));
    // The test's pointer keeps the deleted event object alive, so the dialog can still be opened
    // for it although the database no longer holds it. OK must then close the dialog without
    // writing.
    db.delete_event(source);
    EXPECT_CALL(view, Close());
    duplicate(source, DAY, duplicate_direction::FORWARD, 3, 1);
    EXPECT_TRUE(db.get_all_events().empty());
    EXPECT_EQ(writes, 0);
}

}  // namespace
}  // namespace chronark
