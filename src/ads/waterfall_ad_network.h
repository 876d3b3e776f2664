#pragma once

#include <memory>
#include <string>

#include "ads/ads_network.h"
#include "ads/reward_ad_units_by_priority.h"

namespace QuelLibrary::Ads {

// The first network: ad units loaded ahead, three of them by priority.
class WaterfallAdNetwork final : public AdsNetwork {
public:
    // The network's published test unit for rewarded ads.
    static constexpr const char* PublishedRewardTestId = "ca-app-pub-3940256099942544/5224354917";

    // `sdk` null: the one in the platform services.
    WaterfallAdNetwork(RewardAdUnitsByPriority::Keys keys, Game::Platform::IRewardedAdsSdk* sdk = nullptr,
                       std::string rewardTestId = PublishedRewardTestId)
        : _keys(std::move(keys)), _sdk(sdk), _rewardTestId(std::move(rewardTestId)) {}

    // The main thread's dispatch, captured at Init; the SDK's reward callbacks are posted to it.
    static Game::Platform::IMainThreadDispatch* MainThread;

    // With no SDK or no main-thread dispatch the network never has an ad.
    void Init(bool isTestMode) override;
    bool IsReadyRewardAds() override;
    bool ShowRewardAds(std::function<void()> callback) override;
    // Lets go of the SDK's objects while the SDK (often a component beside it) still lives.
    void OnDestroy() override { _rewardAdUnits.reset(); }

    IRewardAdUnits* AdSource() const { return _rewardAdUnits.get(); }

private:
    RewardAdUnitsByPriority::Keys _keys;
    Game::Platform::IRewardedAdsSdk* _sdk;
    std::string _rewardTestId;
    std::unique_ptr<IRewardAdUnits> _rewardAdUnits;
};

}  // namespace QuelLibrary::Ads
