#include "core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
    moved = event.Subscribe([&] { ++second; });
    event.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(Event, UnsubscribingDuringInvocationSkipsLaterHandlersOfThatRun) {
    Event<> event;
    std::vector<int> calls;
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
        self.Reset();
        added.push_back(event.Subscribe([&] { calls.push_back(2); }));
    });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(Event, NestedInvocationFromAHandler) {
    Event<int> event;
    std::vector<int> calls;
    auto sub = event.Subscribe([&](int depth) {
        calls.push_back(depth);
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
    auto killer = owner->Changed.Subscribe([&] { owner.reset(); });
    auto later = owner->Changed.Subscribe([&] { ++after; });
    owner->Changed.Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1);  // the run finishes on the state it started with
}

}  // namespace
}  // namespace Game
