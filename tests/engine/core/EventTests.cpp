/*
 * Pins down how an Event behaves when its handlers change it during a raise: by disposing
 * subscriptions, adding new ones, raising it again or destroying it. Subscribe hands back a
 * Subscription whose Dispose ends the listening, and a CompositeSubscription holds several and
 * ends them together when it is destroyed.
 */
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using Engine::Event;
using Engine::Subscription;

TEST(EventTests, RaisesInSubscriptionOrderAndNothingWithoutSubscribers) {
    Event<int> event;
    event.Raise(1);  // nobody listens: nothing happens
    std::vector<std::string> calls;
    auto a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(EventTests, DisposingOwnAndLaterSubscriptionsDuringRaise) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference, and filled in before
    // the first raise.
    Subscription second;
    Subscription first = event.Subscribe([&] {
        calls.push_back("first");
        first.Dispose();   // itself
        second.Dispose();  // one that has not run yet in this raise
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    auto third = event.Subscribe([&] { calls.push_back("third"); });
    event.Raise();
    event.Raise();
    // The first raise runs "first", which removes itself and "second", and then "third". The
    // second raise finds only "third" left.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
    EXPECT_FALSE(first.IsActive());
}

TEST(EventTests, SubscribingDuringRaiseStartsAtTheNextRaise) {
    Event<> event;
    int late = 0;
    std::vector<Subscription> added;
    auto adder = event.Subscribe([&] { added.push_back(event.Subscribe([&] { ++late; })); });
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(late, 1);  // the first added one; the second was added during this raise
}

TEST(EventTests, NestedRaiseAndOwnerDestroyedDuringRaise) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> seen;
    auto reentrant = event->Subscribe([&](int depth) {
        seen.push_back(depth);
        // The limit ends the recursion: Raise(0) calls Raise(1), which calls Raise(2), and that
        // one goes no deeper.
        if (depth < 2) {
            event->Raise(depth + 1);
        }
    });
    event->Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));

    auto destroyer = std::make_unique<Event<>>();
    bool after = false;
    // This handler frees the event while its raise is still running. The one subscribed after it
    // must run all the same, so a raise cannot rely on the Event object once handlers have been
    // called.
    auto killer = destroyer->Subscribe([&] { destroyer.reset(); });
    auto next = destroyer->Subscribe([&] { after = true; });
    destroyer->Raise();  // must not touch the freed event
    EXPECT_TRUE(after);
    next.Dispose();  // the event is gone: disposing is a no-op
}

TEST(EventTests, CompositeDisposesEverythingOnceAndOnDestruction) {
    Event<> event;
    int calls = 0;
    {
        // The inner scope destroys the composite before the next raise, so the count has to stay
        // at 2.
        Engine::CompositeSubscription all;
        all += event.Subscribe([&] { ++calls; });
        all += event.Subscribe([&] { ++calls; });
        event.Raise();
        EXPECT_EQ(calls, 2);
    }
    event.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(event.HasSubscribers());
}
