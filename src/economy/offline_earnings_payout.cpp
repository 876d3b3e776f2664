/*
 * Scales the pending reward at most once, then credits it to the currency and the research pool,
 * with two flags guarding the order.
 */
#include "economy/offline_earnings_payout.h"

#include "research/accrual_research_points.h"

namespace Game {

bool OfflineEarningsPayout::MultiplyReward(int multiplier) {
    if (!CanMultiply() || multiplier < 1) return false;
    _reward.Coins = _reward.Coins * multiplier;
    _reward.ResearchPoints = _reward.ResearchPoints * multiplier;
    _reward.KnowledgePoints = _reward.KnowledgePoints * multiplier;
    _isMultiplied = true;
    return true;
}

bool OfflineEarningsPayout::Pay() {
    if (_isPaid) return false;
    // Set before the amounts are added, so a nested call to Pay cannot credit them twice.
    _isPaid = true;
    _currency->Coins().Add(_reward.Coins);
    _currency->KnowledgePoints().Add(_reward.KnowledgePoints);
    AccrualResearchPoints(*_researches).Accrual(_reward.ResearchPoints);
    return true;
}

}  // namespace Game
