#include "boosters/tracker_ads_booster.h"

namespace Game {

void TrackerAdsBooster::Advance(double) { _boosters->CheckExpired(_clock->Now()); }

}  // namespace Game
