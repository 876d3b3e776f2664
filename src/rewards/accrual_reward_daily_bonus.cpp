/*
 * Pays out rewards by type. The RewardObject overload unpacks the count into a whole number or a
 * big number and passes it to the matching typed overload, which credits the wallet, the research
 * pool or a booster. The typed overloads skip types they do not handle, so a caller gets no error
 * for those.
 */
#include "rewards/accrual_reward_daily_bonus.h"

#include <chrono>

#include "rewards/invalid_reward_type_error.h"

namespace Game {

void AccrualRewardDailyBonus::AccrueReward(const RewardData<RewardObject>& rewardData) {
    const RewardType type = rewardData.RewardType();
    if (type == RewardType::Gems || IsBoosterReward(type)) {
        // get_if gives null when the count holds another kind, so a mismatch between type and
        // count is found before the wallet or a booster is touched.
        const int* count = std::get_if<int>(&rewardData.Count());
        if (count == nullptr) throw InvalidRewardTypeError(type);
        AccrueReward(RewardData<int>(type, *count));
    } else if (IsPointReward(type)) {
        // Same test for the big-number kind: a whole-number count is refused here, not converted.
        const ScientificNotation* count = std::get_if<ScientificNotation>(&rewardData.Count());
        if (count == nullptr) throw InvalidRewardTypeError(type);
        AccrueReward(RewardData<ScientificNotation>(type, *count));
    }
}

void AccrualRewardDailyBonus::AccrueReward(const RewardData<int>& rewardData) {
    const RewardType type = rewardData.RewardType();
    if (type == RewardType::Gems) {
        _currency->Gems().Add(rewardData.Count());
    } else if (IsBoosterReward(type)) {
        // For booster types the count means minutes, not pieces.
        AddBoosterTime(RewardBoosterType(type), rewardData.Count());
    }
}

void AccrualRewardDailyBonus::AccrueReward(const RewardData<ScientificNotation>& rewardData) {
    switch (rewardData.RewardType()) {
        case RewardType::ResearchPoints:
            _accrualResearchPoints.Accrual(rewardData.Count());
            break;
        case RewardType::KnowledgePoints:
            _currency->KnowledgePoints().Add(rewardData.Count());
            break;
        case RewardType::Coins:
            _currency->Coins().Add(rewardData.Count());
            break;
        // Gems and booster types also end here without credit, since their counts belong to the
        // whole-number overload.
        default:
            break;
    }
}

void AccrualRewardDailyBonus::AccrueRewards(const std::vector<ExtendedRewardData<RewardObject>>& rewards) {
    for (const auto& reward : rewards) AccrueReward(reward.RewardData());
}

void AccrualRewardDailyBonus::AddBoosterTime(BoosterType type, int minutes) {
    // The clock's ticks are fine enough that a few hundred years of minutes already fill
    // them; an authored count past that is as good as forever, not a wrap into the past.
    constexpr auto longest = std::chrono::duration_cast<std::chrono::minutes>(TimeSpan::max()).count();
    // `longest` is rounded down to whole minutes, so a count equal to it still converts without
    // overflow; only a larger one is replaced by the maximum.
    const TimeSpan time = minutes > longest ? TimeSpan::max() : TimeSpan(std::chrono::minutes(minutes));
    _boosters->GetItem(type).Add(time);
}

}  // namespace Game
