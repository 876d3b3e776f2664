/*
 * Checks how many coins, knowledge points and research points a number of minutes is worth. Each
 * calculator is built on a part of the small economy and multiplies its present income by the time
 * given to Calculate. Coins and knowledge points come in cycles, 12 a minute, while research gives
 * its level in points each second.
 */
#include <gtest/gtest.h>

#include "boosters/booster.h"
#include "economy/coin_profit_calculator.h"
#include "economy/economy_fixture.h"
#include "economy/knowledge_points_profit_calculator.h"
#include "economy/research_profit_calculator.h"

namespace Game {
namespace {

using Testing::SmallEconomy;

TEST(ProfitCalculatorsTest, MinutesOfIncomeFromTheCurrentEconomy) {
    struct Case {
        const char* name;
        std::vector<Data::FactoryResourceSavedData> factories;
        std::vector<Data::KnowledgeResourceSavedData> knowledges;
        int researchLevel;
        double minutes;
        double coins, knowledgePoints, researchPoints;
    };
    const Case cases[] = {
        // Nothing open: the floors of 1 coin and 5 knowledge points a cycle.
        {"new game", {}, {}, 1, 1, 12, 60, 60},
        // (2 × 3 × 1 + 1 × 10 × 2) × 12 coins; (10 + 5) × 12 knowledge points.
        {"two factories", {{1, 2}, {2, 1}}, {{1, 2, 0}, {2, 1, 0}}, 3, 1, 312, 180, 180},
        {"fractional minutes", {{1, 2}, {2, 1}}, {{1, 2, 0}}, 3, 0.5, 156, 60, 90},
        {"research level 3 for 2 minutes", {}, {}, 3, 2, 24, 120, 360},
        {"zero minutes", {{1, 2}}, {{1, 4, 0}}, 5, 0, 0, 0, 0},
    };
    // In the half-minute case, 6 cycles of 6 + 20 coins give 156, 6 cycles of 10 knowledge points
    // give 60, and 30 seconds at level 3 give 90.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallEconomy economy(c.factories, c.knowledges, c.researchLevel);
        EXPECT_DOUBLE_EQ(CoinProfitCalculator(economy.factories).Calculate(c.minutes).ToDouble(), c.coins);
        EXPECT_DOUBLE_EQ(KnowledgePointsProfitCalculator(economy.knowledges).Calculate(c.minutes).ToDouble(),
                         c.knowledgePoints);
        EXPECT_DOUBLE_EQ(
            ResearchProfitCalculator(economy.researches.ResearchLevel()).Calculate(c.minutes).ToDouble(),
            c.researchPoints);
    }
}

TEST(ProfitCalculatorsTest, ReadTheLiveStateIncludingSellPriceBoostersAtEachCall) {
    SmallEconomy economy({{1, 1}});
    // Both calculators are made before the changes below, so a value stored at construction would
    // show up as a stale result.
    const CoinProfitCalculator coins(economy.factories);
    const ResearchProfitCalculator research(economy.researches.ResearchLevel());
    EXPECT_DOUBLE_EQ(coins.Calculate(1).ToDouble(), 36);

    Booster prestige(2.0, true);
    // The booster sits on factory 1's price alone: 36 doubles to 72, while factory 2 later adds
    // its plain 10 × 2 × 12 = 240.
    economy.factories.GetItem(1)->SellPrice().BoosterGroup().Add(prestige);
    EXPECT_DOUBLE_EQ(coins.Calculate(1).ToDouble(), 72);
    economy.factories.GetItem(2)->Upgrade(1);
    EXPECT_DOUBLE_EQ(coins.Calculate(1).ToDouble(), 72 + 240);

    economy.researches.ResearchLevel().Upgrade();
    EXPECT_DOUBLE_EQ(research.Calculate(1).ToDouble(), 120);
}

}  // namespace
}  // namespace Game
