/*
 * Forwards readiness and show requests to one rewarded placement, which Init creates once it has
 * an SDK. Until then both requests return false.
 */
#include "ads/video_ad_network.h"

#include "platform/services.h"

namespace QuelLibrary::Ads {

void VideoAdNetwork::Init(bool isTestMode) {
    _isTestMode = isTestMode;
    _advertId = _androidAdvertId;
    if (_sdk == nullptr) _sdk = Services().videoAds;
    if (_sdk == nullptr) return;
    CheckAndTryInitialize();
    // A repeated Init keeps the existing placement and only runs its Init again.
    if (!_placement) _placement = std::make_unique<RewardVideoAdNetwork>(*_sdk);
    _placement->Init(*this, _rewardVideoAndroidId);
}

void VideoAdNetwork::CheckAndTryInitialize() {
    if (_sdk != nullptr && !_sdk->IsInitialized()) _sdk->Initialize(_advertId, _isTestMode);
}

bool VideoAdNetwork::IsReadyRewardAds() {
    return _placement != nullptr && _placement->IsReadyAds();
}

bool VideoAdNetwork::ShowRewardAds(std::function<void()> callback) {
    return _placement != nullptr && _placement->Show(std::move(callback));
}

}  // namespace QuelLibrary::Ads
