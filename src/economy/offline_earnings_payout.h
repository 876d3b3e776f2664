#pragma once

#include "core/game_currency.h"
#include "economy/offline_earnings.h"
#include "research/research_resource_collection.h"

namespace Game {

// The pending offline reward while its window is open: the window may multiply it once
// (doubled by an ad, tripled for gems) and pays it when it starts to close, whichever way.
// It pays once: a second close, or a multiplication after the payment, does nothing. While
// the window is open the offer may still grow (the game was suspended meanwhile, during an
// ad for instance); what is paid is the offer as it is then, times the multiplier.
class OfflineEarningsPayout {
public:
    OfflineEarningsPayout(PendingOfflineEarnings& pending, GameCurrency& currency,
                          ResearchResourceCollection& researches);
    OfflineEarningsPayout(const OfflineEarningsPayout&) = delete;
    OfflineEarningsPayout& operator=(const OfflineEarningsPayout&) = delete;

    // The reward as it would be paid now.
    const OfflineEarnings::RewardData& Reward() const { return _reward; }
    bool IsPaid() const { return _isPaid; }
    // A window asks before taking gems for a multiplication.
    bool CanMultiply() const { return !_isPaid && !_isMultiplied; }

    // Multiplies the three amounts; false (and nothing changes) once paid, once already
    // multiplied, or for a multiplier below 1.
    bool MultiplyReward(int multiplier);
    // Takes the pending offer: coins and knowledge points to the wallet, research points into
    // the research pool; nothing is pending afterwards. False when it had already paid. The
    // caller saves, so that the payment and the cleared offer reach the file together.
    bool Pay();

private:
    void Refresh();

    PendingOfflineEarnings* _pending;
    GameCurrency* _currency;
    ResearchResourceCollection* _researches;
    OfflineEarnings::RewardData _reward;
    int _multiplier = 1;
    bool _isMultiplied = false;
    bool _isPaid = false;
    Subscription _changed;
};

}  // namespace Game
