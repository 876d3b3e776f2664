/*
 * Turns authored rewards into paid ones, crediting each payable entry before the next is computed,
 * and returns the results in the same order.
 */
#include "rewards/daily_bonus_reward_calculator.h"

namespace Game {

std::vector<ExtendedRewardData<RewardObject>> DailyBonusRewardCalculator::IssueReward(
    const std::vector<ExtendedRewardData<int>>& rewardDataCollection) {
    std::vector<ExtendedRewardData<RewardObject>> issued;
    issued.reserve(rewardDataCollection.size());
    for (const auto& entry : rewardDataCollection) {
        const RewardType type = entry.RewardData().RewardType();
        if (!IsPointReward(type) && !IsBoosterReward(type)) {
            // A type that is not paid here still gets a Null entry with its icon, so results and
            // input match by index.
            issued.emplace_back(entry.Icon(), RewardData<RewardObject>(RewardType::Null, RewardObject()));
            continue;
        }
        ExtendedRewardData<RewardObject> paid = _rewardCalculator.GetReward(entry);
        // Credited before the move below gives its contents away.
        _accrualReward.AccrueReward(paid.RewardData());
        issued.push_back(std::move(paid));
    }
    return issued;
}

}  // namespace Game
