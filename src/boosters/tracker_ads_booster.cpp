/*
 * Passes one clock reading per frame to the collection; idle until Init.
 */
#include "boosters/tracker_ads_booster.h"

#include "platform/services.h"

namespace Game {

void TrackerAdsBooster::Update(float) {
    if (_boosters == nullptr) return;
    _boosters->CheckExpired(Services().clock->Now());
}

}  // namespace Game
