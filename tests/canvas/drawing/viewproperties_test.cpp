/*
 * Checks ViewProperties, the state of a view: which events pass its filters, what is selected,
 * hovered, pinned or highlighted, and which changes notify listeners. Small builders make
 * categories, events and containers, and a fixture counts notifications around an action. Events
 * are passed to filter_events, which applies category visibility, the label filter and the hiding
 * of done events, and remembers the list for select_all_events. Several tests change one view step
 * by step, so the order of their calls matters.
 */
#include "canvas/drawing/viewproperties.h"

#include "calendar/num/time.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/itemarena.h"
#include "canvas/data/subevent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace chronark {
namespace {

using EventList = std::vector<std::shared_ptr<Event>>;

TimePeriod span(int start, int end) {
    return TimePeriod(NumTime(Number(start)), NumTime(Number(end)));
}

// Without a parent the category stands at the top level. Pass a parent to build a chain in which
// hiding can be inherited.
std::shared_ptr<Category> category(Id id, const std::shared_ptr<Category>& parent = nullptr) {
    auto result = ItemArena::make<Category>(nullptr, id);
    result->set_parent(parent);
    return result;
}

// Events differ by id and text but share the period from 0 to 1. A null category means that no
// category can hide the event, and without progress it does not count as done.
std::shared_ptr<Event> event(Id id, const std::shared_ptr<Category>& cat = nullptr,
                             std::optional<std::int64_t> progress = std::nullopt) {
    auto result = ItemArena::make<Event>(nullptr, id);
    result->set_text("event " + std::to_string(id));
    result->set_time_period(span(0, 1));
    result->set_category(cat);
    result->set_progress(progress);
    return result;
}

// A container with one sub-event per category given, ids following the container's.
std::shared_ptr<Container> container(Id id, const std::shared_ptr<Category>& cat,
                                     const std::vector<std::shared_ptr<Category>>& subs) {
    auto result = ItemArena::make<Container>(nullptr, id);
    result->set_category(cat);
    int start = 0;
    for (const auto& sub_category : subs) {
        // A container with id 100 gets sub-events 101, 102 and so on, with periods 0 to 5, 10 to
        // 15 and so on, which never overlap.
        auto sub = ItemArena::make<Subevent>(nullptr, id + 1 + start);
        sub->set_time_period(span(start * 10, start * 10 + 5));
        sub->set_category(sub_category);
        // Ties the sub-event to its container. The local pointer ends with this pass of the loop,
        // and tests reach the sub-event again through subevents().
        sub->set_container(result);
        ++start;
    }
    return result;
}

std::vector<Id> ids(const EventList& events) {
    std::vector<Id> result;
    for (const auto& e : events) {
        // Every event must have an id, since it is dereferenced unchecked.
        result.push_back(*e->get_id());
    }
    return result;
}

// Gives each test a fresh view with a listener already attached, so setup calls are counted too;
// notifications_of starts again from zero.
class ViewPropertiesTest : public ::testing::Test {
  protected:
    ViewPropertiesTest() : counting_(view_.listen_for_any([this] { ++notifications_; })) {}

    // The number of notifications that an action caused.
    int notifications_of(const std::function<void()>& action) {
        notifications_ = 0;
        action();
        return notifications_;
    }

    ViewProperties view_;
    int notifications_ = 0;
    // Declared last, so it is set up after the view and the counter its callback uses, and
    // destroyed before them.
    Subscription counting_;
};

TEST_F(ViewPropertiesTest, HiddenParentHidesChildCategoriesUnlessViewedIndividually) {
    const auto parent = category(1);
    const auto child = category(2, parent);
    const auto grandchild = category(3, child);
    const EventList events = {event(10), event(11, parent), event(12, child),
                              event(13, grandchild)};
    // Only the parent's own flag changes. Events 11, 12 and 13 disappear because each has the
    // parent somewhere up its chain; event 10 has no category and stays.
    view_.set_category_visible(*parent, false);

    EXPECT_EQ(ids(view_.filter_events(events)), (std::vector<Id>{10}));
    // The child's own flag is still on; the next check asks about the whole chain and fails at the
    // hidden parent.
    EXPECT_TRUE(view_.is_category_visible(*child));
    EXPECT_FALSE(view_.is_event_with_category_visible(grandchild.get()));

    view_.change_view_cats_individually(true);
    // Viewed individually, only an event's own category counts, so 12 and 13 return and 11 stays
    // hidden.
    EXPECT_EQ(ids(view_.filter_events(events)), (std::vector<Id>{10, 12, 13}));

    view_.toggle_category_visibility(*parent);
    view_.set_category_visible(*child, false);
    // Hiding the child takes away 12 but not 13, whose category is below it, as parents are still
    // ignored.
    EXPECT_EQ(ids(view_.filter_events(events)), (std::vector<Id>{10, 11, 13}));
}

TEST_F(ViewPropertiesTest, ContainerIsVisibleThroughItsSubeventsAndItsOwnCategory) {
    const auto shown = category(1);
    const auto hidden = category(2);
    view_.set_category_visible(*hidden, false);
    struct Case {
        std::string name;
        std::shared_ptr<Category> own;
        std::vector<std::shared_ptr<Category>> subs;
        bool visible;
    };
    // A container needs its own category visible and at least one visible sub-event, so an empty
    // one is never shown. The null category in the second case makes a sub-event that no category
    // hides.
    const std::vector<Case> cases = {
        {"all sub-events hidden", shown, {hidden, hidden}, false},
        {"one sub-event visible", shown, {hidden, nullptr}, true},
        {"own category hidden", hidden, {shown}, false},
        {"no sub-events", shown, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EventList events = {container(100, c.own, c.subs)};
        EXPECT_EQ(view_.filter_events(events).size(), c.visible ? 1U : 0U);
    }
}

TEST_F(ViewPropertiesTest, SubeventNeedsItsContainersCategoryVisible) {
    const auto hidden = category(2);
    view_.set_category_visible(*hidden, false);
    // The sub-events have no category of their own, so only the container's hidden one can keep
    // them out.
    const auto box = container(100, hidden, {nullptr, nullptr});
    EventList events;
    for (const auto& sub : box->subevents()) {
        events.push_back(sub);
    }
    EXPECT_TRUE(view_.filter_events(events).empty());
}

TEST_F(ViewPropertiesTest, LabelFilterAndHideDoneJudgeEventsButNotContainers) {
    const auto done = event(1, nullptr, 100);
    const auto open = event(2, nullptr, 50);
    const auto box = container(10, nullptr, {nullptr});
    // The label filter below looks for this text, which the container itself does not have.
    box->subevents().front()->set_text("keep");
    const EventList events = {done, open, box};

    view_.set_hide_events_done(true);
    // Event 1 is at 100 and goes, event 2 is at 50 and stays.
    EXPECT_EQ(ids(view_.filter_events(events)), (std::vector<Id>{2, 10}));

    int filter_calls = 0;
    view_.change_labels([&](const Event& e) {
        ++filter_calls;
        return e.get_text() == "keep";
    });
    // The filter runs before the progress test, also for the done event; the container
    // passes through its sub-event, which the filter keeps.
    EXPECT_EQ(ids(view_.filter_events(events)), (std::vector<Id>{10}));
    // Called for events 1 and 2 and for the sub-event, but not for the container itself.
    EXPECT_EQ(filter_calls, 3);

    // A null filter removes the label test, so with done events allowed again all three pass.
    view_.change_labels(nullptr);
    view_.set_hide_events_done(false);
    EXPECT_EQ(ids(view_.filter_events(events)), (std::vector<Id>{1, 2, 10}));
}

TEST_F(ViewPropertiesTest, SelectAllTakesEveryRememberedEventExceptContainers) {
    const auto hidden = category(1);
    view_.set_category_visible(*hidden, false);
    const EventList events = {event(3), event(1, hidden), container(10, nullptr, {nullptr}),
                              event(2)};
    view_.set_selected(*events[3]);
    // Also hands the view the list that select_all_events uses. Event 1 is filtered out of the
    // result but still remembered.
    ASSERT_EQ(view_.filter_events(events).size(), 3U);

    EXPECT_EQ(notifications_of([&] { view_.select_all_events(); }), 1);
    // The order is that of the remembered list, not that of selection: event 2 was selected
    // beforehand but comes last. The hidden event 1 is included, the container 10 is not.
    EXPECT_EQ(view_.get_selected_event_ids(), (std::vector<Id>{3, 1, 2}));
    EXPECT_TRUE(view_.is_selected(*events[1]));
    EXPECT_FALSE(view_.is_selected(*events[2]));
}

TEST_F(ViewPropertiesTest, SelectionKeepsSelectionOrder) {
    const auto a = event(1);
    const auto b = event(2);
    const auto c = event(3);
    view_.set_selected(*b);
    // Event 2 is already selected and keeps its first position; 1 and 3 are appended in the order
    // given.
    view_.set_all_selected({a, b, c});
    EXPECT_EQ(view_.selected_event_ids(), (std::vector<Id>{2, 1, 3}));
    view_.set_selected(*a, false);
    EXPECT_EQ(view_.selected_event_ids(), (std::vector<Id>{2, 3}));
    view_.set_only_selected(*c, true);
    EXPECT_EQ(view_.selected_event_ids(), (std::vector<Id>{3}));
    EXPECT_FALSE(view_.is_selected(*b));
    // Passing false leaves nothing selected at all, not just the event named.
    view_.set_only_selected(*c, false);
    EXPECT_TRUE(view_.selected_event_ids().empty());
}

TEST_F(ViewPropertiesTest, OperationsNotifyOnlyAsTheirRulesSay) {
    const auto a = event(1);
    const auto b = event(2);
    // Same id and content as a, but a separate object, to show that hovering compares events by
    // value and not by pointer.
    const auto a_again = event(1);
    std::vector<std::shared_ptr<Category>> five;
    for (Id id = 1; id <= 5; ++id) {
        five.push_back(category(id));
    }
    struct Case {
        std::string name;
        std::function<void()> action;
        int expected;
    };
    // The cases run in this order on one view, and each expected count depends on the state left
    // by those before it. "Only selected, already so" gives 0 because a is then the whole
    // selection. Some operations notify even when nothing changes, such as selecting all again,
    // pinning again or removing a missing pin, so these must not be expected to stay quiet.
    const std::vector<Case> cases = {
        {"select", [&] { view_.set_selected(*a); }, 1},
        {"select again", [&] { view_.set_selected(*a); }, 0},
        {"select all, nothing new", [&] { view_.set_all_selected({a}); }, 1},
        {"only selected, already so", [&] { view_.set_only_selected(*a, true); }, 0},
        {"only selected, another", [&] { view_.set_only_selected(*b, true); }, 1},
        {"clear", [&] { view_.clear_selected(); }, 1},
        {"clear when empty", [&] { view_.clear_selected(); }, 0},
        {"unpin without a pin", [&] { view_.set_event_has_sticky_balloon(*a, false); }, 1},
        {"pin", [&] { view_.set_event_has_sticky_balloon(*a); }, 1},
        {"pin again", [&] { view_.set_event_has_sticky_balloon(*a); }, 1},
        {"hide two",
         [&] {
             // Two categories change in one call and cause one notification. The next case shows
             // all five, which flips just these two back and again notifies once.
             view_.set_categories_visible({five[1], five[3]}, false);
         },
         1},
        {"show five, two change", [&] { view_.set_categories_visible(five); }, 1},
        {"show five again", [&] { view_.set_categories_visible(five); }, 0},
        {"individually, same", [&] { view_.change_view_cats_individually(false); }, 0},
        {"individually, other", [&] { view_.change_view_cats_individually(true); }, 1},
        {"labels", [&] { view_.change_labels(nullptr); }, 1},
        {"collapse", [&] { view_.set_category_collapsed(*five[0], true); }, 1},
        {"collapse again", [&] { view_.set_category_collapsed(*five[0], true); }, 0},
        {"toggle collapsed", [&] { view_.toggle_category_collapsed(*five[0]); }, 1},
        {"hover", [&] { view_.change_hovered_event(a); }, 1},
        {"hover an equal object", [&] { view_.change_hovered_event(a_again); }, 0},
        {"hover nothing", [&] { view_.change_hovered_event(nullptr); }, 1},
        {"hover nothing again", [&] { view_.change_hovered_event(nullptr); }, 0},
        {"displayed period", [&] { view_.set_displayed_period(span(0, 5)); }, 1},
        {"displayed period, quietly", [&] { view_.set_displayed_period(span(0, 6), false); }, 0},
        {"highlight and tick",
         [&] {
             // Neither adding a highlight nor ticking notifies.
             view_.add_highlight(*a, true);
             view_.tick_highlights(15);
         },
         0},
        {"plain values",
         [&] {
             // None of these setters notifies, although some, such as hiding done events, change
             // what filter_events returns.
             view_.set_divider_position(0.25);
             view_.set_hscroll_amount(7);
             view_.set_period_selection(
                 std::pair{Time(NumTime(Number(1))), Time(NumTime(Number(2)))});
             view_.set_selection_rect(Rect(1, 2, 3, 4));
             view_.set_hide_events_done(true);
             view_.set_legend_pos(2);
             view_.set_time_scale_pos(0);
             view_.set_fuzzy_icon("f.png");
             view_.set_milestone_as_circle(true);
         },
         0},
        {"clear document part", [&] { view_.clear_db_specific(); }, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(notifications_of(c.action), c.expected) << c.name;
    }
}

TEST_F(ViewPropertiesTest, HighlightIsPaintedSixteenTimesThenForgotten) {
    const auto a = event(1);
    const auto b = event(2);
    view_.add_highlight(*b, false);
    // The second argument clears earlier highlights first, so b is gone; with false, highlights
    // add up.
    view_.add_highlight(*a, true);
    EXPECT_FALSE(view_.is_highlighted(*b));
    std::vector<int> counts;
    for (int tick = 0; tick < 16; ++tick) {
        ASSERT_TRUE(view_.is_highlighted(*a));
        counts.push_back(view_.get_highlight_count(*a));
        // Each tick raises the count until it reaches the limit of 15; the tick after that drops
        // the highlight. The counts 0 to 15 therefore make 16 rounds in which it is still seen.
        view_.tick_highlights(15);
    }
    EXPECT_EQ(counts.front(), 0);
    EXPECT_EQ(counts.back(), 15);
    EXPECT_FALSE(view_.is_highlighted(*a));
    EXPECT_FALSE(view_.has_higlights());

    view_.add_highlight(*a, false);
    view_.tick_highlights(15);
    // The tick has raised the count to 1; adding the event again starts it from 0.
    view_.add_highlight(*a, false);
    EXPECT_EQ(view_.get_highlight_count(*a), 0);
}

TEST_F(ViewPropertiesTest, ClearingTheDocumentPartKeepsTheViewAndTheCollapsedList) {
    const auto a = event(1);
    const auto cat = category(5);
    // Taken before the clearing, to check below that the same list object is emptied and not
    // replaced.
    std::vector<Id>& collapsed = view_.collapsed_category_ids();
    view_.set_selected(*a);
    view_.set_event_has_sticky_balloon(*a);
    view_.change_hovered_event(a);
    view_.add_highlight(*a, false);
    view_.set_category_visible(*cat, false);
    view_.set_category_collapsed(*cat, true);
    view_.set_displayed_period(span(0, 10));
    view_.set_period_selection(std::pair{Time(NumTime(Number(1))), Time(NumTime(Number(2)))});
    view_.set_divider_position(0.3);
    view_.set_hscroll_amount(12);
    view_.change_view_cats_individually(true);
    view_.change_labels([](const Event&) { return false; });
    view_.set_hide_events_done(true);

    view_.clear_db_specific();

    EXPECT_FALSE(view_.is_selected(*a));
    EXPECT_FALSE(view_.event_has_sticky_balloon(*a));
    EXPECT_EQ(view_.hovered_event(), nullptr);
    EXPECT_FALSE(view_.has_higlights());
    // Forgetting the hidden category makes it visible again, as categories are visible unless
    // hidden.
    EXPECT_TRUE(view_.is_category_visible(*cat));
    EXPECT_FALSE(view_.is_category_collapsed(*cat));
    EXPECT_FALSE(view_.get_displayed_period());
    EXPECT_FALSE(view_.period_selection());
    EXPECT_EQ(view_.divider_position(), 0.3);
    EXPECT_EQ(view_.hscroll_amount(), 12);
    EXPECT_TRUE(view_.view_cats_individually());
    EXPECT_TRUE(view_.hide_events_done());
    // The event has no category and no progress, so only the label filter can reject it, which
    // shows that the filter outlives the clearing.
    EXPECT_TRUE(view_.filter_events({a}).empty());

    // The sidebar's tree keeps the list it was given and still reaches the view state.
    EXPECT_EQ(&collapsed, &view_.collapsed_category_ids());
    // The view reads this very list, so adding id 5 directly collapses the category without a call
    // to a setter.
    collapsed.push_back(5);
    EXPECT_TRUE(view_.is_category_collapsed(*cat));
}

TEST_F(ViewPropertiesTest, HoverMatchesById) {
    const auto a = event(1);
    view_.change_hovered_event(a);
    // Both arguments are new objects, so the first can match only by its id.
    EXPECT_TRUE(view_.event_is_hovered(*event(1)));
    EXPECT_FALSE(view_.event_is_hovered(*event(2)));
    // A different event under the pointer replaces the hovered one.
    const auto other = event(1);
    other->set_text("changed");
    view_.change_hovered_event(other);
    // Both events have id 1, but the changed text makes them unequal, so the newer object is
    // taken. An equal one would have been ignored.
    EXPECT_EQ(view_.hovered_event(), other);
}

}  // namespace
}  // namespace chronark
