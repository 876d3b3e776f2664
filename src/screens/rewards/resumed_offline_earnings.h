#pragma once

#include <memory>
#include <vector>

#include "economy/offline_earnings.h"
#include "engine/component.h"
#include "rewards/offer_queue.h"
#include "screens/rewards/reward_game_state.h"

namespace Game::UI {

// Pays for time the game spent suspended (a phone with the game in the background, a laptop
// that slept) as it pays for time it was closed: when the host resumes the application, the
// time since the save the pause wrote is offered through the offline-earnings window, with the
// same minimum, cap, share and doubling. A pause under a minute offers nothing. The offer waits
// its turn behind any start-up offer still shown, and nothing is offered while the tutorial
// is needed.
class ResumedOfflineEarnings final : public engine::Component {
public:
    void Construct(RewardGameState& gameState, IOfflineEarningsWindow& window, OfferQueue& offerQueue);

    void OnApplicationPause(bool paused) override;

private:
    void OnOfferClosed(OfflineEarnings* offer);

    RewardGameState* _gameState = nullptr;
    IOfflineEarningsWindow* _window = nullptr;
    OfferQueue* _offerQueue = nullptr;
    struct Offer {
        std::unique_ptr<OfflineEarnings> earnings;
        Subscription closed;
        bool done = false;
    };
    std::vector<Offer> _offers;
};

}  // namespace Game::UI
