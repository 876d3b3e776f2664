/*
 * Forwards readiness and show requests to a set of ad units that Init builds from an SDK and the
 * main-thread dispatch. Until Init has found both, the two requests return false.
 */
#include "ads/waterfall_ad_network.h"

#include "platform/services.h"

namespace QuelLibrary::Ads {

Game::Platform::IMainThreadDispatch* WaterfallAdNetwork::MainThread = nullptr;

void WaterfallAdNetwork::Init(bool isTestMode) {
    MainThread = Services().dispatch;
    if (_sdk == nullptr) _sdk = Services().rewardedAds;
    if (_sdk == nullptr || MainThread == nullptr) return;
    _sdk->Initialize();
    // A repeated Init replaces the whole set of units.
    _rewardAdUnits =
        std::make_unique<RewardAdUnitsByPriority>(*_sdk, *MainThread, _keys, isTestMode, _rewardTestId);
}

bool WaterfallAdNetwork::IsReadyRewardAds() {
    return _rewardAdUnits != nullptr && _rewardAdUnits->IsReadyAds();
}

bool WaterfallAdNetwork::ShowRewardAds(std::function<void()> callback) {
    return _rewardAdUnits != nullptr && _rewardAdUnits->Show(std::move(callback));
}

}  // namespace QuelLibrary::Ads
