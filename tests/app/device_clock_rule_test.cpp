/*
 * Runs the game on a fake device clock and checks which of its times follow when that clock is set
 * by hand. The tests load an AppWorld, start or claim something, and then move the clock: Jump
 * stands for a changed setting, Advance for real time passing. The game notices a move in a frame
 * or in a load after a restart, so one of these comes before the checks. The last test also calls
 * BringToDeviceClock directly on a saved record.
 */
#include "app/device_clock_rule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "app/app_test_world.h"
#include "app/game_info.h"
#include "boosters/booster_type.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Testing::AppWorld;

constexpr auto Day = 24h;

TimeSpan CoinLeft(AppWorld& world) {
    return world.Info().Boosters().GetItem(BoosterType::Coin).EndTime() - world.fake.clock.Now();
}

// The step given here does not move the fake clock; the tests do that themselves, so times left
// can be compared exactly.
void Frame(AppWorld& world) { world.app->Frame(0.016f); }

// Closes the game (it saves on quit) and starts it again from the file.
void Restart(AppWorld& world, TimeSpan clockMovedWhileClosed) {
    // The quit comes before the jump so that the save is made under the old clock. The load then
    // meets the new clock with only the file to compare it with.
    world.app->Quit();
    world.fake.clock.Jump(clockMovedWhileClosed);
    world.Load();
}

TEST(DeviceClockRuleTest, ABoosterKeepsTheTimeItHadLeftWhenTheClockIsSetBackOrForward) {
    enum class When { Running, Paused, Closed };
    struct Case {
        const char* name;
        TimeSpan jump;
        When when;
    };
    // A forward jump while closed is not in this table: it counts as time away and ends the
    // booster, as the next test checks.
    for (const Case& c : {Case{"back 10 h while running", -10h, When::Running},
                          Case{"forward 10 h while running", 10h, When::Running},
                          Case{"back 10 h while paused", -10h, When::Paused},
                          Case{"back 10 h while closed", -10h, When::Closed},
                          Case{"back 30 days while closed", -30 * Day, When::Closed}}) {
        SCOPED_TRACE(c.name);
        AppWorld world;
        world.Load();
        world.Info().Boosters().GetItem(BoosterType::Coin).Add(30min);
        Frame(world);
        if (c.when == When::Closed) {
            Restart(world, c.jump);
        } else if (c.when == When::Paused) {
            world.app->Pause(true);
            world.fake.clock.Jump(c.jump);
            world.app->Pause(false);
        } else {
            world.fake.clock.Jump(c.jump);
        }
        Frame(world);
        // The end time has to move with the clock. After 10 h back, an unmoved end would leave 10
        // h 30 min; after 10 h forward, it would lie 9 h 30 min in the past.
        EXPECT_EQ(CoinLeft(world), 30min);
        EXPECT_TRUE(world.Info().Boosters().GetItem(BoosterType::Coin).IsActive());

        // Real time still runs it down, and a restart keeps what is left.
        world.fake.clock.Advance(10min);
        Frame(world);
        Restart(world, 0s);
        EXPECT_EQ(CoinLeft(world), 20min);
    }
}

TEST(DeviceClockRuleTest, AClockMovedForwardWhileClosedCountsAsTimeAway) {
    AppWorld world;
    world.Load();
    world.Info().Boosters().GetItem(BoosterType::Coin).Add(30min);
    world.Info().DailyBonus().OnBonusReceived();
    Restart(world, 9h);
    EXPECT_FALSE(world.Info().Boosters().GetItem(BoosterType::Coin).IsActive());
    EXPECT_LT(world.Info().DailyBonus().DateNextReceive(), world.fake.clock.Now());
}

TEST(DeviceClockRuleTest, TheDailyBonusComesDueAtTheSameRealMomentAfterTheClockIsSetBack) {
    struct Case {
        const char* name;
        TimeSpan waitedAfterClaim;
        TimeSpan jump;
        bool whileClosed;
    };
    for (const Case& c : {Case{"1 h after the claim, back 30 days, closed", 1h, -30 * Day, true},
                          Case{"9 h after the claim (due), back 30 days, closed", 9h, -30 * Day, true},
                          Case{"1 h after the claim, back 10 h, running", 1h, -10h, false},
                          Case{"1 h after the claim, forward 10 h, running", 1h, 10h, false}}) {
        SCOPED_TRACE(c.name);
        AppWorld world;
        world.Load();
        world.Info().DailyBonus().OnBonusReceived();
        world.fake.clock.Advance(c.waitedAfterClaim);
        Frame(world);
        // This is negative in the 9 h case, where the bonus is already due. It must then stay
        // overdue by the same amount, not start a new wait.
        const TimeSpan leftBefore = world.Info().DailyBonus().DateNextReceive() - world.fake.clock.Now();
        if (c.whileClosed) {
            Restart(world, c.jump);
        } else {
            world.fake.clock.Jump(c.jump);
        }
        Frame(world);
        EXPECT_EQ(world.Info().DailyBonus().DateNextReceive() - world.fake.clock.Now(), leftBefore);
    }
}

TEST(DeviceClockRuleTest, MovingTheClockADayForwardAndBackGivesOneChestARealDay) {
    // Forward while closed cannot be told from a day away, so the forward moves are made
    // while the game runs; the moves back are made both ways.
    for (const bool backWhileClosed : {false, true}) {
        SCOPED_TRACE(backWhileClosed ? "back while closed" : "back while running");
        AppWorld world;
        world.Load();
        int chests = 0;
        auto tryChest = [&] {
            Frame(world);
            if (world.Info().FreeDailyChest().IsAvailableToday()) return;
            world.Info().FreeDailyChest().Receive();
            ++chests;
        };
        // Two real days from 15:00 local, the clock moved a day forward and back again every
        // four hours: the real days are three dates, so three chests.
        tryChest();
        // Twelve rounds of four real hours. Starting at 15:00, the real date changes in the third
        // round (23:00 to 03:00) and again in the ninth, which gives the three dates.
        for (int hours = 0; hours < 48; hours += 4) {
            world.fake.clock.Jump(Day);
            tryChest();
            if (backWhileClosed) {
                Restart(world, -Day);
            } else {
                world.fake.clock.Jump(-Day);
            }
            tryChest();
            world.fake.clock.Advance(4h);
            tryChest();
        }
        EXPECT_EQ(chests, 3);
    }
}

TEST(DeviceClockRuleTest, ADailyOfferBoughtTodayStaysBoughtWhenTheClockIsSetADayBack) {
    AppWorld world;
    world.Load();
    world.Info().DailyOffer().Receive();
    ASSERT_TRUE(world.Info().DailyOffer().IsReceived());
    Restart(world, -Day);
    EXPECT_FALSE(world.Info().Session().IsFirstForCurrentDay());
    EXPECT_TRUE(world.Info().DailyOffer().IsReceived());
    // The next real day is a new day again.
    world.fake.clock.Advance(Day);
    Frame(world);
    Restart(world, 0s);
    // The clock went back a day and then ran for a day, so it reads the same as at the purchase. A
    // new day must still be counted, because a real day has passed.
    EXPECT_TRUE(world.Info().Session().IsFirstForCurrentDay());
    EXPECT_FALSE(world.Info().DailyOffer().IsReceived());
}

TEST(DeviceClockRuleTest, TheLatestTimeSeenIsSavedAndASaveWithoutItUsesItsSaveMoment) {
    AppWorld world;
    world.Load();
    world.Info().Boosters().GetItem(BoosterType::Coin).Add(30min);
    world.Info().SaveData();
    Data::SavedData saved = world.SavedFile();
    EXPECT_EQ(saved.SystemData.LatestTime, Game::Platform::ToFileTime(world.fake.clock.Now()));

    // An older version's save: no latest time, its save moment stands in.
    saved.SystemData.LatestTime = 0;
    world.fake.clock.Jump(-5h);
    // The call changes the record in place and returns how far it moved it. With the save moment
    // at T and the clock at T - 5 h, it returns -5 h, and the booster's end goes from T + 30 min
    // to T - 4 h 30 min.
    EXPECT_EQ(BringToDeviceClock(saved, world.fake.clock), -5h);
    EXPECT_EQ(saved.SystemData.LatestTime, Game::Platform::ToFileTime(world.fake.clock.Now()));
    EXPECT_EQ(Game::Platform::FromFileTime(saved.Boosters.Boosters.front().EndTime), world.fake.clock.Now() + 30min);
    // Once brought to the clock, the record has nothing more to move.
    EXPECT_EQ(BringToDeviceClock(saved, world.fake.clock), TimeSpan::zero());
}

}  // namespace
}  // namespace Game
