#pragma once

#include "economy/offline_earnings.h"
#include "engine/component.h"
#include "rewards/offer_queue.h"
#include "screens/rewards/reward_game_state.h"

namespace Game::UI {

// Pays for time the game spent suspended (a phone with the game in the background, a laptop
// that slept, a desktop window switched away from) as it pays for time it was closed: when the
// host resumes the application, the time since the save the pause wrote is measured, once,
// and joins the pending offline offer, with the same minimum, cap, share and doubling. A pause
// under a minute adds nothing. A new offer waits its turn behind any offer shown; one already
// waiting, or shown, grows instead, so there is never more than one. Nothing is offered while
// the tutorial is needed.
class ResumedOfflineEarnings final : public engine::Component {
public:
    void Construct(RewardGameState& gameState, OfflineEarnings& offlineEarnings, OfferQueue& offerQueue);

    void OnApplicationPause(bool paused) override;

private:
    RewardGameState* _gameState = nullptr;
    OfflineEarnings* _offlineEarnings = nullptr;
    OfferQueue* _offerQueue = nullptr;
    bool _queued = false;
    Subscription _closed;
};

}  // namespace Game::UI
