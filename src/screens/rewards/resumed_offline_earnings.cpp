#include "screens/rewards/resumed_offline_earnings.h"

#include <algorithm>

#include "platform/services.h"

namespace Game::UI {

void ResumedOfflineEarnings::Construct(RewardGameState& gameState, IOfflineEarningsWindow& window,
                                       OfferQueue& offerQueue) {
    _gameState = &gameState;
    _window = &window;
    _offerQueue = &offerQueue;
}

void ResumedOfflineEarnings::OnApplicationPause(bool paused) {
    if (paused || _gameState == nullptr || !_gameState->DateSaved) return;
    if (_gameState->StateTutorial.IsNeed()) return;
    auto earnings = std::make_unique<OfflineEarnings>(*Services().clock, _gameState->DateSaved(),
                                                      _gameState->Factories, _gameState->Knowledges,
                                                      _gameState->Researches.ResearchLevel(), *_window);
    // Under a minute there is nothing to offer, and no reason to hold a place in the queue.
    if (earnings->GetCountSeconds(_gameState->DateSaved()) == 0) return;
    OfflineEarnings* raw = earnings.get();
    Subscription closed = raw->Closed.Subscribe([this, raw] { OnOfferClosed(raw); });
    _offers.push_back({std::move(earnings), std::move(closed), false});
    _offerQueue->Add(*raw);
}

// An offer cannot be released inside its own Closed event, so a closed offer is released when
// the next one closes.
void ResumedOfflineEarnings::OnOfferClosed(OfflineEarnings* offer) {
    std::erase_if(_offers,
                  [offer](const Offer& entry) { return entry.done && entry.earnings.get() != offer; });
    for (Offer& entry : _offers)
        if (entry.earnings.get() == offer) entry.done = true;
}

}  // namespace Game::UI
