/*
 * Exercises how a container places its sub-events under the default strategy, which moves others
 * out of the way, and under the extended one, which leaves periods alone. Tests make a container
 * through the fixture, add named sub-events in turn and compare the resulting list with expected
 * day numbers. The strategy is chosen by a global feature flag, which must be set before the
 * container is made and is switched off again after each test. Later tests cover changed periods,
 * refused events, sorting and leaving.
 */
#include "db/strategies.h"

#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/itemarena.h"
#include "canvas/data/subevent.h"
#include "features/experimental/experimentalfeatures.h"
#include "support/gregorian_dates.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace chronark {
namespace {

using testing::gregorian;
using testing::gregorian_days;

// Day 0 is 1 January 2024, and negative numbers reach back into 2023.
Time day(int n) {
    return gregorian(2024, 1, 1) + gregorian_days(n);
}

// Inverse of day(). The tests work in whole days, so the cast to int loses nothing; day -13 comes
// back as -13.
int day_of(const Time& time) {
    return static_cast<int>((time - day(0)).get_days().to_double());
}

struct Placed {
    std::string name;
    int start;
    int end;

    friend bool operator==(const Placed&, const Placed&) = default;
};

// GoogleTest finds this overload by the argument's namespace and prints failures as, say, "A 3..7"
// instead of raw bytes.
void PrintTo(const Placed& p, std::ostream* out) {
    *out << p.name << " " << p.start << ".." << p.end;
}

// A container of either strategy with named sub-events that join it in turn.
class StrategyFixture : public ::testing::Test {
  protected:
    // The flag outlives the fixture, so a test that turned it on would otherwise pass the extended
    // strategy on to the tests after it.
    ~StrategyFixture() override { EXTENDED_CONTAINER_STRATEGY().set_active(false); }

    void make_container(bool extended) {
        EXTENDED_CONTAINER_STRATEGY().set_active(extended);
        container_ = ItemArena::make<Container>(nullptr, std::nullopt);
    }

    // A new sub-event; it joins the container unless told otherwise. Sort orders follow
    // the order of making.
    std::shared_ptr<Subevent> add(const std::string& name, int start, int end, bool join = true) {
        // Text, sort order and period are set before joining, so the strategy sees the final
        // values. Setting the period afterwards would make room a second time.
        auto sub = ItemArena::make<Subevent>(nullptr, std::nullopt);
        sub->set_text(name);
        sub->set_sort_order(next_sort_order_++);
        sub->set_time_period(TimePeriod(day(start), day(end)));
        subs_[name] = sub;
        if (join) {
            sub->set_container(container_);
        }
        return sub;
    }

    // The sub-events in the container's order, with their periods.
    std::vector<Placed> placed() const {
        std::vector<Placed> result;
        // The list hands out plain pointers; the shared pointers in subs_ keep the sub-events
        // alive meanwhile.
        for (const Subevent* sub : container_->subevent_list()) {
            result.push_back(
                {sub->get_text(), day_of(sub->get_start_time()), day_of(sub->get_end_time())});
        }
        return result;
    }

    std::shared_ptr<Container> container_;
    // Owns the sub-events by name, which lets tests ignore what add() returns. Adding a name again
    // replaces the earlier entry.
    std::map<std::string, std::shared_ptr<Subevent>> subs_;
    std::int64_t next_sort_order_ = 0;
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct WorkedExample {
    std::string name;
    std::vector<Placed> before;
    Placed joining;
    std::vector<Placed> after;
};

class DefaultStrategyExamples : public StrategyFixture,
                                public ::testing::WithParamInterface<WorkedExample> {};

TEST_P(DefaultStrategyExamples, MakesRoomForTheJoiningSubevent) {
    const WorkedExample& example = GetParam();
    make_container(false);
    for (const auto& p : example.before) {
        add(p.name, p.start, p.end);
    }
    // The earlier sub-events join through the strategy too. They must not overlap, or they would
    // be moved before the example begins, and this check stops the test if so.
    ASSERT_EQ(placed(), example.before);
    add(example.joining.name, example.joining.start, example.joining.end);
    EXPECT_EQ(placed(), example.after);
}

// The threshold is the first fifth of N: for N 10..20 it is day 12. A 5..11 ends before it and
// goes left by 11 - 10 = 1; B 15..25 goes right by 20 - 15 = 5 and takes C along. Where A covers
// N, the shorter overhang decides: for A 1..5 and N 2..3 the left part is 1 and the right part 2,
// so A starts at N's end and moves right by 2, as does B behind it.
INSTANTIATE_TEST_SUITE_P(
    Examples, DefaultStrategyExamples,
    ::testing::Values(WorkedExample{"CoverMovesRightWhenTheLeftPartIsShorter",
                                    {{"A", 1, 5}, {"B", 6, 10}},
                                    {"N", 2, 3},
                                    {{"A", 3, 7}, {"B", 8, 12}, {"N", 2, 3}}},
                      WorkedExample{"CoverMovesLeftWhenTheRightPartIsShorter",
                                    {{"Z", -9, -8}, {"A", 1, 10}, {"B", 12, 14}},
                                    {"N", 6, 9},
                                    {{"Z", -13, -12}, {"A", -3, 6}, {"B", 12, 14}, {"N", 6, 9}}},
                      WorkedExample{"EqualPeriodsPushRightByTheLength",
                                    {{"A", 1, 5}, {"B", 6, 10}},
                                    {"N", 1, 5},
                                    {{"A", 5, 9}, {"B", 10, 14}, {"N", 1, 5}}},
                      WorkedExample{"PartialOverlapsGoLeftBeforeTheThresholdAndRightAfterIt",
                                    {{"A", 5, 11}, {"B", 15, 25}, {"C", 30, 31}},
                                    {"N", 10, 20},
                                    {{"A", 4, 10}, {"B", 20, 30}, {"C", 35, 36}, {"N", 10, 20}}},
                      WorkedExample{"TouchingSubeventsMoveByNothing",
                                    {{"A", 5, 10}, {"B", 20, 22}},
                                    {"N", 10, 20},
                                    {{"A", 5, 10}, {"B", 20, 22}, {"N", 10, 20}}},
                      WorkedExample{"PointBeforeTheThresholdGoesLeftAndStays",
                                    {{"P", 11, 11}},
                                    {"N", 10, 20},
                                    {{"P", 10, 10}, {"N", 10, 20}}},
                      WorkedExample{"NoOverlapMovesNothing",
                                    {{"A", 1, 2}},
                                    {"N", 5, 6},
                                    {{"A", 1, 2}, {"N", 5, 6}}}),
    [](const auto& test_case) { return test_case.param.name; });

TEST_F(StrategyFixture, FirstSubeventJoinsUnchangedWhereverTheContainerLies) {
    make_container(false);
    container_->set_time_period(TimePeriod(day(100), day(200)));
    add("A", 1, 2);
    EXPECT_EQ(placed(), (std::vector<Placed>{{"A", 1, 2}}));
    // The container's old period, days 100 to 200, is given up for that of its one sub-event.
    EXPECT_EQ(container_->get_time_period(), TimePeriod(day(1), day(2)));
}

TEST_F(StrategyFixture, JoiningTheSameObjectAgainChangesNothing) {
    make_container(false);
    add("A", 1, 5);
    const auto n = add("N", 1, 5);
    const auto after_first = placed();
    // A second registration must neither list N twice nor push A further right than the first join
    // did.
    container_->register_subevent(*n);
    EXPECT_EQ(placed(), after_first);
}

TEST_F(StrategyFixture, MovesDoNotRunTheStrategyAgain) {
    make_container(false);
    add("A", 5, 11);
    // C joins clear of the others, so nothing moves yet. Its later shift names the Event version
    // of set_time_period explicitly, which bypasses the override in Subevent.
    const auto c = add("C", 30, 34);
    add("B", 15, 25);
    // C overlaps A without the strategy noticing, as it may in a file written with the
    // extended strategy.
    c->Event::set_time_period(TimePeriod(day(8), day(12)));
    add("N", 10, 20);
    // One pass: A and C go left by 1 (A ends first within N's first fifth), B goes right.
    // Had C's move made room for C in turn, N would have moved.
    EXPECT_EQ(placed(),
              (std::vector<Placed>{{"A", 4, 10}, {"C", 7, 11}, {"B", 20, 30}, {"N", 10, 20}}));
}

TEST_F(StrategyFixture, AChangedPeriodMakesRoomAgain) {
    make_container(false);
    add("A", 1, 5);
    const auto b = add("B", 6, 10);
    b->set_time_period(TimePeriod(day(3), day(8)));
    // A ends after the first fifth of B and starts before it: it goes left by 5 - 3.
    EXPECT_EQ(placed(), (std::vector<Placed>{{"A", -1, 3}, {"B", 3, 8}}));
}

TEST_F(StrategyFixture, OnlySubeventsMayJoinAndAFailedJoinLeavesNoGuardBehind) {
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "extended" : "default");
        make_container(extended);
        add("A", 1, 5);
        auto plain = ItemArena::make<Event>(nullptr, std::nullopt);
        plain->set_time_period(TimePeriod(day(1), day(2)));
        // FAIL() returns from the test when nothing is thrown. The message is compared as well as
        // the type, since it is part of what is promised.
        try {
            plain->set_container(container_);
            FAIL() << "a plain event joined";
        } catch (const TypeError& error) {
            EXPECT_STREQ(error.what(), "Expected Subevent object");
        }
        EXPECT_EQ(placed().size(), 1U);
        // The answer follows the strategy in use, which shows that the container really was made
        // with the flag of this round.
        EXPECT_EQ(container_->allow_ends_today_on_subevents(), extended);
    }
    // The default strategy still runs for the next change.
    make_container(false);
    add("A", 1, 5);
    auto plain = ItemArena::make<Event>(nullptr, std::nullopt);
    EXPECT_THROW(container_->register_subevent(*plain), TypeError);
    // Setting the period A already has is harmless with no neighbour. If the refused registration
    // had left the strategy blocked, N would then join without pushing A from 1..5 to 5..9.
    subs_["A"]->set_time_period(TimePeriod(day(1), day(5)));
    add("N", 1, 5);
    EXPECT_EQ(placed(), (std::vector<Placed>{{"A", 5, 9}, {"N", 1, 5}}));
}

TEST_F(StrategyFixture, ExtendedStrategyMovesNothingButStillSorts) {
    make_container(true);
    const auto a = add("A", 1, 10);
    const auto b = add("B", 2, 3);
    const auto c = add("C", 5, 15);
    EXPECT_EQ(placed(), (std::vector<Placed>{{"A", 1, 10}, {"B", 2, 3}, {"C", 5, 15}}));

    // A's order rises from 0 to 5, past B with 1 and C with 2, so the list becomes B, C, A. C's
    // new period covers both others, yet neither moves.
    a->set_sort_order(5);
    c->set_time_period(TimePeriod(day(0), day(20)));
    EXPECT_EQ(placed(), (std::vector<Placed>{{"B", 2, 3}, {"C", 0, 20}, {"A", 1, 10}}));
}

TEST_F(StrategyFixture, UnsavedSubeventsSortAfterTheSavedOnes) {
    make_container(true);
    const auto unsaved = add("U", 1, 2);
    // U loses its order after joining and V before joining. Both must end up behind S and T, and
    // between themselves they stay in the order in which they joined.
    unsaved->set_sort_order(std::nullopt);
    add("S", 3, 4);
    const auto also_unsaved = add("V", 5, 6, false);
    also_unsaved->set_sort_order(std::nullopt);
    also_unsaved->set_container(container_);
    add("T", 7, 8);
    EXPECT_EQ(placed(), (std::vector<Placed>{{"S", 3, 4}, {"T", 7, 8}, {"U", 1, 2}, {"V", 5, 6}}));
}

TEST_F(StrategyFixture, LeavingRemovesTheSubeventAndNothingElse) {
    make_container(false);
    const auto a = add("A", 1, 2);
    const auto b = add("B", 3, 4);
    const auto stranger = add("X", 5, 6, false);
    // Removing a sub-event that never joined must be accepted without effect.
    container_->unregister_subevent(*stranger);
    EXPECT_EQ(placed().size(), 2U);
    // Leaving has two sides: the container drops B from its list, and B forgets its container. A
    // keeps its period, as no gap is closed.
    b->set_container(nullptr);
    EXPECT_EQ(placed(), (std::vector<Placed>{{"A", 1, 2}}));
    EXPECT_EQ(b->get_container(), nullptr);
}

}  // namespace
}  // namespace chronark
