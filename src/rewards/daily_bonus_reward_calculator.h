#pragma once

#include <vector>

#include "boosters/booster_collection.h"
#include "core/game_currency.h"
#include "research/research_resource_collection.h"
#include "rewards/accrual_reward_daily_bonus.h"
#include "rewards/extended_reward.h"
#include "rewards/reward_calculator.h"

namespace Game {

// Prices and credits a daily-bonus day in one pass, and returns what was paid so the
// received window can show it (and pay it once more after an ad). A day is priced exactly as
// any other gift and credited exactly as any other priced reward, so it is both of those in
// turn, entry by entry.
class DailyBonusRewardCalculator {
public:
    DailyBonusRewardCalculator(GameCurrency& currency, const FactoryResourceCollection& factories,
                               const KnowledgeResourceCollection& knowledges,
                               ResearchResourceCollection& researches, BoosterCollection& boosters)
        : _rewardCalculator(factories, knowledges, researches.ResearchLevel()),
          _accrualReward(currency, researches, boosters) {}

    // One paid entry per authored entry, in order. An entry of an unknown type pays nothing
    // and comes back as a Null entry without a count, keeping only its icon.
    std::vector<ExtendedRewardData<RewardObject>> IssueReward(
        const std::vector<ExtendedRewardData<int>>& rewardDataCollection);

    // The booster a booster reward type grants (the type minus 50), Null for any other type.
    static BoosterType GetBoosterType(RewardType rewardType) { return RewardBoosterType(rewardType); }

private:
    RewardCalculator _rewardCalculator;
    AccrualRewardDailyBonus _accrualReward;
};

}  // namespace Game
