#pragma once

#include <memory>
#include <string>

#include "ads/ads_network.h"
#include "ads/reward_video_ad_network.h"

namespace QuelLibrary::Ads {

// The second network: one rewarded placement, initialised with the game id.
class VideoAdNetwork final : public AdsNetwork {
public:
    // `sdk` null: the one in the platform services.
    VideoAdNetwork(std::string androidAdvertId, std::string rewardVideoAndroidId,
                   Game::Platform::IVideoAdsSdk* sdk = nullptr)
        : _androidAdvertId(std::move(androidAdvertId)),
          _rewardVideoAndroidId(std::move(rewardVideoAndroidId)),
          _sdk(sdk) {}

    void Init(bool isTestMode) override;
    // Starts the SDK when it says it is not started yet.
    void CheckAndTryInitialize();
    bool IsReadyRewardAds() override;
    bool ShowRewardAds(std::function<void()> callback) override;
    // Lets go of the SDK's objects while the SDK (often a component beside it) still lives.
    void OnDestroy() override { _placement.reset(); }

    RewardVideoAdNetwork* Placement() const { return _placement.get(); }

private:
    std::string _androidAdvertId;
    std::string _rewardVideoAndroidId;
    Game::Platform::IVideoAdsSdk* _sdk;
    std::unique_ptr<RewardVideoAdNetwork> _placement;
    bool _isTestMode = false;
    std::string _advertId;
};

}  // namespace QuelLibrary::Ads
