#pragma once

#include <deque>

#include "base/event.h"
#include "core/offer_maker.h"

namespace Game {

// Shows offer makers one after another: the next one opens when the current one raises
// Closed. The makers must outlive the queue's use of them.
class OfferQueue {
public:
    void Add(IOfferMaker& offer);

    IOfferMaker* Current() const { return _current; }
    std::size_t QueuedCount() const { return _queue.size(); }

private:
    void SetActiveOffer(IOfferMaker& offer);
    void OnClosedOffer();

    std::deque<IOfferMaker*> _queue;
    IOfferMaker* _current = nullptr;
    Subscription _closed;
};

}  // namespace Game
