#include "boosters/tracker_ads_booster.h"

#include <algorithm>

namespace Game {

void TrackerAdsBooster::Advance(double) { _boosters->CheckExpired(_clock->Now()); }

QuietSpan TrackerAdsBooster::Quiet(double) const {
    QuietSpan span;
    // A booster ends at the first check whose clock is not earlier than its end time.
    for (const TemporaryBooster& booster : *_boosters)
        if (booster.IsFlagged()) span.Until = std::min(span.Until, booster.EndTime() - TimeSpan(1));
    return span;
}

}  // namespace Game
