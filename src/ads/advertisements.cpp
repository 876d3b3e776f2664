/*
 * Passes start-up, readiness and show requests on to the networks in list order.
 */
#include "ads/advertisements.h"

namespace QuelLibrary::Ads {

void Advertisements::OnAwake() {
    Init();
}

void Advertisements::Init() {
    // Set before the loop, so a readiness question asked during a network's Init does not start
    // Init again.
    _isInit = true;
    for (AdsNetwork* network : _adsNetworks) network->Init(_isTestMode);
}

bool Advertisements::IsReadyRewardAds() {
    if (!_isInit) Init();
    for (AdsNetwork* network : _adsNetworks)
        if (network->IsReadyRewardAds()) return true;
    return false;
}

void Advertisements::ShowRewardAds(std::function<void()> callback) {
    // Each network gets a copy, so a refusal leaves the callback intact for the next.
    for (AdsNetwork* network : _adsNetworks)
        if (network->ShowRewardAds(callback)) return;
}

}  // namespace QuelLibrary::Ads
