/*
 * Checks the observer that reads a currency and multiplies it for as long as a booster runs. The
 * result is worked out at each read from the source and the booster as they are then, so nothing
 * has to be refreshed when either changes. Reading also raises ValueChanged with the result.
 */
#include "boosters/booster_value_observer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/currency.h"
#include "support/fake_clock.h"

namespace Game {
namespace {

using namespace std::chrono_literals;

TEST(BoosterValueObserverTest, ReadsTheSourceTimesTheMultiplierWhileTheBoosterRuns) {
    struct Case {
        int source;
        TimeSpan boosterTime;
        int multiplier;
        int expected;
    };
    // The last case shows whose multiplier counts: the booster was given 2, the observer 1, and 5
    // stays 5. A booster with no time left gives the plain 7.
    for (const Case& c : {Case{7, 10min, 2, 14}, Case{7, 0min, 2, 7}, Case{0, 10min, 3, 0}, Case{5, 1s, 1, 5}}) {
        Testing::FakeClock clock;
        Currency source(c.source);
        TemporaryBooster booster(clock, 2, c.boosterTime);
        BoosterValueObserver observer(source, booster, c.multiplier);
        EXPECT_EQ(observer.Value(), c.expected) << c.source << " x" << c.multiplier;
    }
}

TEST(BoosterValueObserverTest, EveryReadAnnouncesTheCurrentResult) {
    Testing::FakeClock clock;
    Currency source(3);
    TemporaryBooster booster(clock, 2, 1min);
    BoosterValueObserver observer(source, booster, 2);
    std::vector<int> announced;
    auto sub = observer.ValueChanged.Subscribe([&](int v) { announced.push_back(v); });

    observer.Value();
    observer.Value();
    source.Add(2);
    clock.Advance(1min);  // the booster has ended
    observer.Value();
    // 3 * 2 is announced twice although nothing changed. The added currency and the moving clock
    // announce nothing themselves; the next read gives 5 undoubled, since the minute is exactly
    // used up.
    EXPECT_EQ(announced, (std::vector<int>{6, 6, 5}));
}

}  // namespace
}  // namespace Game
