/*
 * Turns authored counts into payable amounts. GetRewards calls GetReward for each entry, which
 * picks a calculator by reward type and wraps the result with the entry's own icon and type.
 */
#include "rewards/reward_calculator.h"

namespace Game {

namespace {

ExtendedRewardData<RewardObject> ConvertToObject(const ExtendedRewardData<int>& data, RewardObject reward) {
    return ExtendedRewardData<RewardObject>(data.Icon(),
                                            RewardData<RewardObject>(data.RewardData().RewardType(), reward));
}

// The unpriced case: the authored int becomes the variant's int alternative, so a Gems count of 50
// stays the whole number 50.
ExtendedRewardData<RewardObject> ConvertToObject(const ExtendedRewardData<int>& data) {
    return ConvertToObject(data, RewardObject(data.RewardData().Count()));
}

}  // namespace

std::vector<ExtendedRewardData<RewardObject>> RewardCalculator::GetRewards(
    const std::vector<ExtendedRewardData<int>>& extendedRewardDataCollection) const {
    std::vector<ExtendedRewardData<RewardObject>> rewards;
    rewards.reserve(extendedRewardDataCollection.size());
    for (const auto& entry : extendedRewardDataCollection) rewards.push_back(GetReward(entry));
    return rewards;
}

ExtendedRewardData<RewardObject> RewardCalculator::GetReward(
    const ExtendedRewardData<int>& extendedRewardData) const {
    // Used as minutes by the three priced types alone; for any other type this value goes unused
    // and the default branch reads the authored count again.
    const double minutes = extendedRewardData.RewardData().Count();
    switch (extendedRewardData.RewardData().RewardType()) {
        case RewardType::ResearchPoints:
            return ConvertToObject(extendedRewardData, _researchCalculator.Calculate(minutes));
        case RewardType::KnowledgePoints:
            return ConvertToObject(extendedRewardData, _knowledgeCalculator.Calculate(minutes));
        case RewardType::Coins:
            return ConvertToObject(extendedRewardData, _coinCalculator.Calculate(minutes));
        default:
            return ConvertToObject(extendedRewardData);
    }
}

}  // namespace Game
