/*
 * Holds one payout between Open and Close; a Close with none pending returns before any event, so
 * closing twice pays once.
 */
#include "app/headless_offline_earnings_window.h"

namespace Game {

void HeadlessOfflineEarningsWindow::Open(PendingOfflineEarnings& offer) {
    _payout.reset();
    _payout.emplace(offer, *_currency, *_researches);
    Open();
}

void HeadlessOfflineEarningsWindow::Close() {
    if (!_payout) return;
    Closing.Invoke();
    const bool paid = _payout->Pay();
    _payout.reset();
    if (paid && _saveData) _saveData();
    Closed.Invoke();
}

}  // namespace Game
