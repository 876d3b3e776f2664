#pragma once

#include <vector>

#include "boosters/booster_collection.h"
#include "core/game_currency.h"
#include "economy/coin_profit_calculator.h"
#include "economy/knowledge_points_profit_calculator.h"
#include "economy/research_profit_calculator.h"
#include "research/accrual_research_points.h"
#include "rewards/extended_reward_data.h"

namespace Game {

// Prices and credits a daily-bonus day in one pass, and returns what was paid so the
// received window can show it (and pay it once more after an ad).
class DailyBonusRewardCalculator {
public:
    DailyBonusRewardCalculator(GameCurrency& currency, const FactoryResourceCollection& factories,
                               const KnowledgeResourceCollection& knowledges,
                               ResearchResourceCollection& researches, BoosterCollection& boosters)
        : _currency(&currency),
          _boosters(&boosters),
          _coinProfitCalculator(factories),
          _knowledgePointsCalculator(knowledges),
          _researchCalculator(researches.ResearchLevel()),
          _accrualResearchPoints(researches) {}

    // One paid entry per authored entry, in order. An entry of an unknown type pays nothing
    // and comes back as a Null entry without a count, keeping only its icon.
    std::vector<ExtendedRewardData<RewardObject>> IssueReward(
        const std::vector<ExtendedRewardData<int>>& rewardDataCollection);

    // The booster a booster reward type grants (the type minus 50), Null for any other type.
    static BoosterType GetBoosterType(RewardType rewardType);

private:
    GameCurrency* _currency;
    BoosterCollection* _boosters;
    CoinProfitCalculator _coinProfitCalculator;
    KnowledgePointsProfitCalculator _knowledgePointsCalculator;
    ResearchProfitCalculator _researchCalculator;
    AccrualResearchPoints _accrualResearchPoints;
};

}  // namespace Game
