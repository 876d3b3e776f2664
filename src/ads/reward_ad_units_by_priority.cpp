/*
 * Presents several ad units as one, with the order of the keys as their priority. Each key makes
 * its own unit, even in test mode, where they all share one id.
 */
#include "ads/reward_ad_units_by_priority.h"

namespace QuelLibrary::Ads {

RewardAdUnitsByPriority::RewardAdUnitsByPriority(Game::Platform::IRewardedAdsSdk& sdk,
                                                 Game::Platform::IMainThreadDispatch& mainThread,
                                                 const Keys& keys, bool isTest, const std::string& rewardId)
    : _keys(keys) {
    for (const std::string& key : _keys)
        _rewardedAds.push_back(
            std::make_unique<ConcreteRewardedAd>(sdk, mainThread, isTest ? rewardId : key));
}

// One ready unit makes the whole set Ready; failing that, one still loading makes it Loading.
// Error, Loading, Error therefore gives Loading, and Error is left for when no unit is ready or
// loading.
TypeLoadingAds RewardAdUnitsByPriority::GetTypeLoadingAds() const {
    bool loading = false;
    for (const auto& ad : _rewardedAds) {
        const TypeLoadingAds state = ad->GetTypeLoadingAds();
        if (state == TypeLoadingAds::Ready) return TypeLoadingAds::Ready;
        loading = loading || state == TypeLoadingAds::Loading;
    }
    return loading ? TypeLoadingAds::Loading : TypeLoadingAds::Error;
}

bool RewardAdUnitsByPriority::IsReadyAds() {
    for (const auto& ad : _rewardedAds)
        if (ad->IsReadyAds()) return true;
    return false;
}

bool RewardAdUnitsByPriority::Show(std::function<void()> callback) {
    // Failed units passed on the way to a ready one start loading again. The callback is moved at
    // most once, because the loop returns right there.
    for (const auto& ad : _rewardedAds)
        if (ad->IsReadyAds()) return ad->Show(std::move(callback));
    return false;
}

}  // namespace QuelLibrary::Ads
