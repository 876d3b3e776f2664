/*
 * Pins down how a timed booster keeps its stored flag, its end time and its events in step,
 * against a clock that moves when a test moves it. A booster counts as active while the flag is
 * set and the end lies later than now, so passing time alone ends the boost without touching the
 * flag or raising an event. CheckExpired turns that silent end into a cleared flag and one event,
 * and Add starts the boost again. The parameterized cases cover the arithmetic of grants.
 */
#include "boosters/temporary_booster.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/fake_clock.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Testing::FakeClock;

class TemporaryBoosterTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so time moved in one test does not carry over
    // to the next.
    FakeClock clock;
};

TEST_F(TemporaryBoosterTest, CreationSetsValueEndTimeAndStoredFlag) {
    TemporaryBooster booster(clock, 4, 10min);
    EXPECT_DOUBLE_EQ(booster.Value(), 4.0);
    EXPECT_EQ(booster.EndTime(), clock.Now() + 10min);
    EXPECT_TRUE(booster.IsFlagged());
    EXPECT_TRUE(booster.IsActive());
}

TEST_F(TemporaryBoosterTest, IsActiveNeedsFlagAndEndTimeAheadAndChangesNothing) {
    TemporaryBooster booster(clock, 2, 1min);
    int activeEvents = 0;
    auto sub = booster.ActiveChanged.Subscribe([&](bool) { ++activeEvents; });

    clock.Advance(1min);  // end time equals now: no longer later than now
    EXPECT_FALSE(booster.IsActive());
    EXPECT_TRUE(booster.IsFlagged());
    // Asking IsActive is a pure read: the flag stays set and listeners hear nothing until
    // CheckExpired runs.
    EXPECT_EQ(activeEvents, 0);

    TemporaryBooster fresh(clock, 2, 1min);
    // The other half of the condition: the end is still a minute ahead, yet a cleared flag alone
    // makes the booster inactive.
    fresh.SetActive(false);
    EXPECT_FALSE(fresh.IsActive());
}

struct GrantCase {
    std::string name;
    TimeSpan initial;          // duration at creation
    TimeSpan elapsed;          // clock moved before the grants
    std::vector<TimeSpan> grants;
    TimeSpan expectedLeft;     // EndTime − now afterwards
};

class TemporaryBoosterGrantTest : public ::testing::TestWithParam<GrantCase> {};

TEST_P(TemporaryBoosterGrantTest, GrantsStackOrStartFromNow) {
    const GrantCase& c = GetParam();
    FakeClock clock;
    TemporaryBooster booster(clock, 2, c.initial);
    clock.Advance(c.elapsed);
    for (TimeSpan grant : c.grants) booster.Add(grant);
    // A grant counts from the later of now and the current end. With 10 min at creation and 70 min
    // elapsed, the end is an hour old, so a 30 min grant leaves 30; with nothing elapsed it leaves
    // 40.
    EXPECT_EQ(booster.EndTime() - clock.Now(), c.expectedLeft);
    EXPECT_TRUE(booster.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemporaryBoosterGrantTest,
    ::testing::Values(GrantCase{"TwoGrantsToInactiveAtOnce", 0min, 0min, {30min, 30min}, 60min},
                      GrantCase{"ExpiredAnHourAgoRunsFromNow", 10min, 70min, {30min}, 30min},
                      GrantCase{"RunningBoosterIsExtendedByFullGrant", 10min, 0min, {30min}, 40min},
                      GrantCase{"NegativeGrantNeverShortens", 10min, 0min, {-5min}, 10min}),
    [](const auto& info) { return info.param.name; });

TEST_F(TemporaryBoosterTest, GrantsPastTheClocksLastInstantStopThereInsteadOfWrapping) {
    TemporaryBooster booster(clock, 2, 1min);
    const TimeSpan twoCenturies = std::chrono::hours(24 * 365 * 200);
    booster.Add(twoCenturies);
    const DateTime afterOne = booster.EndTime();
    EXPECT_EQ(afterOne - clock.Now(), twoCenturies + 1min);
    // The first grant still fits, one minute plus two centuries from now; the second would pass
    // the last representable instant, so the end is held at DateTime::max(). A wrapped end could
    // fall in the past and kill a boost that was just extended.
    booster.Add(twoCenturies);
    EXPECT_EQ(booster.EndTime(), DateTime::max());
    booster.Add(1min);
    EXPECT_EQ(booster.EndTime(), DateTime::max());
    EXPECT_TRUE(booster.IsActive());
}

TEST_F(TemporaryBoosterTest, AddRaisesActiveChangedThenTimeChangedEveryTime) {
    TemporaryBooster booster(clock, 2, 5min);
    std::vector<std::string> events;
    auto active = booster.ActiveChanged.Subscribe([&](bool v) { events.push_back(v ? "active" : "inactive"); });
    auto time = booster.TimeChanged.Subscribe([&](TemporaryBooster& b) {
        EXPECT_EQ(&b, &booster);
        events.push_back("time");
    });
    booster.Add(1min);  // already active: the events still fire
    booster.Add(1min);
    EXPECT_EQ(events, (std::vector<std::string>{"active", "time", "active", "time"}));
}

TEST_F(TemporaryBoosterTest, CheckExpiredTurnsAnElapsedEndIntoOneEvent) {
    TemporaryBooster booster(clock, 2, 1min);
    std::vector<bool> events;
    auto sub = booster.ActiveChanged.Subscribe([&](bool v) { events.push_back(v); });

    EXPECT_FALSE(booster.CheckExpired(clock.Now()));
    clock.Advance(1min);
    EXPECT_TRUE(booster.CheckExpired(clock.Now()));
    // The second check at the same instant finds the flag already cleared, so it returns false and
    // adds no second event.
    EXPECT_FALSE(booster.CheckExpired(clock.Now()));
    EXPECT_FALSE(booster.IsFlagged());
    EXPECT_EQ(events, std::vector<bool>{false});

    booster.Add(1min);  // a grant after expiry runs again from now
    EXPECT_TRUE(booster.IsActive());
    EXPECT_EQ(booster.EndTime(), clock.Now() + 1min);
}

TEST_F(TemporaryBoosterTest, SettersRaiseTheirEventsAlsoWithoutChange) {
    TemporaryBooster booster(clock, 2, 1min);
    std::vector<double> values;
    std::vector<bool> flags;
    auto v = booster.ValueChanged.Subscribe([&](double d) { values.push_back(d); });
    auto a = booster.ActiveChanged.Subscribe([&](bool b) { flags.push_back(b); });
    // The value is 2 already, yet the event fires; listeners must cope with being told a value
    // they hold.
    booster.SetValue(2.0);
    booster.SetValue(3.0);
    booster.SetActive(true);
    EXPECT_EQ(values, (std::vector<double>{2.0, 3.0}));
    EXPECT_EQ(flags, std::vector<bool>{true});
    EXPECT_DOUBLE_EQ(booster.Value(), 3.0);
}

}  // namespace
}  // namespace Game
