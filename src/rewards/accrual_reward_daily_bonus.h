#pragma once

#include <vector>

#include "boosters/booster_collection.h"
#include "core/game_currency.h"
#include "research/accrual_research_points.h"
#include "rewards/extended_reward.h"

namespace Game {

// Credits priced rewards: gems and knowledge points and coins to the wallet, research points
// into the research pool, booster minutes onto the temporary boosters. Used by the daily bonus,
// the free chest, offers and the shop's chests alike. Crediting adds, without a cap; unknown
// types are ignored.
class AccrualRewardDailyBonus {
public:
    AccrualRewardDailyBonus(GameCurrency& currency, ResearchResourceCollection& researches,
                            BoosterCollection& boosters)
        : _currency(&currency), _boosters(&boosters), _accrualResearchPoints(researches) {}

    // Gems and booster minutes are read from the whole-number count, income rewards from the
    // big-number count; a count of the other kind (or none) throws InvalidRewardTypeError
    // before anything of this entry is credited.
    void AccrueReward(const RewardData<RewardObject>& rewardData);
    void AccrueReward(const RewardData<int>& rewardData);
    void AccrueReward(const RewardData<ScientificNotation>& rewardData);

    // Credits the entries in order. An entry that throws stops the list; the entries before
    // it stay credited.
    void AccrueRewards(const std::vector<ExtendedRewardData<RewardObject>>& rewards);

private:
    void AddBoosterTime(BoosterType type, int minutes);

    GameCurrency* _currency;
    BoosterCollection* _boosters;
    AccrualResearchPoints _accrualResearchPoints;
};

}  // namespace Game
