/*
 * Holds an offline reward from opening until closing, which pays it before listeners hear Closed.
 */
#include "app/headless_offline_earnings_window.h"

namespace Game {

void HeadlessOfflineEarningsWindow::Open(const OfflineEarnings::RewardData& rewardData) {
    _payout.emplace(rewardData, *_currency, *_researches);
    Open();
}

void HeadlessOfflineEarningsWindow::Close() {
    // With nothing on offer, no event fires.
    if (!_payout) return;
    Closing.Invoke();
    _payout->Pay();
    _payout.reset();
    Closed.Invoke();
}

}  // namespace Game
