#pragma once

#include "core/game_currency.h"
#include "economy/offline_earnings.h"
#include "research/research_resource_collection.h"

namespace Game {

// The offline reward on offer while its window is open: the window may multiply it once
// (doubled by an ad, tripled for gems) and pays it when it starts to close, whichever way.
// It pays once: a second close, or a multiplication after the payment, does nothing.
class OfflineEarningsPayout {
public:
    OfflineEarningsPayout(OfflineEarnings::RewardData reward, GameCurrency& currency,
                          ResearchResourceCollection& researches)
        : _reward(reward), _currency(&currency), _researches(&researches) {}

    const OfflineEarnings::RewardData& Reward() const { return _reward; }
    bool IsPaid() const { return _isPaid; }
    // A window asks before taking gems for a multiplication.
    bool CanMultiply() const { return !_isPaid && !_isMultiplied; }

    // Multiplies the three amounts; false (and nothing changes) once paid, once already
    // multiplied, or for a multiplier below 1.
    bool MultiplyReward(int multiplier);
    // Coins and knowledge points to the wallet, research points into the research pool.
    // False when it had already paid.
    bool Pay();

private:
    OfflineEarnings::RewardData _reward;
    GameCurrency* _currency;
    ResearchResourceCollection* _researches;
    bool _isMultiplied = false;
    bool _isPaid = false;
};

}  // namespace Game
