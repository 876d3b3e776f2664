#include "screens/rewards/resumed_offline_earnings.h"

namespace Game::UI {

void ResumedOfflineEarnings::Construct(RewardGameState& gameState, OfflineEarnings& offlineEarnings,
                                       OfferQueue& offerQueue) {
    _gameState = &gameState;
    _offlineEarnings = &offlineEarnings;
    _offerQueue = &offerQueue;
    _closed = offlineEarnings.Closed.Subscribe([this] { _queued = false; });
}

void ResumedOfflineEarnings::OnApplicationPause(bool paused) {
    if (paused || _gameState == nullptr || !_gameState->DateSaved) return;
    if (_gameState->StateTutorial.IsNeed()) return;
    const bool waiting = _offlineEarnings->Pending().HasOffer();
    if (!_offlineEarnings->MeasureAbsence(_gameState->DateSaved())) return;
    // An offer that waits (queued at start-up, or shown) has just grown; only a new one needs
    // a turn in the queue.
    if (waiting || _queued) return;
    _queued = true;
    _offerQueue->Add(*_offlineEarnings);
}

}  // namespace Game::UI
