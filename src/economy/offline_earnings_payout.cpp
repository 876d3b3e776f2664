/*
 * Keeps a priced copy of the pending offer, recomputed when the offer changes, and credits it once
 * to the wallet and the research pool.
 */
#include "economy/offline_earnings_payout.h"

#include "research/accrual_research_points.h"

namespace Game {

OfflineEarningsPayout::OfflineEarningsPayout(PendingOfflineEarnings& pending, GameCurrency& currency,
                                             ResearchResourceCollection& researches)
    : _pending(&pending), _currency(&currency), _researches(&researches) {
    Refresh();
    _changed = pending.Changed.Subscribe([this] {
        if (!_isPaid) Refresh();
    });
}

void OfflineEarningsPayout::Refresh() {
    // Starts from the unmultiplied offer each time, so growth never compounds the multiplier: 100
    // coins doubled give 200, and growth to 150 then gives 300.
    _reward = _pending->Reward();
    if (_multiplier == 1) return;
    _reward.Coins = _reward.Coins * _multiplier;
    _reward.ResearchPoints = _reward.ResearchPoints * _multiplier;
    _reward.KnowledgePoints = _reward.KnowledgePoints * _multiplier;
}

bool OfflineEarningsPayout::MultiplyReward(int multiplier) {
    if (!CanMultiply() || multiplier < 1) return false;
    _multiplier = multiplier;
    _isMultiplied = true;
    Refresh();
    return true;
}

bool OfflineEarningsPayout::Pay() {
    if (_isPaid) return false;
    _isPaid = true;
    // Take() raises Changed with an emptied offer; unsubscribing first, with _isPaid set, keeps
    // Reward() at the paid amounts.
    _changed.Reset();
    Refresh();
    const OfflineEarnings::RewardData paid = _reward;
    _pending->Take();
    _currency->Coins().Add(paid.Coins);
    _currency->KnowledgePoints().Add(paid.KnowledgePoints);
    AccrualResearchPoints(*_researches).Accrual(paid.ResearchPoints);
    return true;
}

}  // namespace Game
