/*
 * Exercises an observable whose notification runs listeners first and observers second, and the
 * subscriptions that keep those registrations in place. Listeners take no argument and can be tied
 * to one state change, while observers receive the change itself. Resetting, destroying or
 * overwriting a subscription removes its entry, even in the middle of a notification. Listener
 * builds on this to follow one observable at a time. The callbacks write to local vectors and
 * counters, from which order and number of calls are read.
 */
#include "general/observer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace chronark {
namespace {

using ::testing::ElementsAre;

class Source : public Observable {
  public:
    // Without an argument the change is an empty StateChange, which is still announced.
    void fire(const StateChange& change = {}) { notify(change); }
};

TEST(ObservableTest, KeyListenersAndAnyListenersRunInRegistrationOrder) {
    Source source;
    std::vector<std::string> calls;
    auto f = source.listen_for("show_legend", [&] { calls.push_back("f"); });
    auto g = source.listen_for_any([&] { calls.push_back("g"); });

    source.fire();
    // The first fire has no value and reaches only g; this one matches the key of f as well, and f
    // runs first because it was registered first.
    source.fire("show_legend");

    EXPECT_THAT(calls, ElementsAre("g", "f", "g"));
}

TEST(ObservableTest, StateChangesMatchOnlyTheirEqualValue) {
    Source source;
    std::vector<std::string> calls;
    auto by_int = source.listen_for(2, [&] { calls.push_back("int 2"); });
    auto by_text = source.listen_for("2", [&] { calls.push_back("text 2"); });
    // An empty StateChange is a key like the others, matched by fire() alone. It is not a
    // wildcard; listen_for_any plays that part.
    auto by_absent = source.listen_for(StateChange{}, [&] { calls.push_back("absent"); });

    source.fire(2);
    source.fire("2");
    source.fire(3);
    source.fire();

    EXPECT_THAT(calls, ElementsAre("int 2", "text 2", "absent"));
}

TEST(ObservableTest, ListenersRunBeforeObserversWhichGetTheStateChange) {
    Source source;
    std::vector<std::string> calls;
    // Registered before the listener yet called after it, which shows that the kind of
    // registration outranks its order.
    auto observer = source.register_observer([&](const StateChange& change) {
        calls.push_back(std::holds_alternative<int>(change)
                            ? "observer " + std::to_string(std::get<int>(change))
                            : "observer other");
    });
    auto listener = source.listen_for_any([&] { calls.push_back("listener"); });

    source.fire(3);
    source.fire();

    EXPECT_THAT(calls, ElementsAre("listener", "observer 3", "listener", "observer other"));
}

TEST(ObservableTest, EachRegistrationOfTheSameCallbackIsItsOwnEntry) {
    Source source;
    int calls = 0;
    auto callback = [&] { ++calls; };
    auto first = source.listen_for_any(callback);
    auto second = source.listen_for_any(callback);

    source.fire();
    EXPECT_EQ(calls, 2);

    // Only the entry behind this subscription goes, although both hold the same callback, so the
    // next fire raises the count by one, from 2 to 3.
    first.reset();
    source.fire();
    EXPECT_EQ(calls, 3);

    second.reset();
    source.fire();
    EXPECT_EQ(calls, 3);
}

TEST(ObservableTest, DestroyingTheSubscriptionUnregisters) {
    Source source;
    int calls = 0;
    {
        // The result must be kept in a variable: a discarded temporary would be destroyed at the
        // end of the statement and take the entry with it.
        auto subscription = source.register_observer([&](const StateChange&) { ++calls; });
        source.fire();
    }
    source.fire();
    EXPECT_EQ(calls, 1);
}

TEST(ObservableTest, MovedSubscriptionKeepsTheEntryAndReplacedOneUnregisters) {
    Source source;
    int a_calls = 0;
    int b_calls = 0;
    Subscription held = source.listen_for_any([&] { ++a_calls; });
    Subscription moved = std::move(held);
    EXPECT_FALSE(held.active());
    source.fire();

    // Assigning over an active subscription removes the entry it held, so the second fire reaches
    // only b and both counters end at 1.
    moved = source.listen_for_any([&] { ++b_calls; });
    source.fire();

    EXPECT_EQ(a_calls, 1);
    EXPECT_EQ(b_calls, 1);
}

// An owner whose callback is registered on a longer-lived observable.
struct Owner {
    Owner(Source& source, int& calls)
        : subscription(source.listen_for_any([&calls] { ++calls; })) {}
    // As a member it is destroyed with the owner, which ends the registration without any explicit
    // call.
    Subscription subscription;
};

TEST(ObservableTest, ListenerRemovedDuringANotificationIsNotCalledAfterwards) {
    Source source;
    int owner_calls = 0;
    std::unique_ptr<Owner> owner;
    // Runs before the owner's entry in the same walk and destroys the owner.
    auto killer = source.listen_for_any([&] { owner.reset(); });
    // Must follow the registration of killer, so that the owner's entry comes later in the walk.
    // On the second fire owner is already null and resetting it again has no effect.
    owner = std::make_unique<Owner>(source, owner_calls);

    source.fire();
    source.fire();

    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(owner_calls, 0);
}

TEST(ObservableTest, CallbackThatRegistersOrNotifiesAgainDoesNotBreakTheWalk) {
    Source source;
    std::vector<Subscription> added;
    int nested = 0;
    int late = 0;
    auto adder = source.listen_for("add", [&] {
        // A hundred registrations from inside a callback make the set of entries grow while it is
        // being walked.
        for (int i = 0; i < 100; ++i) {
            added.push_back(source.listen_for_any([&] { ++late; }));
        }
    });
    auto renotifier = source.listen_for("add", [&] { source.fire("nested"); });
    auto counter = source.listen_for("nested", [&] { ++nested; });

    source.fire("add");
    EXPECT_EQ(nested, 1);
    // Whether entries added during a notification already hear that same one is left open. Only
    // the next fire is fixed: it adds exactly 100, and as it carries no "add" key, no further
    // entries appear.
    const int late_after_first = late;
    source.fire();
    EXPECT_EQ(late, late_after_first + 100);
}

TEST(ObservableTest, SubscriptionOutlivingItsObservableIsHarmless) {
    auto source = std::make_unique<Source>();
    Subscription subscription = source->listen_for_any([] {});
    source.reset();
    EXPECT_FALSE(subscription.active());
    subscription.reset();
}

TEST(ObservableTest, ObservableDestroyedByACallbackCallsNothingMore) {
    auto source = std::make_unique<Source>();
    int later_calls = 0;
    // Destroys the observable while its own fire is still running, so the walk must stop without
    // touching it again: neither the later listener nor the observer is called.
    auto destroyer = source->listen_for_any([&] { source.reset(); });
    auto later = source->listen_for_any([&] { ++later_calls; });
    auto observer = source->register_observer([&](const StateChange&) { ++later_calls; });

    source->fire("gone");

    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(later_calls, 0);
}

TEST(ListenerTest, FollowsOneObservableAtATime) {
    Source a;
    Source b;
    std::vector<Source*> calls;
    Listener<Source> listener([&](Source* followed) { calls.push_back(followed); });

    listener.set_observable(&a);
    EXPECT_THAT(calls, ElementsAre(&a));
    a.fire("any");
    EXPECT_THAT(calls, ElementsAre(&a, &a));

    // Switching calls back at once with the new observable and drops the old one. Of the two &b
    // entries one comes from the switch and one from b.fire(), while a.fire() adds nothing.
    listener.set_observable(&b);
    a.fire();
    b.fire();
    EXPECT_THAT(calls, ElementsAre(&a, &a, &b, &b));

    // Null detaches without a callback.
    listener.set_observable(nullptr);
    a.fire();
    b.fire();
    EXPECT_THAT(calls, ElementsAre(&a, &a, &b, &b));
}

TEST(ListenerTest, DestroyedListenerIsNotCalledAndItsObservableMayGoFirst) {
    Source source;
    int calls = 0;
    {
        Listener<Source> listener([&](Source*) { ++calls; });
        listener.set_observable(&source);
    }
    source.fire();
    EXPECT_EQ(calls, 1);

    Listener<> outliving([&](Observable*) { ++calls; });
    {
        Source short_lived;
        outliving.set_observable(&short_lived);
    }
    // The followed observable is already destroyed here, and detaching from it must still work.
    // The total of 2 is one call from each set_observable with a real source.
    outliving.set_observable(nullptr);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace chronark
