#include "boosters/tracker_ads_booster.h"

#include "platform/services.h"

namespace Game {

void TrackerAdsBooster::Update(float) {
    if (_boosters == nullptr) return;
    const DateTime now = Services().clock->Now();
    for (TypedTemporeryBooster& booster : *_boosters) booster.CheckExpired(now);
}

}  // namespace Game
