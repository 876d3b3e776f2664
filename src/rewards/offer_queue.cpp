#include "rewards/offer_queue.h"

namespace Game {

void OfferQueue::Add(IOfferMaker& offer) {
    if (_current != nullptr) {
        _queue.push_back(&offer);
        return;
    }
    SetActiveOffer(offer);
}

void OfferQueue::SetActiveOffer(IOfferMaker& offer) {
    _current = &offer;
    _closed = offer.Closed.Subscribe([this] { OnClosedOffer(); });
    offer.Open();
}

// A maker may raise Closed inside its own Open (nothing to show): the next one then opens
// within the same call.
void OfferQueue::OnClosedOffer() {
    _closed.Reset();
    _current = nullptr;
    if (_queue.empty()) return;
    IOfferMaker& next = *_queue.front();
    _queue.pop_front();
    SetActiveOffer(next);
}

}  // namespace Game
