#include "rewards/daily_bonus_reward_calculator.h"

#include <chrono>

namespace Game {

BoosterType DailyBonusRewardCalculator::GetBoosterType(RewardType rewardType) {
    if (!IsBoosterReward(rewardType)) return BoosterType::Null;
    return static_cast<BoosterType>(static_cast<std::int32_t>(rewardType) - 50);
}

std::vector<ExtendedRewardData<RewardObject>> DailyBonusRewardCalculator::IssueReward(
    const std::vector<ExtendedRewardData<int>>& rewardDataCollection) {
    std::vector<ExtendedRewardData<RewardObject>> issued;
    issued.reserve(rewardDataCollection.size());
    for (const auto& entry : rewardDataCollection) {
        const RewardType type = entry.RewardData().RewardType();
        const int count = entry.RewardData().Count();
        RewardObject paid;
        switch (type) {
            case RewardType::Gems:
                _currency->Gems().Add(count);
                paid = count;
                break;
            case RewardType::Coins: {
                const ScientificNotation amount = _coinProfitCalculator.Calculate(count);
                _currency->Coins().Add(amount);
                paid = amount;
                break;
            }
            case RewardType::KnowledgePoints: {
                const ScientificNotation amount = _knowledgePointsCalculator.Calculate(count);
                _currency->KnowledgePoints().Add(amount);
                paid = amount;
                break;
            }
            case RewardType::ResearchPoints: {
                const ScientificNotation amount = _researchCalculator.Calculate(count);
                _accrualResearchPoints.Accrual(amount);
                paid = amount;
                break;
            }
            default:
                if (IsBoosterReward(type)) {
                    _boosters->GetItem(GetBoosterType(type)).Add(std::chrono::minutes(count));
                    paid = count;
                    break;
                }
                issued.emplace_back(entry.Icon(), RewardData<RewardObject>(RewardType::Null, RewardObject()));
                continue;
        }
        issued.emplace_back(entry.Icon(), RewardData<RewardObject>(type, paid));
    }
    return issued;
}

}  // namespace Game
