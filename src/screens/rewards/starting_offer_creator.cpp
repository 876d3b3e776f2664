/*
 * Polls from Update until Construct has supplied the tutorial state, then asks the makers a single
 * time and queues those that have an offer.
 */
#include "screens/rewards/starting_offer_creator.h"

namespace Game::UI {

void StartingOfferCreator::Construct(StateTutorial& stateTutorial, std::vector<IOfferMaker*> queueOffers) {
    _stateTutorial = &stateTutorial;
    _queueOffers = std::move(queueOffers);
}

void StartingOfferCreator::Update(float) {
    if (!_hasMadeOffers) MakeOffers();
}

void StartingOfferCreator::MakeOffers() {
    if (_hasMadeOffers || _stateTutorial == nullptr) return;
    // Set before the tutorial check, so a needed tutorial uses up this start's offers instead of
    // delaying them.
    _hasMadeOffers = true;
    if (_stateTutorial->IsNeed()) return;
    for (IOfferMaker* maker : _queueOffers)
        if (maker != nullptr && maker->TryMakeOffer()) _offerQueue.Add(*maker);
}

}  // namespace Game::UI
