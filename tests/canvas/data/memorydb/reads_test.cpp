// The reads of a document against plain reckonings of the same state: period queries against
// the whole document filtered by stored period, containers against a read of the same state
// that works everything out afresh, and the drawing order against a stable sort.
#include "calendar/gregorian/time.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/memorydb/query.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "features/experimental/experimentalfeatures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace chronark {
namespace {

// Days are written as small offsets from this number; day_text takes it off again, so a failure
// prints day 3 as 3 and not as 2460003.
constexpr int kEpoch = 2460000;

// Both ends lie at second 0 of their day, so days(5, 5) is a period of no length and days(1, 3)
// ends at the very start of day 3. Negative offsets work too.
TimePeriod days(int start, int end) {
    return TimePeriod(GregorianTime(BigInt(kEpoch + start), 0),
                      GregorianTime(BigInt(kEpoch + end), 0));
}

// Writes the day offset and the seconds within the day, so the start of day 3 reads "3/0".
std::string day_text(const Time& time) {
    return (time.julian_day() - kEpoch).to_string() + "/" + std::to_string(time.seconds());
}

// Flattens what a reader can see of an item into one string, so that two objects from different
// reads can be compared by content and a mismatch prints readably. An absent id or sort order
// reads as -1 and an absent category as "-". The description and the further categories are left
// out; tests that care about those compare them separately.
std::string signature(const Event& item) {
    const TimePeriod period = item.get_time_period();
    std::string text =
        item.kind_name() + " " + std::to_string(item.get_id().value_or(-1)) + " " +
        item.get_text() + " " + day_text(period.start_time()) + "-" + day_text(period.end_time()) +
        " #" + std::to_string(item.get_sort_order().value_or(-1)) + " " +
        item.get_category_name().value_or("-") + (item.get_locked() ? " locked" : "");
    if (item.is_container()) {
        text += " {";
        // A container carries the signatures of its sub-events in list order, so a changed order,
        // period or flag inside it also makes the container's own signature differ.
        for (const auto& subevent : static_cast<const Container&>(item).subevents()) {
            text += " " + signature(*subevent);
        }
        text += " }";
    }
    // Only the container's id is written here. Calling signature on the container would come back
    // to this sub-event and never end.
    if (const auto container = item.get_container()) {
        text += " in " + std::to_string(container->get_id().value_or(-1));
    }
    return text;
}

// A container's id, sort order and period, then each sub-event's id, period and locked flag.
struct ArrangedContainer {
    // arranged_of and expect_reads_agree fill this by position and arranged_text unpacks it by
    // position, so the order of the fields matters to all three.
    struct Member {
        Id id;
        TimePeriod period;
        bool locked;
    };
    Id id;
    std::int64_t sort_order;
    TimePeriod period;
    std::vector<Member> subevents;
};

// One string per container lets whole lists be compared with a single EXPECT_EQ. Container 1 with
// sort order 2 on days 1 to 3, holding unlocked sub-event 4 on the same days, reads "1 #2 1/0-3/0
// 4:1/0-3/0".
std::string arranged_text(const ArrangedContainer& container) {
    std::string text = std::to_string(container.id) + " #" + std::to_string(container.sort_order) +
                       " " + day_text(container.period.start_time()) + "-" +
                       day_text(container.period.end_time());
    for (const auto& [id, period, locked] : container.subevents) {
        text += " " + std::to_string(id) + ":" + day_text(period.start_time()) + "-" +
                day_text(period.end_time()) + (locked ? " locked" : "");
    }
    return text;
}

// Reads the arrangement straight from the shape, without going through Container or Event objects.
// The container's period is what the shape makes of the stored one, while a sub-event's period
// comes from the record the shape holds. Its locked flag is the shape's own, kept beside the
// record.
ArrangedContainer arranged_of(const ShapedContainer& container) {
    const ContainerShape& shape = *container.shape;
    ArrangedContainer answer{container.id,
                             shape.sort_order,
                             shape.period(stored_period(shape.container->time_period)),
                             {}};
    for (const auto& [id, record, locked] : shape.subevents) {
        answer.subevents.push_back({id, stored_period(record->time_period), locked});
    }
    return answer;
}

// Of a list of handles or of a period query's answer.
template <typename Events>
std::vector<Id> ids(const Events& events) {
    std::vector<Id> result;
    for (const auto& event : events) {
        // The id is taken without a check, so the events passed in must already have one.
        result.push_back(*event->get_id());
    }
    return result;
}

// The same state with nothing worked out yet.
ImmutableDB afresh(const ImmutableDB& state) {
    // Hands every list of the state to update unchanged. The content stays equal, but a Query over
    // the result can't lean on answers carried along from earlier edits, which makes it the
    // yardstick for the document's own reads.
    return state.update({{"categories", state.categories()},
                         {"containers", state.containers()},
                         {"events", state.events()},
                         {"milestones", state.milestones()},
                         {"eras", state.eras()}});
}

class DocumentReadsTest : public ::testing::Test {
  protected:
    // The strategy is a global switch shared by all tests. It is reset on both sides because a
    // failed ASSERT or an exception can leave a test body before it switches back.
    void SetUp() override { EXTENDED_CONTAINER_STRATEGY().set_active(false); }
    void TearDown() override { EXTENDED_CONTAINER_STRATEGY().set_active(false); }

    // Looks the text up in the current state and returns the first match, so the texts looked up
    // should be unique. Call it again after an edit: a handle got earlier keeps showing the state
    // of its own read.
    std::shared_ptr<Event> item(const std::string& text) {
        for (auto& event : db.get_all_events()) {
            if (event->get_text() == text) {
                return event;
            }
        }
        throw std::logic_error("no item " + text);
    }
    // Saves a container whose own period has no length. After save_event the returned handle
    // carries its id, and callers pass it on as the owner of sub-events.
    std::shared_ptr<Container> container(const std::string& text, int start) {
        auto made = db.new_container({.time_period = days(start, start), .text = text});
        db.save_event(made);
        return made;
    }
    // Each call is one save and so one undo step, which the tests that count their undo calls
    // depend on.
    void subevent(const std::shared_ptr<Container>& owner, const std::string& text, int start,
                  int end) {
        db.save_event(
            db.new_subevent({.time_period = days(start, end), .text = text, .container = owner}));
    }
    void event(const std::string& text, int start, int end) {
        db.save_event(db.new_event({.time_period = days(start, end), .text = text}));
    }

    // Every read answer of the current state against its plain reckoning.
    void expect_reads_agree(const std::string& when) {
        // Names the moment in every failure below, since the same checks run after each edit, undo
        // and redo.
        SCOPED_TRACE(when);
        const ImmutableDB& state = db.value();
        // Everything expected below comes from this query over the fresh state or from the raw
        // records, while the tested side goes through db.
        Query fresh(db, afresh(state));
        // Pairs of sort order and id. Containers are put in before events, so where sort orders
        // tie the containers come first and each kind keeps its store order.
        std::vector<std::pair<std::int64_t, Id>> ordered;
        for (const auto& [id, record] : state.containers()) {
            const auto expected = fresh.get_container(id);
            EXPECT_EQ(signature(*db.find_event_with_id(id)), signature(*expected));
            // The container's sort order is asked of the fresh object; for events further down it
            // is read from the record, with 0 where there is none.
            ordered.emplace_back(expected->get_sort_order().value_or(0), id);
        }
        for (const auto& [id, record] : state.events()) {
            EXPECT_EQ(signature(*db.find_event_with_id(id)), signature(*fresh.get_event(id)));
            ordered.emplace_back(record->sort_order.value_or(0), id);
        }
        // Only the sort orders are compared. Comparing whole pairs would settle ties by id and so
        // no longer demand the store order that the stable sort preserves.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Id> drawing_order;
        // Milestones take no part in the sorting: they come before everything else, in store
        // order.
        for (const auto& [id, record] : state.milestones()) {
            drawing_order.push_back(id);
        }
        for (const auto& [order, id] : ordered) {
            drawing_order.push_back(id);
        }
        // Kept for the period queries below, which have to answer a part of this list in the same
        // order.
        const auto all = db.get_all_events();
        EXPECT_EQ(ids(all), drawing_order);
        // The same arrangements are reached by two routes, once from the shapes and once from
        // container objects with their sub-events, and must agree in content and in order.
        std::vector<std::string> arranged;
        for (const auto& container : db.get_container_shapes()) {
            arranged.push_back(arranged_text(arranged_of(container)));
        }
        std::vector<std::string> from_items;
        for (const auto& container : db.get_containers()) {
            // Id and sort order are taken without a check: a container from a read is expected to
            // have both.
            ArrangedContainer answer{*container->get_id(),
                                     *container->get_sort_order(),
                                     container->get_time_period(),
                                     {}};
            for (const auto& subevent : container->subevents()) {
                answer.subevents.push_back(
                    {*subevent->get_id(), subevent->get_time_period(), subevent->get_locked()});
            }
            from_items.push_back(arranged_text(answer));
        }
        EXPECT_EQ(arranged, from_items);

        // The periods cover a wide span, single days, a span before day 0 and one among the later
        // items. In the edit test, 12 to 20 touches E2 (10 to 12) and E3 (20 to 25) at their edges
        // only, and both belong in the answer.
        for (const auto& [start, end] :
             {std::pair{0, 100}, {12, 20}, {10, 10}, {4, 5}, {3, 3}, {40, 50}, {-5, -1}}) {
            const TimePeriod period = days(start, end);
            std::vector<Id> expected;
            for (const auto& event : all) {
                const Id id = *event->get_id();
                // A null pointer here means that no stored period decides. Milestones get theirs
                // from their own list, events and sub-events from the event list, and a container
                // keeps the null.
                const auto* stored =
                    event->is_milestone() ? &state.milestones()[id]->time_period : nullptr;
                if (!event->is_milestone() && !event->is_container()) {
                    stored = &state.events()[id]->time_period;
                }
                // A container is expected in every answer whatever the period, because its pointer
                // stayed null. Any other item needs a stored period that touches the queried one;
                // an empty optional keeps it out.
                if (stored == nullptr || (*stored && (*stored)->inside_period(period))) {
                    expected.push_back(id);
                }
            }
            EXPECT_EQ(ids(db.get_events(period)), expected) << start << " to " << end;
        }
    }

    // GoogleTest builds a new fixture for each test, so each starts with an empty document and an
    // empty undo history.
    MemoryDB db;
};

// The edits are kept as functions so that the full comparison runs between them. Their order is
// fixed: later ones look up by text what earlier ones made, and the last two take apart what all
// the others used.
TEST_F(DocumentReadsTest, AgreeWithAPlainReckoningThroughEditsUndoAndRedo) {
    auto parent = db.new_category();
    parent->set_name("parent");
    db.save_category(parent);
    auto child = db.new_category();
    child->set_name("child").set_parent(parent);
    db.save_category(child);
    const std::vector<std::function<void()>> edits = {
        [&] {
            auto journey = container("journey", 0);
            subevent(journey, "S1", 1, 3);
            // Joining pushes S1 aside.
            subevent(journey, "S2", 2, 4);
            subevent(journey, "S3", 10, 12);
            // The flag is set on the unsaved object, so the sub-event enters the container already
            // locked.
            auto locked = db.new_subevent(
                {.time_period = days(40, 41), .text = "locked", .container = journey});
            locked->set_locked(true);
            db.save_event(locked);
            container("empty", 100);
            event("E1", 0, 10);
            event("E2", 10, 12);
            event("E3", 20, 25);
            db.save_event(db.new_milestone({.time_period = days(5, 5), .text = "M"}));
        },
        [&] {
            auto moved = item("S2");
            // Moves S2 from days 2 to 4 onto 11 to 13, where it overlaps S3 on 10 to 12, so the
            // container has to be arranged anew around another neighbour.
            moved->set_time_period(days(11, 13));
            db.save_event(moved);
        },
        [&] { subevent(std::static_pointer_cast<Container>(item("empty")), "S4", 30, 31); },
        [&] {
            auto moved = item("E3");
            moved->set_time_period(days(3, 4));
            db.save_event(moved);
        },
        [&] {
            auto stage = item("S3");
            stage->set_category(db.get_category_by_name("child"));
            db.save_event(stage);
        },
        [&] { db.delete_category(db.get_category_by_name("child")); },
        [&] { db.place_event_before_event(*item("S3"), *item("S1")); },
        [&] {
            auto milestone = item("M");
            milestone->set_time_period(days(20, 20));
            db.save_event(milestone);
        },
        [&] { db.delete_event(item("S1")); },
        [&] { db.delete_event(item("journey")); },
    };
    // Only the two categories exist here, so the reads must also agree on a document without
    // items.
    expect_reads_agree("at the start");
    for (std::size_t step = 0; step < edits.size(); ++step) {
        edits[step]();
        expect_reads_agree("after edit " + std::to_string(step));
    }
    // Nothing is edited around this switch: the very same state has to answer by the strategy now
    // in force, not from an arrangement worked out under the other one.
    EXTENDED_CONTAINER_STRATEGY().set_active(true);
    expect_reads_agree("under the extended strategy");
    EXTENDED_CONTAINER_STRATEGY().set_active(false);
    // Goes on until nothing is left to undo, so the steps back also cover the single saves inside
    // the first edit and the two category saves. The redo loop then visits all those states again
    // from the other side.
    for (int back = 1; db.undo_enabled(); ++back) {
        db.undo();
        expect_reads_agree(std::to_string(back) + " steps back");
    }
    for (int forth = 1; db.redo_enabled(); ++forth) {
        db.redo();
        expect_reads_agree(std::to_string(forth) + " steps forth");
    }
}

// Within equal sort orders the answers keep the store order, whatever the order of their
// periods, also once deletions have renumbered the places of the events left, and when a
// large store answers a few; an empty document answers nothing.
TEST_F(DocumentReadsTest, AgreeWithAPlainReckoningWhereSortOrdersTieAndPlacesAreRenumbered) {
    expect_reads_agree("when empty");
    // The period is far wider than those in expect_reads_agree, so the empty answer is owed to the
    // document and not to the range.
    EXPECT_TRUE(db.get_events(days(-1000, 1000)).empty());
    // Later in the store, earlier in time, two by two on one day; every fifth of one sort
    // order.
    const auto add = [&](int i) {
        // For i = 0 and 1 this gives day 44, for 88 and 89 day 0. Integer division rounds towards
        // zero, so the refill goes on with day 0 for 90 and reaches day -5 for 99. The lengths run
        // from 0 to 3 days.
        const int start = (89 - i) / 2;
        auto made = db.new_event(
            {.time_period = days(start, start + i % 4), .text = "E" + std::to_string(i)});
        // Gives a group of events scattered through the store one common sort order, so that only
        // their place in the store can order them among each other.
        if (i % 5 == 0) {
            made->set_sort_order(7);
        }
        db.save_event(made);
    };
    // A transaction makes all its saves one undo step. The two undo calls at the end count on
    // that: the first takes back "Far away", the second "Refill".
    db.transact("Fill", [&](ValueUpdater&) {
        for (int i = 0; i < 90; ++i) {
            add(i);
        }
    });
    expect_reads_agree("when filled");
    db.transact("Thin out", [&](ValueUpdater&) {
        for (int i = 0; i < 90; ++i) {
            // Keeps E0, E9, E18 and so on up to E81, ten of ninety, so nearly every survivor has a
            // new place in the store.
            if (i % 9 != 0) {
                db.delete_event(item("E" + std::to_string(i)));
            }
        }
    });
    expect_reads_agree("after most are deleted");
    db.transact("Refill", [&](ValueUpdater&) {
        for (int i = 90; i < 100; ++i) {
            add(i);
        }
    });
    expect_reads_agree("after more are added");
    // A large store of which a query answers a few, in another order by their starts.
    db.transact("Far away", [&](ValueUpdater&) {
        // These start at day 1000, beyond every period that expect_reads_agree asks for, so they
        // swell the store without entering an answer of a period query.
        for (int i = 0; i < 4000; ++i) {
            event("far", 1000 + i, 1000 + i);
        }
        // By start the order is B, A, C, but the sort orders are equal, so a query for days 12 to
        // 20 has to answer them in store order: A, B, C.
        for (const auto& [text, start, end] :
             {std::tuple{"A", 12, 14}, {"B", 11, 20}, {"C", 13, 13}}) {
            auto made = db.new_event({.time_period = days(start, end), .text = text});
            made->set_sort_order(7);
            db.save_event(made);
        }
    });
    expect_reads_agree("with many more far away");
    db.undo();
    expect_reads_agree("one step back");
    db.undo();
    expect_reads_agree("two steps back");
    db.redo();
    db.redo();
    expect_reads_agree("two steps forth");
}

TEST_F(DocumentReadsTest, ASubEventAnswersItsArrangementBeforeAndAfterAnEdit) {
    auto journey = container("journey", 0);
    subevent(journey, "S1", 1, 3);
    subevent(journey, "S2", 2, 4);
    // Taken while both sub-events are in place; every later comparison in this test is against
    // this text.
    const std::string arranged = signature(*item("journey"));
    const Id first = *item("S1")->get_id();
    // Reads the sub-event by its id alone. Its container must still come with the whole
    // arrangement, and the list in that container must hold this very object, not a second one for
    // the same id.
    const auto alone = db.find_event_with_id(first);
    EXPECT_EQ(signature(*alone->get_container()), arranged);
    EXPECT_EQ(alone->get_container()->subevent_list().front(), alone.get());

    event("elsewhere", 50, 60);
    EXPECT_EQ(signature(*item("journey")), arranged);
    // The first undo removes "elsewhere", the second S2. With S1 alone the journey spans days 1 to
    // 3, though it was saved with days(0, 0): its period follows from its sub-events. The single
    // redo brings back S2 but not "elsewhere".
    db.undo();
    db.undo();
    EXPECT_EQ(item("journey")->get_time_period(), days(1, 3));
    db.redo();
    EXPECT_EQ(signature(*item("journey")), arranged);
}

// A read's containers make their sub-event objects only when those are first needed, maybe
// long after the read, when the document holds other states and the strategy has changed.
// They must show the state that was read, link to the very objects of that read, and
// answer the same period and sort order before and after.
TEST_F(DocumentReadsTest, AContainerMakesTheSubEventsOfItsOwnReadWhenFirstNeeded) {
    auto work = db.new_category();
    work->set_name("work");
    db.save_category(work);
    auto journey = container("journey", 0);
    subevent(journey, "S1", 1, 3);
    subevent(journey, "S2", 2, 4);
    auto locked = db.new_subevent({.time_period = days(8, 9), .text = "L", .container = journey});
    locked->set_locked(true);
    locked->set_category(work);
    db.save_event(locked);
    event("E", 1, 2);
    auto plain = item("E");
    plain->set_category(work);
    db.save_event(plain);
    const Id journey_id = *journey->get_id();
    // The yardstick is worked out now, under the strategy of the read, because the switch below
    // would give a later reckoning another basis.
    const std::string as_read = signature(*Query(db, afresh(db.value())).get_container(journey_id));

    // No event or sub-event lies in these days, so the answer holds the container alone and
    // nothing in it has asked for sub-events yet. Keep it so: a look at held's sub-events before
    // the changes below would leave the test without its point.
    const auto answer = db.get_events(days(50, 60));
    ASSERT_EQ(ids(answer), std::vector<Id>{journey_id});
    const auto& held = static_cast<const Container&>(*answer.front());
    // Asked before the sub-events exist as objects, and compared again after they were made.
    const TimePeriod period_before = held.get_time_period();
    const auto order_before = held.get_sort_order();
    const auto with_event = db.get_events(days(1, 2));

    // The document moves on: S1 moves, the container goes, the strategy changes.
    auto moved = item("S1");
    // Three changes that could each leak into held if it looked at the current document: another
    // period for S1, the container gone, and another strategy.
    moved->set_time_period(days(20, 21));
    db.save_event(moved);
    db.delete_event(item("journey"));
    EXTENDED_CONTAINER_STRATEGY().set_active(true);

    // The signature walks the sub-events, so this is the moment they are made.
    EXPECT_EQ(signature(held), as_read);
    EXPECT_EQ(held.get_time_period(), period_before);
    EXPECT_EQ(held.get_sort_order(), order_before);
    for (const auto* member : held.subevent_list()) {
        // Compared by address: the sub-events have to point back to held itself, not to an equal
        // container made for them.
        EXPECT_EQ(member->get_container().get(), &held);
    }
    // L was saved with its locked flag set, yet the arranged sub-event answers false. The
    // arrangement has a flag of its own beside the record, and the objects made late must show
    // that one.
    EXPECT_FALSE(held.subevent_list().back()->get_locked());

    // Within one read, a sub-event made first through the answer is the one in the list,
    // and all share the read's category objects.
    const auto& other = *std::find_if(with_event.begin(), with_event.end(),
                                      [](const auto& e) { return e->get_text() == "E"; });
    const auto& container_of_read = *std::find_if(with_event.begin(), with_event.end(),
                                                  [](const auto& e) { return e->is_container(); });
    // L lies on days 8 to 9 and so outside this answer; it is reached only through the container's
    // list. Its category must still be the same object that E holds, since both belong to one
    // read.
    const auto* last = static_cast<const Container&>(*container_of_read).subevent_list().back();
    EXPECT_EQ(last->get_category(), other->get_category());
    // The same sub-event got from two reads is two objects, so a change to one can't show in the
    // other.
    EXPECT_NE(last, held.subevent_list().back());
    const auto first_in_read = std::find_if(with_event.begin(), with_event.end(),
                                            [](const auto& e) { return e->get_text() == "S1"; });
    ASSERT_NE(first_in_read, with_event.end());
    EXPECT_EQ(*first_in_read,
              static_cast<const Container&>(*container_of_read).subevent_list().front());

    EXTENDED_CONTAINER_STRATEGY().set_active(false);
    // Two undo steps take back the deletion and the move of S1. The strategy has to be switched
    // back first, since as_read was worked out without it.
    db.undo();
    db.undo();
    EXPECT_EQ(signature(*item("journey")), as_read);
}

// Adds what signature leaves out: "work+home+gone" stands for the primary category work and the
// two further ones in their order.
std::string categories_text(const Event& item) {
    std::string text = item.get_category_name().value_or("-");
    for (const auto& extra : item.get_categories()) {
        text += "+" + extra->get_name();
    }
    return text;
}

// A period query makes all containers of its answer together and links their categories by
// their place in the state's list; each must still show what a container made on its own
// from the same state shows, with the same category objects as the rest of the read.
TEST_F(DocumentReadsTest, ContainersMadeTogetherLinkTheirCategoriesAsOneByOne) {
    std::vector<std::shared_ptr<Category>> categories;
    // The order matters: the tests below pick categories by index, 0 for work, 1 for home and 2
    // for gone.
    for (const char* name : {"work", "home", "gone"}) {
        auto category = db.new_category();
        category->set_name(name);
        db.save_category(category);
        categories.push_back(category);
    }
    auto journey = container("journey", 0);
    subevent(journey, "S1", 1, 3);
    // Two containers share a primary category and one has another, so a link by a wrong place in
    // the list shows up as a wrong name.
    for (const auto& [text, primary] :
         {std::pair{"at work", 0}, {"at home", 1}, {"also at work", 0}}) {
        auto owner = container(text, 10);
        owner->set_category(categories[primary]);
        db.save_event(owner);
    }
    auto several = container("several", 20);
    several->set_category(categories[0]);
    // Here home is a further category, while "at home" and "plain" have it as their primary one.
    // The lambda below needs both uses to compare the two kinds of link.
    several->set_categories({categories[1], categories[2]});
    db.save_event(several);
    event("plain", 10, 11);
    auto plain = item("plain");
    plain->set_category(categories[1]);
    db.save_event(plain);

    const auto expect_as_one_by_one = [&](const std::string& when) {
        SCOPED_TRACE(when);
        // Asks for the items one at a time, while the answer below makes its containers together.
        // All containers are in that answer whatever their days.
        Query fresh(db, afresh(db.value()));
        const auto answer = db.get_events(days(10, 11));
        // Holds the home object found among the further categories; the second loop demands the
        // same object wherever home is the primary one.
        std::shared_ptr<Category> home_of_read;
        for (const auto& event : answer) {
            const Id id = *event->get_id();
            const auto expected = event->is_container()
                                      ? std::shared_ptr<Event>(fresh.get_container(id))
                                      : fresh.get_event(id);
            EXPECT_EQ(signature(*event), signature(*expected));
            EXPECT_EQ(categories_text(*event), categories_text(*expected));
            for (const auto& category : event->get_categories()) {
                if (category->get_name() == "home") {
                    home_of_read = category;
                }
            }
        }
        for (const auto& event : answer) {
            // Without home among the further categories of the answer there is no object to
            // compare with, and the identity check is left out; the texts have been compared by
            // then.
            if (event->get_category_name() == "home" && home_of_read) {
                EXPECT_EQ(event->get_category(), home_of_read) << event->get_text();
            }
        }
    };
    expect_as_one_by_one("as saved");
    db.delete_category(db.get_category_by_name("gone"));
    expect_as_one_by_one("after deleting a category");
    // work was saved before home, so taking it out can move home's place in the list, and links by
    // place must follow.
    db.delete_category(db.get_category_by_name("work"));
    expect_as_one_by_one("after deleting the primary category");
    // Brings back both categories, work first and then gone. The one redo afterwards deletes gone
    // again and leaves work in place.
    db.undo();
    db.undo();
    expect_as_one_by_one("after undo");
    db.redo();
    expect_as_one_by_one("after redo");
}

// A read whose group was taken into another before it made its containers links them to
// its own category objects all the same, and in one group with them.
TEST_F(DocumentReadsTest, ContainersMadeAfterTheirReadJoinedAnotherGroupLinkItsCategories) {
    std::vector<std::shared_ptr<Category>> categories;
    for (const char* name : {"work", "home"}) {
        auto category = db.new_category();
        category->set_name(name);
        db.save_category(category);
        categories.push_back(category);
    }
    auto alone = container("alone", 0);
    alone->set_category(categories[0]);
    db.save_event(alone);
    auto several = container("several", 5);
    several->set_category(categories[1]);
    several->set_categories({categories[0]});
    db.save_event(several);
    // The extra events give the second read more objects than the first, which so far will have
    // made a single category.
    for (int i = 0; i < 5; ++i) {
        event("far", 100 + i, 101 + i);
    }

    Query query(db, db.value());
    // Makes this category object before any container of the query exists; the containers made
    // later must link to it and not to another one for the same id.
    const auto work = query.get_category(*categories[0]->get_id());
    const auto larger = db.get_events(days(100, 120));
    // Linking objects of two reads puts them into one group. The assertion below guards the setup:
    // without a shared group the rest would not test the case at all. The event isn't saved, so
    // the document stays as it was.
    larger.back()->set_category(work);
    ASSERT_EQ(&ItemArena::group_of(*work), &ItemArena::group_of(*larger.back()));

    Query fresh(db, afresh(db.value()));
    // The containers are made only now, after the groups were joined. The span holds plain
    // pointers, so the query has to stay alive while they are used.
    const std::span<Container* const> all = query.all_containers();
    ASSERT_EQ(all.size(), 2U);
    for (Container* made : all) {
        const auto expected = fresh.get_container(*made->get_id());
        EXPECT_EQ(signature(*made), signature(*expected));
        EXPECT_EQ(categories_text(*made), categories_text(*expected));
        EXPECT_EQ(&ItemArena::group_of(*made), &ItemArena::group_of(*work));
    }
    // Checks both kinds of link by identity: "alone" has work as its primary category, "several"
    // as the first of its further ones.
    EXPECT_EQ(all[0]->get_category(), work);
    EXPECT_EQ(all[1]->get_categories().front(), work);
}

// Within one read a container is one object, whether it was asked for on its own first or
// made with all the others; another read makes its own.
TEST_F(DocumentReadsTest, AContainerMadeOnItsOwnIsTheOneTheWholeListHolds) {
    auto first = container("first", 0);
    subevent(first, "S1", 1, 3);
    auto second = container("second", 5);
    container("third", 9);
    Query query(db, db.value());
    // The order of the calls is the test: the second container is made by itself, the first by way
    // of its sub-event, and only then the whole list, which has to take in both objects and add
    // the third.
    const auto alone = query.get_container(*second->get_id());
    const auto sub_event = query.get_event(*item("S1")->get_id());
    const std::span<Container* const> all = query.all_containers();
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all[1], alone.get());
    EXPECT_EQ(sub_event->get_container().get(), all[0]);
    // Asking once more after the list exists must answer from it too.
    EXPECT_EQ(query.get_container(*first->get_id()).get(), all[0]);

    // No event lies in these days, so each answer is just the three containers. Two reads of one
    // unchanged state still have to give separate objects, and neither may hand out those of the
    // query.
    const auto one = db.get_events(days(50, 60));
    const auto other = db.get_events(days(50, 60));
    ASSERT_EQ(one.size(), 3U);
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_NE(one[i], other[i]);
        EXPECT_NE(one[i], static_cast<Event*>(all[i]));
    }
}

// A read keeps the list of containers it started with: changing the strategy in the middle
// of it makes the state forget its list, which must not take the read's with it.
TEST_F(DocumentReadsTest, TheContainerListOfAReadOutlivesAStrategySwitch) {
    auto first = container("first", 0);
    subevent(first, "S1", 1, 3);
    subevent(first, "S2", 2, 4);
    auto second = container("second", 5);
    Query query(db, db.value());
    // Held as a reference across the switch on purpose: if the list went away with the state's
    // own, the lines at the end would read freed memory.
    const OrderedContainers& ordered = query.containers_in_order();
    EXTENDED_CONTAINER_STRATEGY().set_active(true);
    // A read under the other strategy, in the middle of the query. Switching back afterwards must
    // not make the query pick up a newly made list either, which the last check tests by address.
    query.get_container(*second->get_id());
    EXTENDED_CONTAINER_STRATEGY().set_active(false);
    ASSERT_EQ(ordered.entries.size(), 2U);
    EXPECT_EQ(ordered.entries[0].id, *first->get_id());
    EXPECT_EQ(ordered.entries[0].shape->subevents.size(), 2U);
    EXPECT_EQ(&query.containers_in_order(), &ordered);
}

// The objects of a read show the records of the state read until their first change, which
// gives the changed object a copy of its own: the store and every other read stay as they
// were until the object is saved.
TEST_F(DocumentReadsTest, ChangingAnObjectOfAReadChangesNeitherTheStoreNorAnotherRead) {
    auto journey = container("journey", 0);
    subevent(journey, "S1", 1, 3);
    subevent(journey, "S2", 5, 6);
    event("E", 1, 2);
    // One plain event, one container and one sub-event, since each kind has its own way from
    // record to object.
    for (const std::string text : {"E", "journey", "S1"}) {
        SCOPED_TRACE(text);
        const auto in = [&](const EventsAnswer& answer) {
            const auto found = std::find_if(answer.begin(), answer.end(),
                                            [&](const auto& e) { return e->get_text() == text; });
            // Returns an owning handle by position, which is needed because the object is changed
            // and saved later. A text missing from the answer would give a position past its end;
            // all three items lie within days 0 to 10.
            return answer.handle(static_cast<std::size_t>(found - answer.begin()));
        };
        const auto first = db.get_events(days(0, 10));
        const auto second = db.get_events(days(0, 10));
        const auto changed = in(first);
        const auto other = in(second);
        const Id id = *changed->get_id();
        // Taken from the other read, so it is also the text which that read has to keep through
        // the change, the save and the undo.
        const std::string as_stored = signature(*other);

        changed->set_text("changed");
        // A second change after the first: it must go on with the object's own copy. Starting
        // again from the record would lose the new text.
        changed->set_description("twice");
        EXPECT_EQ(changed->get_text(), "changed");
        EXPECT_EQ(changed->get_description(), "twice");
        EXPECT_EQ(signature(*other), as_stored);
        // The description isn't part of signature, so it needs a check of its own.
        EXPECT_EQ(other->get_description(), std::nullopt);
        EXPECT_EQ(signature(*db.find_event_with_id(id)), as_stored);

        // Only the save brings the change into the store. The other read keeps the old text even
        // then.
        db.save_event(changed);
        EXPECT_EQ(db.find_event_with_id(id)->get_text(), "changed");
        EXPECT_EQ(db.find_event_with_id(id)->get_description(), "twice");
        EXPECT_EQ(signature(*other), as_stored);
        // Puts the document back for the next round, where the other items are looked up by their
        // texts. The changed object isn't touched by the undo.
        db.undo();
        EXPECT_EQ(signature(*db.find_event_with_id(id)), as_stored);
        EXPECT_EQ(changed->get_text(), "changed");
    }
}

// What a read hands out holds the state it shows: its objects, their duplicates and the
// sub-events made after the document is gone still show it.
TEST(DocumentReadObjectsTest, OutliveTheirDocument) {
    // Declared outside the block so that these two handles are all that is left once the document
    // and the answer are destroyed.
    std::shared_ptr<Event> plain;
    std::shared_ptr<Container> journey;
    {
        // A document of its own and no fixture member, because it has to end in the middle of the
        // test.
        MemoryDB document;
        auto made = document.new_container({.time_period = days(0, 0), .text = "journey"});
        document.save_event(made);
        document.save_event(
            document.new_subevent({.time_period = days(1, 3), .text = "S1", .container = made}));
        document.save_event(document.new_event({.time_period = days(1, 2), .text = "E"}));
        const auto answer = document.get_events(days(0, 10));
        for (std::size_t i = 0; i < answer.size(); ++i) {
            if (answer[i]->is_container()) {
                journey = std::static_pointer_cast<Container>(answer.handle(i));
            } else if (!answer[i]->is_subevent()) {
                plain = answer.handle(i);
            }
        }
    }
    ASSERT_TRUE(plain && journey);
    EXPECT_EQ(plain->db(), nullptr);
    EXPECT_EQ(journey->db(), nullptr);
    // The duplicates are made after the document has gone. The one of the event must then also do
    // without the object it was made from, which is dropped before the copy is read.
    const auto copy = plain->duplicate();
    const auto container_copy = journey->duplicate();
    plain.reset();
    EXPECT_EQ(copy->get_text(), "E");
    EXPECT_EQ(copy->get_time_period(), days(1, 2));
    EXPECT_EQ(container_copy->get_text(), "journey");
    // The first time the sub-events are asked for, so they have to be made from the state the
    // container holds by itself.
    ASSERT_EQ(journey->subevents().size(), 1U);
    EXPECT_EQ(journey->subevents().front()->get_text(), "S1");
    // The span of S1, not the days(0, 0) the container was saved with, so the arrangement is still
    // at hand as well.
    EXPECT_EQ(journey->get_time_period(), days(1, 3));
    // A change must work without a document too.
    journey->set_text("renamed");
    EXPECT_EQ(journey->get_text(), "renamed");
}

}  // namespace
}  // namespace chronark
