/*
 * Checks the event type and the Subscription handles that keep its handlers attached. A handler
 * runs in subscription order for as long as its handle lives and is not reset, and the handle can
 * be moved. Most tests change the handlers, or destroy the event, from inside a running Invoke.
 * They fix what such a walk still runs: handlers that existed when it began and have not been
 * dropped since.
 */
#include "base/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {
namespace {

TEST(Event, HandlersRunInSubscriptionOrderWithArguments) {
    Event<int, const char*> event;
    std::vector<std::string> calls;
    auto a = event.Subscribe([&](int n, const char* s) { calls.push_back("a" + std::to_string(n) + s); });
    auto b = event.Subscribe([&](int n, const char* s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Invoke(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
    EXPECT_TRUE(event.HasSubscribers());
}

TEST(Event, DestroyingOrResettingTheSubscriptionUnsubscribes) {
    Event<> event;
    int calls = 0;
    {
        // The handle must be stored, since its destruction at the end of this block is what
        // removes the handler.
        auto scoped = event.Subscribe([&] { ++calls; });
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());

    auto reset = event.Subscribe([&] { ++calls; });
    reset.Reset();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(reset.IsActive());
}

TEST(Event, MovedSubscriptionKeepsTheHandlerAndAssigningOverReleasesTheOld) {
    Event<> event;
    int first = 0, second = 0;
    Subscription kept = event.Subscribe([&] { ++first; });
    Subscription moved = std::move(kept);
    event.Invoke();
    // Assigning over a live handle first gives up the handler it held, so the second Invoke raises
    // only the second counter.
    moved = event.Subscribe([&] { ++second; });
    event.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(Event, UnsubscribingDuringInvocationSkipsLaterHandlersOfThatRun) {
    Event<> event;
    std::vector<int> calls;
    // Declared empty ahead of the first handler, which captures it by reference and resets it once
    // it has been filled.
    Subscription second;
    auto first = event.Subscribe([&] {
        calls.push_back(1);
        second.Reset();
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    auto third = event.Subscribe([&] { calls.push_back(3); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 1, 3}));
}

TEST(Event, HandlerMayUnsubscribeItselfAndSubscribeNewOnesThatRunNextTime) {
    Event<> event;
    std::vector<int> calls;
    std::vector<Subscription> added;
    Subscription self;
    self = event.Subscribe([&] {
        calls.push_back(1);
        // The handler drops itself while still running and then goes on using its captures, so the
        // event must keep the callable alive until it returns.
        self.Reset();
        added.push_back(event.Subscribe([&] { calls.push_back(2); }));
    });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // The first handler is gone by now, so only the one it added runs and no further one is
    // subscribed.
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(Event, NestedInvocationFromAHandler) {
    Event<int> event;
    std::vector<int> calls;
    auto sub = event.Subscribe([&](int depth) {
        calls.push_back(depth);
        // The depth limit ends the recursion: 0 invokes 1, 1 invokes 2, and 2 stops.
        if (depth < 2) event.Invoke(depth + 1);
    });
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
}

TEST(Event, EventDestroyedBeforeItsSubscriptionsAndDuringItsOwnInvocation) {
    Subscription outlives;
    {
        Event<> event;
        outlives = event.Subscribe([] {});
    }
    EXPECT_FALSE(outlives.IsActive());
    outlives.Reset();  // must not touch the gone event

    struct Owner {
        Event<> Changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    // Destroys the event from within its own Invoke, so the walk cannot rely on the Event object
    // after a handler returns.
    auto killer = owner->Changed.Subscribe([&] { owner.reset(); });
    auto later = owner->Changed.Subscribe([&] { ++after; });
    owner->Changed.Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1);  // the run finishes on the state it started with
}

TEST(Event, ANestedWalkRunsTheHandlersThatExistedWhenItBegan) {
    Event<int> event;
    std::vector<std::string> calls;
    std::vector<Subscription> added;
    auto first = event.Subscribe([&](int depth) {
        calls.push_back("first" + std::to_string(depth));
        if (depth != 0) return;
        added.push_back(event.Subscribe([&](int d) { calls.push_back("added" + std::to_string(d)); }));
        // This inner walk starts with two handlers, first and added, and so gives first1 and
        // added1. The outer walk started with one, so neither added nor late ever sees depth 0.
        event.Invoke(1);
        added.push_back(event.Subscribe([&](int d) { calls.push_back("late" + std::to_string(d)); }));
    });
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first0", "first1", "added1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "added2", "late2"}));
}

TEST(Event, HandlersLeaveInAnyOrderAndTheRestKeepTheirOrder) {
    Event<> event;
    std::vector<int> calls;
    std::vector<Subscription> subs;
    for (int i = 0; i < 6; ++i) subs.push_back(event.Subscribe([&calls, i] { calls.push_back(i); }));
    // Leaves 1, 2, 4 and 5, removed out of order to show that the gaps do not disturb the order of
    // the rest.
    subs[3].Reset();
    subs[0].Reset();
    Subscription added;
    // Subscribed last, so handler 5 has already run in the first walk by the time it is dropped
    // here.
    auto dropper = event.Subscribe([&] {
        subs[5].Reset();
        // Subscribed and dropped again within one walk: it never runs.
        added = event.Subscribe([&] { calls.push_back(99); });
        added.Reset();
    });
    event.Invoke();
    event.Invoke();
    // Handler 5 runs once: before the dropper in the first walk, gone in the second.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 4, 5, 1, 2, 4}));
    dropper.Reset();
    for (auto& sub : subs) sub.Reset();
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, AnEventWithoutSubscribersAndAMovedEventKeepWorking) {
    Event<int> event;
    EXPECT_FALSE(event.HasSubscribers());
    event.Invoke(1);  // nothing to run

    int got = 0;
    auto sub = event.Subscribe([&](int v) { got += v; });
    // The handle was made by the original event but must follow the handlers to the new one, as
    // the Reset below shows.
    Event<int> moved(std::move(event));
    moved.Invoke(2);
    EXPECT_EQ(got, 2);
    EXPECT_TRUE(moved.HasSubscribers());
    sub.Reset();
    EXPECT_FALSE(moved.HasSubscribers());
}

TEST(Event, AnEventDestroyedDuringItsWalkStillFinishesItWithHandlersAddedMeanwhile) {
    auto event = std::make_unique<Event<>>();
    std::vector<int> calls;
    Subscription added;
    auto killer = event->Subscribe([&] {
        calls.push_back(1);
        // Added while the walk is running, so it would have to wait for a next Invoke, which never
        // comes because the event is destroyed right after.
        added = event->Subscribe([&] { calls.push_back(3); });
        event.reset();
    });
    auto later = event->Subscribe([&] {
        calls.push_back(2);
        added.Reset();  // the state is still there for the rest of the walk
    });
    event->Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(later.IsActive());
    // Resetting a handle whose event is gone must do nothing.
    killer.Reset();
}

}  // namespace
}  // namespace Game
