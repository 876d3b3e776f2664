/*
 * Checks how play statistics are gathered from coins and factories as they change, and how they
 * pass through a save and a prestige reset. The statistics are built on a live currency and the
 * fixture's factories, so a test changes those and moves time with Advance. GetData then gives the
 * record from which the reset makes the next run's.
 */
#include "economy/game_statistics.h"

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "economy/prestige_reset.h"
#include "persistence/starting_saved_data.h"

namespace Game::Testing {
namespace {

TEST(GameStatistics, CountsCoinsEarnedNotSpentFactoriesBuiltOnceAndTheBestMinute) {
    SmallEconomy economy({{1, 1}, {2, 0}});
    ScnCurrency coins(ScientificNotation(100.0));
    // The 100 coins already held are a balance and not earnings, so counting starts from zero
    // here.
    GameStatistics statistics({}, coins, economy.factories);

    coins.Add(ScientificNotation(50.0));
    // The balance goes 100, 150, 30, 60, while the coins earned are 50 + 30 = 80.
    ASSERT_TRUE(coins.TrySpend(ScientificNotation(120.0)));
    coins.Add(ScientificNotation(30.0));
    EXPECT_DOUBLE_EQ(statistics.CoinsEarnedThisRun().ToDouble(), 80.0) << "spending is not earning";
    EXPECT_DOUBLE_EQ(statistics.CoinsEarnedInAll().ToDouble(), 80.0);

    economy.factories.GetItem(1)->Upgrade(3);  // already built
    economy.factories.GetItem(2)->Upgrade(1);  // built now
    economy.factories.GetItem(2)->Upgrade(1);
    EXPECT_EQ(statistics.FactoriesBuilt(), 1);

    // The first minute earned 80; the second earns 500, the third only 10.
    statistics.Advance(59.0);
    // This step crosses the 60-second mark, so the first minute closes with its 80 coins before
    // the 500 arrive.
    statistics.Advance(2.0);
    coins.Add(ScientificNotation(500.0));
    statistics.Advance(60.0);
    coins.Add(ScientificNotation(10.0));
    statistics.Advance(30.0);
    EXPECT_DOUBLE_EQ(statistics.BestCoinsPerMinute().ToDouble(), 500.0);
    EXPECT_DOUBLE_EQ(statistics.SecondsPlayed(), 151.0);
    statistics.Advance(-5.0);
    EXPECT_DOUBLE_EQ(statistics.SecondsPlayed(), 151.0) << "time never runs backward";
}

TEST(GameStatistics, GoThroughTheSaveAndThePrestigeResetIntoTheNextRun) {
    SmallEconomy economy({{1, 1}});
    ScnCurrency coins(ScientificNotation(0.0));
    // The pairs are mantissa and exponent: 2000 coins this run, 50,000 in all and a best minute of
    // 900, which the 1000 coins below beat after only 10 seconds.
    Data::StatisticsSavedData saved{3600.0, {2.0, 3}, {5.0, 4}, 1, 4, {9.0, 2}};
    GameStatistics statistics(saved, coins, economy.factories);
    coins.Add(ScientificNotation(1000.0));
    statistics.Advance(10.0);

    const Data::StatisticsSavedData data = statistics.GetData();
    EXPECT_DOUBLE_EQ(data.SecondsPlayed, 3610.0);
    EXPECT_DOUBLE_EQ(data.CoinsEarnedThisRun.ToScn().ToDouble(), 3000.0);
    EXPECT_DOUBLE_EQ(data.CoinsEarnedInAll.ToScn().ToDouble(), 51000.0);
    EXPECT_DOUBLE_EQ(data.BestCoinsPerMinute.ToScn().ToDouble(), 1000.0) << "the minute under way is better already";

    Data::SavedData old = StartingSavedData().GetData();
    old.Statistics = data;
    const Data::SavedData next = CreatePrestigeSavedData(old, StartingSavedData().GetData(), 2.0, 1);
    EXPECT_EQ(next.Statistics.PrestigeResets, 2);
    EXPECT_TRUE(next.Statistics.CoinsEarnedThisRun.ToScn().IsZero());
    EXPECT_EQ(next.Statistics.CoinsEarnedInAll, data.CoinsEarnedInAll);
    EXPECT_EQ(next.Statistics.SecondsPlayed, data.SecondsPlayed);
    EXPECT_EQ(next.Statistics.FactoriesBuilt, data.FactoriesBuilt);
}

}  // namespace
}  // namespace Game::Testing
