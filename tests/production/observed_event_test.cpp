/*
 * Checks an event that knows whether anyone is subscribed by keeping a count of its subscriptions.
 * The tests drop subscriptions in several ways, even from inside a running handler, and then look
 * at the count, which may be kept in a variable outside the event.
 */
#include "production/observed_event.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Game {
namespace {

TEST(ObservedEvent, KnowsWhetherAnyoneListensAsHandlersComeAndGo) {
    ObservedEvent<int> event;
    EXPECT_FALSE(event.HasSubscribers());
    std::vector<int> got;
    auto a = event.Subscribe([&](int v) { got.push_back(v); });
    auto b = event.Subscribe([&](int v) { got.push_back(-v); });
    EXPECT_TRUE(event.HasSubscribers());
    event.Invoke(3);
    a.Reset();
    EXPECT_TRUE(event.HasSubscribers());
    // Assigning an empty Subscription releases the old one just as Reset does.
    b = Subscription();
    EXPECT_FALSE(event.HasSubscribers());
    event.Invoke(4);
    EXPECT_EQ(got, (std::vector<int>{3, -3}));
}

TEST(ObservedEvent, AHandlerLeavingDuringAnInvocationIsCountedOutAfterIt) {
    ObservedEvent<> event;
    // Declared before the handler, which captures it by reference to end its own subscription
    // while running.
    Subscription self;
    int calls = 0;
    self = event.Subscribe([&] {
        ++calls;
        self.Reset();
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(ObservedEvent, TheCountCanLiveElsewhereAndComeBack) {
    ObservedEvent<int> event;
    std::uint32_t outside = 0;
    auto a = event.Subscribe([](int) {});
    event.CountInto(&outside);
    EXPECT_EQ(outside, 1u);
    auto b = event.Subscribe([](int) {});
    EXPECT_EQ(outside, 2u);
    a.Reset();
    EXPECT_EQ(outside, 1u);
    // Null moves the count back into the event, so the reset of b lowers it there and leaves
    // outside at 1.
    event.CountInto(nullptr);
    b.Reset();
    EXPECT_EQ(outside, 1u);  // no longer counted there
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(ObservedEvent, SubscriptionsMayOutliveTheEvent) {
    Subscription kept;
    {
        auto event = std::make_unique<ObservedEvent<int>>();
        kept = event->Subscribe([](int) {});
    }
    EXPECT_FALSE(kept.IsActive());
    kept.Reset();  // must not write to the gone event's count (the sanitizer build checks)
}

}  // namespace
}  // namespace Game
