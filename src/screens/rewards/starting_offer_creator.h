#pragma once

#include <vector>

#include "core/offer_maker.h"
#include "core/state_tutorial.h"
#include "engine/component.h"
#include "rewards/offer_queue.h"

namespace Game::UI {

// At the start of the game scene (its first frame, once every screen is set up) asks the
// configured offer makers, in order, whether they have something to show, and shows those
// that do one after another. Nothing is offered while the tutorial is needed.
class StartingOfferCreator final : public engine::Component {
public:
    // `queueOffers` in the order they are asked; null entries are skipped. The makers must
    // outlive this object.
    void Construct(StateTutorial& stateTutorial, std::vector<IOfferMaker*> queueOffers);
    void Update(float deltaTime) override;

    // Asks the makers now (once per scene start; later calls do nothing).
    void MakeOffers();
    bool HasMadeOffers() const { return _hasMadeOffers; }
    // The queue the start-up offers are shown through; later offers may join it.
    OfferQueue& Queue() { return _offerQueue; }

private:
    StateTutorial* _stateTutorial = nullptr;
    std::vector<IOfferMaker*> _queueOffers;
    OfferQueue _offerQueue;
    bool _hasMadeOffers = false;
};

}  // namespace Game::UI
