#pragma once

#include "base/event.h"
#include "economy/session.h"
#include "engine/component.h"
#include "rewards/daily_offer.h"
#include "rewards/daily_offer_selector.h"

namespace engine {
class GameObject;
}

namespace Game::UI {

// The HUD button of the daily offer: hidden once today's offer is bought, back with a newly
// drawn pack when the day changes during play.
class DailyOfferChecker final : public engine::Component {
public:
    explicit DailyOfferChecker(engine::GameObject* openOfferButton) : _openOfferButton(openOfferButton) {}

    void Awake() override;
    void Construct(Session& session, DailyOffer& dailyOffer, DailyOfferSelector& dailyOfferSelector);
    void Update(float deltaTime) override;
    void OnDestroy() override { _received.Reset(); }

private:
    engine::GameObject* _openOfferButton;
    Session* _session = nullptr;
    DailyOffer* _dailyOffer = nullptr;
    DailyOfferSelector* _dailyOfferSelector = nullptr;
    Subscription _received;
};

}  // namespace Game::UI
