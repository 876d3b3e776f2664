#pragma once

#include <vector>

#include "economy/coin_profit_calculator.h"
#include "economy/knowledge_points_profit_calculator.h"
#include "economy/research_profit_calculator.h"
#include "rewards/extended_reward.h"

namespace Game {

// Prices authored reward entries against the player's income at the moment of the call,
// without crediting anything, so a window can show what a gift is worth.
class RewardCalculator {
public:
    RewardCalculator(const FactoryResourceCollection& factories,
                     const KnowledgeResourceCollection& knowledges,
                     const ResearchResourceLevel& researchLevel)
        : _coinCalculator(factories), _knowledgeCalculator(knowledges), _researchCalculator(researchLevel) {}

    // One priced entry per authored entry, in order.
    std::vector<ExtendedRewardData<RewardObject>> GetRewards(
        const std::vector<ExtendedRewardData<int>>& extendedRewardDataCollection) const;
    // Coins, knowledge and research points become that many minutes of income; every other
    // type keeps its authored count.
    ExtendedRewardData<RewardObject> GetReward(const ExtendedRewardData<int>& extendedRewardData) const;

private:
    CoinProfitCalculator _coinCalculator;
    KnowledgePointsProfitCalculator _knowledgeCalculator;
    ResearchProfitCalculator _researchCalculator;
};

}  // namespace Game
