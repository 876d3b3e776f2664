#pragma once

#include "base/event.h"

namespace Game {

// Anything the start-up offer queue can show. The queue asks TryMakeOffer once, calls Open
// when the maker's turn comes, and waits for Closed before it opens the next one.
class IOfferMaker {
public:
    virtual ~IOfferMaker() = default;

    Event<> Closed;

    // Decides and prepares; true asks to be queued.
    virtual bool TryMakeOffer() = 0;
    // Shows the offer. Closed must follow, at once when there turns out to be nothing to show.
    virtual void Open() = 0;
};

}  // namespace Game
